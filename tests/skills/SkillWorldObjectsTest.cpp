// The effect bases that live on world objects: the timed area that lays its
// effect's debuffs on the enemies inside it, the contact component with its
// run-wide registry (refusals, room-change drop or blink, hits), and the
// timed clouds (strikes at intervals, a buff on contact, a zero life time).
#include <gtest/gtest.h>

#include "SkillsFixture.h"
#include "entities/EntityData.h"
#include "framework/links/SdkManagerLink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/SphereCollider.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/res/Resources.h"
#include "skills/SkillBase.h"
#include "skills/SkillsLink.h"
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
  void AddBabyState() override { ++states; }
  static inline int states = 0;
};
SKILLS_REGISTER_CLASS(SkillAlone9009);

namespace {

class SkillWorldObjectsTest : public SkillsTest {
 protected:
  void SetUp() override {
    SkillsTest::SetUp();
    engine::PhysicsLayers& layers = engine::Physics::layers();
    layers.Reset();
    layers.SetLayerName(8, "Player");
    SkillsLink::Get().SendHit_Skill = [this](EntityBase* t, int64_t v) { skillHits.emplace_back(t, v); };
    SkillAloneAttrGoodBase::InitData();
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
  EXPECT_EQ(std::count(effects.begin(), effects.end(), "cache Area"), 1);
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
  EXPECT_EQ(std::count(effects.begin(), effects.end(), "cache Goes"), 1);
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
  bool inRange = true;
  float askedRange = 0;
  SkillsLink::Get().GetNearEnemy = [&](EntityBase&, float range) -> EntityBase* {
    askedRange = range;
    return inRange ? enemy : nullptr;
  };
  std::vector<std::string> linesDrawn;
  std::vector<engine::Transform*> linesFrom;
  SkillsLink::Get().LightningLine = [&](engine::GameObject& o, engine::Transform* from, EntityBase& to) {
    linesDrawn.push_back(o.name() + (&to == enemy ? " to enemy" : ""));
    linesFrom.push_back(from);
  };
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
  EXPECT_FLOAT_EQ(askedRange, 6);
  ASSERT_EQ(skillHits.size(), 3u);
  for (const auto& [t, v] : skillHits) {
    EXPECT_EQ(t, enemy);
    EXPECT_EQ(v, -2 * owner->m_EntityData->GetAttackBase());
  }
  EXPECT_EQ(linesDrawn.size(), 3u);
  EXPECT_EQ(linesDrawn[0], "Game/SkillPrefab/SkillAlone1042_One to enemy");
  EXPECT_EQ(linesFrom[0], cloud->mCloud);
  inRange = false;
  StepSeconds(2.0f);
  EXPECT_EQ(skillHits.size(), 3u);  // nobody near: no strike, no line
  EXPECT_EQ(linesDrawn.size(), 3u);
  EXPECT_EQ(done, 0);
  StepSeconds(5.0f);
  EXPECT_EQ(done, 1);
  cloud->Deinit();
  inRange = true;
  StepSeconds(2.0f);
  EXPECT_EQ(skillHits.size(), 3u);
  EXPECT_EQ(std::count(effects.begin(), effects.end(), "cache SkillAlone1003"), 1);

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
  std::vector<std::pair<EntityBase*, int32_t>> laid;
  SkillsLink::Get().SendBuff = [&laid](EntityBase* t, EntityBase* source, int32_t id,
                                       std::optional<std::vector<float>>) {
    laid.emplace_back(t, id);
    (void)source;
  };
  engine::Collider* body = BodyOf(enemy);
  cloud->OnTriggerEnter(body);
  cloud->OnTriggerEnter(body);
  cloud->OnTriggerEnter(BodyOf(friendHero));
  EXPECT_EQ(laid, (std::vector<std::pair<EntityBase*, int32_t>>{{enemy, 1031}, {enemy, 1031}}));
}

}  // namespace
}  // namespace skilltest

namespace skilltest {
namespace {

TEST_F(SkillWorldObjectsTest, PetEffectsMakeTheirPetAndTakeItBack) {
  EntityBase* owner = Make(1001);
  owner->SetPosition({5, 0, 5});
  std::function<void()> state;
  EntityBase* boundTo = nullptr;
  SkillsLink::Get().BindBaby = [&](EntityBase&, EntityBase& o, std::function<void()> s) {
    boundTo = &o;
    state = std::move(s);
  };
  std::vector<EntityBase*> removed;
  SkillsLink::Get().RemoveBaby = [&removed](EntityBase& pet) { removed.push_back(&pet); };
  owner->AddSkill(1000080);
  ASSERT_EQ(owner->m_EntityData->GetBabyCount(), 1);
  EntityBase* pet = owner->m_EntityData->GetBabyEntities().at(0);
  EXPECT_EQ(boundTo, owner);
  EXPECT_TRUE(pet->m_EntityData->IsFlyStone());
  EXPECT_TRUE(pet->m_EntityData->IsFlyWater());
  EXPECT_LE(std::fabs(pet->transform()->localPosition().x - 5), 2.0f);
  EXPECT_EQ(owner->mBabySkillIds, std::vector<int32_t>{1000080});
  state();
  EXPECT_EQ(SkillAlone9009::states, 1);

  owner->RemoveSkill(1000080);
  EXPECT_EQ(owner->m_EntityData->GetBabyCount(), 0);
  EXPECT_TRUE(owner->mBabySkillIds.empty());
  EXPECT_EQ(removed, std::vector<EntityBase*>{pet});
  state();  // the effect is gone: the pet's callback reaches nothing
  EXPECT_EQ(SkillAlone9009::states, 1);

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
