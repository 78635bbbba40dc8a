// The effect bases that live on world objects: the timed area that lays its
// effect's debuffs on the enemies inside it, the contact component with its
// run-wide registry (refusals, room-change drop or blink, hits), and the
// timed clouds (strikes at intervals, a buff on contact, a zero life time).
#include <gtest/gtest.h>

#include "SkillsFixture.h"
#include "entities/EntityCtrlBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "framework/links/SdkManagerLink.h"
#include "framework/visual/BeamLine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/SphereCollider.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/res/Resources.h"
#include "skills/SkillBase.h"
#include "skills/effects/SkillAloneAttrGoodBase.h"
#include "skills/effects/SkillAloneBabyBase.h"
#include "skills/effects/SkillAloneGoodCtrlBase.h"
#include "skills/effects/SkillCreateBase.h"
#include "tables/generated/Skill_skill.h"

namespace skilltest {

class SkillAlone9008 : public SkillAloneBase {};
SKILLS_REGISTER_CLASS(SkillAlone9008);

// A pet effect that takes its pet id from skill argument 0.
class SkillAlone9009 : public SkillAloneBabyBase {
 public:
  using SkillAloneBabyBase::OnInstall;
  void OnInstall() override {
    mBabyID = std::stoi(m_SkillData->Args.at(0));
    SkillAloneBabyBase::OnInstall();
  }
};
SKILLS_REGISTER_CLASS(SkillAlone9009);

namespace {

// Records the skill hits and the buffs an entity is handed.
class SkillHitProbe : public EntityCtrlBase {
 public:
  void Watch(EntityBase* owner, std::vector<std::pair<EntityBase*, int64_t>>* hits,
             std::vector<std::pair<EntityBase*, int32_t>>* buffs) {
    owner_ = owner;
    hits_ = hits;
    buffs_ = buffs;
  }
  void ExcuteCommend(EBattleAction id, const BattleCommandData& payload) override {
    if (id == EBattleAction::EBattle_Action_Hitted_Once) {
      if (auto p = std::get_if<const HitStruct*>(&payload); p != nullptr && (*p)->sourcetype == HitSourceType::eSkill)
        hits_->emplace_back(owner_, (*p)->before_hit);
    } else if (id == EBattleAction::EBattle_Action_Add_Buff) {
      if (auto p = std::get_if<const BattleStruct::BuffStruct*>(&payload)) buffs_->emplace_back(owner_, (*p)->buffId);
    }
  }
  std::string_view TypeName() const override { return "SkillHitProbe"; }

 private:
  EntityBase* owner_ = nullptr;
  std::vector<std::pair<EntityBase*, int64_t>>* hits_ = nullptr;
  std::vector<std::pair<EntityBase*, int32_t>>* buffs_ = nullptr;
};

class SkillWorldObjectsTest : public SkillsTest {
 protected:
  void SetUp() override {
    SkillsTest::SetUp();
    engine::PhysicsLayers& layers = engine::Physics::layers();
    layers.Reset();
    layers.SetLayerName(8, "Player");
    registry = &release->Entity();  // the run's registry, which the skills find
    SkillAloneAttrGoodBase::InitData();
  }
  // An entity of the registry whose skill hits are recorded.
  EntityBase* Make(int32_t charId = 3002, int64_t attack = 100) {
    EntityBase* e = SkillsTest::Make(charId, attack);
    if (e == nullptr) return nullptr;
    e->AddController<SkillHitProbe>()->Watch(e, &skillHits, &buffsLaid);
    registry->Add(e);
    return e;
  }
  void TearDown() override {
    SkillAloneAttrGoodBase::InitData();
    SkillsTest::TearDown();
  }
  // The body collider of an entity on the "Player" layer.
  engine::Collider* BodyOf(EntityBase* e) {
    e->gameObject()->SetLayer(8);
    return e->gameObject()->AddComponent<engine::SphereCollider>();
  }
  std::vector<std::pair<EntityBase*, int64_t>> skillHits;
  std::vector<std::pair<EntityBase*, int32_t>> buffsLaid;
  EntityManager* registry = nullptr;
};

TEST_F(SkillWorldObjectsTest, TimedAreaLaysItsDebuffsOnListedEnemiesUntilItsLifeIsOver) {
  EntityBase* hero = Make(1001);
  EntityBase* enemy = Make();
  EntityBase* friendHero = Make(1001);
  hero->AddSkill(1000070);
  auto* skill = dynamic_cast<SkillBase*>(hero->GetCurSkill(1000070));
  ASSERT_NE(skill, nullptr);
  engine::GameObject* area = engine::GameObject::Create("Area").Get();
  auto* ctrl = area->AddComponent<SkillAloneGoodCtrlBase>();
  int ended = 0;
  ctrl->OnGoodDeInit = [&ended](SkillAloneGoodCtrlBase*) { ++ended; };
  ctrl->Init(hero, skill->Effects().at(0).get());
  EXPECT_FLOAT_EQ(ctrl->time, 1.5f);
  EXPECT_EQ(ctrl->debuffs, (std::vector<int32_t>{100, 6003}));

  engine::Collider* enemyBody = BodyOf(enemy);
  ctrl->OnTriggerEnter(enemyBody);
  ctrl->OnTriggerEnter(enemyBody);
  ctrl->OnTriggerExit(enemyBody);
  ctrl->OnTriggerEnter(BodyOf(friendHero));
  ASSERT_EQ(ctrl->mList.size(), 1u);  // entered twice, left once; never a friend
  Steps(2);
  EXPECT_TRUE(enemy->getBuffType(100));
  EXPECT_TRUE(enemy->getBuffType(6003));
  EXPECT_FALSE(friendHero->getBuffType(100));
  StepSeconds(1.6f);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(Live("Area"), 0);  // given back to the effect pool
}

class Hurting : public SkillAloneAttrGoodBase {
 public:
  void OnInit() override { ++inits; }
  void OnDeInit() override { ++deinits; }
  int inits = 0, deinits = 0;
};

TEST_F(SkillWorldObjectsTest, ContactRegistryDropsOrBlinksItsObjectsAtRoomChanges) {
  EntityBase* hero = Make(1001);
  EntityBase* enemy = Make();
  engine::GameObject* stays = engine::GameObject::Create("Stays").Get();
  auto* a = stays->AddComponent<Hurting>();
  engine::GameObject* child = engine::GameObject::Create("Child").Get();
  child->transform()->SetParent(stays->transform(), false);
  child->SetActive(false);
  auto* b = child->AddComponent<Hurting>();
  engine::GameObject* goes = engine::GameObject::Create("Goes").Get();
  goes->AddComponent<Hurting>();

  const auto added = SkillAloneAttrGoodBase::Add(hero, stays, false, {0.5f});
  ASSERT_TRUE(added.has_value());
  EXPECT_EQ(added->size(), 2u);
  EXPECT_EQ(a->inits + b->inits, 2);
  EXPECT_FALSE(SkillAloneAttrGoodBase::Add(hero, stays, false, {}).has_value());  // registered already
  EXPECT_FALSE(SkillAloneAttrGoodBase::Add(hero, nullptr, false, {}).has_value());
  ASSERT_TRUE(SkillAloneAttrGoodBase::Add(hero, goes, true, {}).has_value());

  SkillAloneAttrGoodBase::OnGotoNextRoom();
  EXPECT_EQ(Live("Goes"), 0);         // given back to the effect pool
  EXPECT_FALSE(stays->activeSelf());  // blinks
  StepSeconds(0.25f);
  EXPECT_TRUE(stays->activeSelf());
  EXPECT_EQ(SkillAloneAttrGoodBase::Registered().size(), 1u);

  // Hits: minus the owner's attack with 20 for no weapon, x the ratio.
  const int64_t attack = hero->m_EntityData->GetAttack(20);
  a->AttackByArg(enemy);
  a->OnTriggerEnter(BodyOf(enemy));
  a->OnTriggerEnter(BodyOf(Make(1001)));  // same team: nothing
  EXPECT_EQ(skillHits, (std::vector<std::pair<EntityBase*, int64_t>>{
                           {enemy, static_cast<int64_t>(-(static_cast<float>(attack) * 0.5f))}, {enemy, -attack}}));

  EXPECT_TRUE(SkillAloneAttrGoodBase::Remove(stays));
  EXPECT_EQ(a->deinits + b->deinits, 2);
  EXPECT_FALSE(SkillAloneAttrGoodBase::Remove(stays));
  EXPECT_TRUE(SkillAloneAttrGoodBase::Add(hero, stays, false, {}).has_value());  // a pooled object again
}

}  // namespace
}  // namespace skilltest

namespace skilltest {
namespace {

TEST_F(SkillWorldObjectsTest, StrikingCloudHitsTheNearestEnemyEachIntervalUntilItsTime) {
  EntityBase* owner = Make(1001, 100);
  EntityBase* enemy = Make();
  // Within the cloud's range of 6 of its owner, and then out of it.
  owner->SetPosition({0, 0, 0});
  enemy->SetPosition({5, 0, 0});
  // Each strike's line comes from the effect pool (the fixture's template
  // carries the lightning beam).
  auto lines = [] { return engine::FindObjectsOfType<LightingLineCtrl>(); };
  // The cloud as its template carries it, with its node "child/cloud".
  auto source = engine::Resources::Load<engine::ObjectTemplate>("Game/SkillPrefab/SkillAlone1003");
  ASSERT_TRUE(source);
  engine::GameObject* o = engine::Instantiate(source, nullptr).Get();
  ASSERT_NE(o, nullptr);
  auto* cloud = o->GetComponent<SkillCreate1003>();
  ASSERT_NE(cloud, nullptr);
  ASSERT_NE(cloud->mCloud, nullptr);
  EXPECT_EQ(cloud->mCloud->gameObject()->name(), "cloud");
  int done = 0;
  cloud->SetTimeCallback([&done](SkillCreateBase*) { ++done; });
  cloud->Init(owner, {"10", "1", "2", "6"});
  StepSeconds(3.05f);
  ASSERT_EQ(skillHits.size(), 3u);
  for (const auto& [t, v] : skillHits) {
    EXPECT_EQ(t, enemy);
    EXPECT_EQ(v, -2 * owner->m_EntityData->GetAttackBase());
  }
  ASSERT_EQ(lines().size(), 3u);
  for (LightingLineCtrl* line : lines()) {
    EXPECT_EQ(line->target.Get(), enemy);
    EXPECT_EQ(line->ball_child.Get(), cloud->mCloud);
  }
  enemy->SetPosition({6.5f, 0, 0});
  StepSeconds(2.0f);
  EXPECT_EQ(skillHits.size(), 3u);  // nobody near: no strike, no line
  EXPECT_EQ(lines().size(), 3u);
  EXPECT_EQ(done, 0);
  StepSeconds(5.0f);
  EXPECT_EQ(done, 1);
  cloud->Deinit();
  enemy->SetPosition({5, 0, 0});
  StepSeconds(2.0f);
  EXPECT_EQ(skillHits.size(), 3u);
  EXPECT_EQ(Live("SkillAlone1003"), 0);  // given back to the effect pool

  // A life time of 0 is reported and the callback comes at once.
  std::vector<std::string> bugs;
  Zek::link::SdkManagerLink::Get().Bugly_Report = [&bugs](std::string_view n, std::string_view m, std::string_view) {
    bugs.push_back(std::string(n) + ": " + std::string(m));
  };
  auto* quick = engine::GameObject::Create("Quick").Get()->AddComponent<SkillCreate1022>();
  int quickDone = 0;
  quick->SetTimeCallback([&quickDone](SkillCreateBase*) { ++quickDone; });
  quick->Init(owner, {"x"});
  Steps(2);
  EXPECT_EQ(bugs, std::vector<std::string>{"SkillCreateBase: Init SkillCreate1022 time is 0"});
  EXPECT_EQ(quickDone, 1);
}

TEST_F(SkillWorldObjectsTest, BuffCloudLaysItsBuffOnEnemiesAtEachContact) {
  EntityBase* owner = Make(1001);
  EntityBase* enemy = Make();
  EntityBase* friendHero = Make(1001);
  auto* cloud = engine::GameObject::Create("SkillAlone1022").Get()->AddComponent<SkillCreate1022>();
  cloud->Init(owner, {"5"});
  buffsLaid.clear();
  engine::Collider* body = BodyOf(enemy);
  cloud->OnTriggerEnter(body);
  cloud->OnTriggerEnter(body);
  cloud->OnTriggerEnter(BodyOf(friendHero));
  EXPECT_EQ(buffsLaid, (std::vector<std::pair<EntityBase*, int32_t>>{{enemy, 1031}, {enemy, 1031}}));
}

}  // namespace
}  // namespace skilltest

namespace skilltest {
namespace {

TEST_F(SkillWorldObjectsTest, PetEffectsMakeTheirPetAndTakeItBack) {
  EntityBase* owner = Make(1001);
  owner->SetPosition({5, 0, 5});
  owner->AddSkill(1000080);
  ASSERT_EQ(owner->m_EntityData->GetBabyCount(), 1);
  EntityBase* pet = owner->m_EntityData->GetBabyEntities().at(0);
  int deinits = 0;
  pet->Event_DeInit.Add(engine::Callback<void()>(pet, "deinit", [&deinits] { ++deinits; }));
  EXPECT_EQ(pet->m_Type, EntityType::Baby);
  EXPECT_TRUE(pet->m_EntityData->IsFlyStone());
  EXPECT_TRUE(pet->m_EntityData->IsFlyWater());
  EXPECT_LE(std::fabs(pet->transform()->localPosition().x - 5), 2.0f);
  EXPECT_EQ(owner->mBabySkillIds, std::vector<int32_t>{1000080});

  // Taken back through the registry, which de-initialises it.
  owner->RemoveSkill(1000080);
  EXPECT_EQ(owner->m_EntityData->GetBabyCount(), 0);
  EXPECT_TRUE(owner->mBabySkillIds.empty());
  EXPECT_EQ(deinits, 1);

  // No pet id: reported, no pet.
  std::vector<std::string> bugs;
  Zek::link::SdkManagerLink::Get().Bugly_Report = [&bugs](std::string_view n, std::string_view m, std::string_view) {
    bugs.push_back(std::string(n) + ": " + std::string(m));
  };
  owner->AddSkill(1000081);
  EXPECT_EQ(bugs, std::vector<std::string>{"SkillAloneBabyBase: OnInstall SkillAlone 9009 baby is null"});
  EXPECT_EQ(owner->m_EntityData->GetBabyCount(), 0);
}

}  // namespace
}  // namespace skilltest
