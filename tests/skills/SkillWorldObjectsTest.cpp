// The effect bases that live on world objects: the timed area that lays its
// effect's debuffs on the enemies inside it, and the contact component with
// its run-wide registry (refusals, room-change drop or blink, hits).
#include <gtest/gtest.h>

#include "SkillsFixture.h"
#include "entities/EntityData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/SphereCollider.h"
#include "skills/SkillBase.h"
#include "skills/SkillsLink.h"
#include "skills/effects/SkillAloneAttrGoodBase.h"
#include "skills/effects/SkillAloneGoodCtrlBase.h"

namespace skilltest {

class SkillAlone9008 : public SkillAloneBase {};
SKILLS_REGISTER_CLASS(SkillAlone9008);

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
