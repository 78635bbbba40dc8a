// An entity's life: initialisation order from a table row and a template,
// the per-frame step with its timer gate and pause rule, the entity clock
// under stun, the tear-down order, reuse through the pools, the death
// effect's crowd limit, and bad input at creation.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "EntitiesFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityCacheManager.h"
#include "entities/EntityCreator.h"
#include "entities/EntityData.h"
#include "entities/EntityLifeCtrl.h"
#include "entities/EntityManager.h"
#include "framework/links/GameLogic.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/RunKind.h"

namespace entitytest {
namespace {

using engine::Ref;

class EntityLifeTest : public EntitiesTest {
 protected:
  RecordingEntity* Make(int32_t id = 3001, EntityCreateFlags flags = {}) {
    Ref<EntityBase> e = EntityCreator::Create("Game/Monster/Recording", id, flags);
    return dynamic_cast<RecordingEntity*>(e.Get());
  }
  static int LiveEntities() { return static_cast<int>(engine::FindObjectsOfType<EntityBase>().size()); }
};

TEST_F(EntityLifeTest, InitialisesInTheWrittenOrder) {
  roomfall::test::SetChallengeRun();
  RecordingEntity* e = Make(3001, {.reuse = true});
  ASSERT_NE(e, nullptr);
  const std::vector<std::string> expected = {"OnInitBefore",
                                             "MakeAnimator",
                                             "InitCharacter",
                                             "CreateHP",
                                             "Animator.Init",
                                             "OnCreateModel",
                                             "OnInit",
                                             "MoveCtrl.Start",
                                             "AttackCtrl.Start",
                                             "HitEdit.Init",
                                             "AddSkillAuto 7001",
                                             "AddSkillAuto 7002",
                                             "InitBossHP",
                                             "Body.SetEntity",
                                             "StartInit",
                                             "UpdateChallengeValue",
                                             "SetCollider(true)"};
  EXPECT_EQ(Record(), expected);

  // The row, the kind from the row, the parts made on the way.
  EXPECT_EQ(e->ClassID, 3001);
  EXPECT_EQ(e->m_Type, EntityType::Soldier);
  EXPECT_EQ(e->gameObject()->name().rfind("Entity_Soldier_3001_", 0), 0u) << e->gameObject()->name();
  ASSERT_EQ(e->Controllers().size(), 2u);
  EXPECT_EQ(e->Controllers()[0]->TypeName(), "EntityLifeCtrl");
  EXPECT_EQ(e->Controllers()[1]->TypeName(), "BuffCtrl");
  ASSERT_NE(e->Child(), nullptr);
  EXPECT_EQ(e->Child()->transform()->parent(), e->transform());
  EXPECT_NE(e->m_Body, nullptr);
  EXPECT_NE(e->m_EntityData, nullptr);
  EXPECT_EQ(e->m_EntityData->CharID, 3001);
  // A reused entity starts with the collider counter at 2.
  EXPECT_EQ(e->collidercount, 2);
}

TEST_F(EntityLifeTest, FreshEntityKeepsAPresetTypeAndOneCollider) {
  Ref<EntityBase> e = EntityCreator::Create("Game/Monster/Recording", 3001, {.roomType = 3});
  ASSERT_NE(e, nullptr);
  // The boss room made it a boss before Init; the row's type does not win.
  EXPECT_EQ(e->m_Type, EntityType::Boss);
  EXPECT_EQ(e->collidercount, 1);
  EXPECT_FALSE(Recorded("UpdateChallengeValue"));
  // A summoned entity in the boss room stays what its row says.
  Ref<EntityBase> called = EntityCreator::Create("Game/Monster/Recording", 3001, {.call = true, .roomType = 3});
  EXPECT_EQ(called->m_Type, EntityType::Soldier);
}

TEST_F(EntityLifeTest, StepRunsOnlyPastTheTimerAndNotWhilePaused) {
  RecordingEntity* e = Make();
  ASSERT_NE(e, nullptr);
  int updates = 0;
  e->OnUpdateAction.Add(engine::Callback<void()>(e, "count", [&updates] { ++updates; }));

  // checkFrequence 0: one step per frame with time in it.
  Steps(3);
  EXPECT_EQ(e->steps, 3);
  EXPECT_EQ(updates, 3);
  EXPECT_TRUE(Recorded("UpdateFixed"));
  EXPECT_LT(IndexOf("UpdateProcess"), IndexOf("UpdateFixed"));

  // A gate of 0.04 s at 1/60 s per frame: a step on every third frame.
  e->checkFrequence = 0.04f;
  e->timer = 0;
  e->steps = 0;
  Steps(6);
  EXPECT_EQ(e->steps, 2);

  // Time scale 0: no time, no step.
  e->steps = 0;
  engine::Time::SetTimeScale(0);
  Steps(5);
  EXPECT_EQ(e->steps, 0);
  engine::Time::SetTimeScale(1);

  // Paused with the clock running: the timer passes the gate and resets,
  // but no step, fixed step or update hook runs.
  Zek::link::GameLogic::SetPause(true);
  engine::Time::SetTimeScale(1);
  e->timer = 0;
  updates = 0;
  Steps(3);
  EXPECT_EQ(e->steps, 0);
  EXPECT_EQ(updates, 0);
  EXPECT_FLOAT_EQ(e->timer, 0.0f);
  Zek::link::GameLogic::SetPause(false);
  Steps(3);
  EXPECT_EQ(e->steps, 1);
}

TEST_F(EntityLifeTest, StunnedEntityKeepsItsClockButSteps) {
  RecordingEntity* e = Make();
  ASSERT_NE(e, nullptr);
  Steps(1);
  const float before = e->AliveTime;
  Steps(2);
  EXPECT_GT(e->AliveTime, before);

  e->m_EntityData->UpdateDizzy(1);
  EXPECT_TRUE(Recorded("Animator.Dizzy"));
  const float stunned = e->AliveTime;
  const int steps = e->steps;
  Steps(4);
  EXPECT_EQ(e->AliveTime, stunned);
  EXPECT_EQ(e->steps, steps + 4);

  e->m_EntityData->UpdateDizzy(-1);
  EXPECT_TRUE(Recorded("Animator.DizzyEnd"));
  Steps(1);
  EXPECT_GT(e->AliveTime, stunned);
}

TEST_F(EntityLifeTest, TearDownRunsItsStepsInOrder) {
  RecordingEntity* e = Make();
  ASSERT_NE(e, nullptr);
  auto* probe = e->AddController<ProbeCtrl>();
  probe->tag = "ctrl";
  e->Event_DeInit.Add(engine::Callback<void()>(e, "deinit", [] { Record().push_back("Event_DeInit"); }));
  Ref<engine::GameObject> object = e->gameObject();
  EntityManager* registry = EntityManager::Create();
  registry->Add(e);
  Record().clear();

  e->DeInit();
  EXPECT_EQ(registry->GetEntityCount(), 0);  // it left the registry
  const std::vector<std::string> expected = {
      "Event_DeInit",  "AttackCtrl.DeInit", "MoveCtrl.DeInit",         "HitEdit.DeInit",
      "Body.DeInit",   "Weapon.UnInstall",  "MoveCtrl.ResetRigidBody", "SetCollider(false)",
      "ctrl.OnRemove", "OnDeInitLogic",     "Animator.DeInit",         "Body.CacheEffect",
      "OnDeInit"};
  EXPECT_EQ(Record(), expected);
  EXPECT_TRUE(e->Controllers().empty());
  // A command after the tear-down reaches nobody.
  e->ExcuteCommend(EBattleAction::EBattle_Action_Dead);
  EXPECT_EQ(Record().size(), expected.size());
  // Not reused: destroyed at the end of the frame.
  Steps(1);
  EXPECT_EQ(object, nullptr);
}

TEST_F(EntityLifeTest, ReusedEntitiesGoBackToTheirPoolUpToTen) {
  EntityCacheManager& pools = roomfall::test::StartRunPools();
  std::vector<Ref<engine::GameObject>> objects;
  for (int i = 0; i < 12; ++i) {
    RecordingEntity* e = Make(3001, {.reuse = true});
    ASSERT_NE(e, nullptr);
    objects.push_back(e->gameObject());
  }
  for (auto& o : objects) o->GetComponent<EntityBase>()->DeInit();
  Steps(1);
  EXPECT_EQ(pools.CountEntity(3001), 10);
  int alive = 0;
  for (auto& o : objects) alive += o != nullptr;
  EXPECT_EQ(alive, 10);
  // A reused body stays on its entity and keeps its view.
  EXPECT_FALSE(Recorded("Body.DeInit"));

  // The next creation takes a parked object back, with its body.
  Record().clear();
  RecordingEntity* again = Make(3001, {.reuse = true});
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(pools.CountEntity(3001), 9);
  bool fromPool = false;
  for (auto& o : objects) fromPool |= o == again->gameObject();
  EXPECT_TRUE(fromPool);
  EXPECT_TRUE(again->gameObject()->activeInHierarchy());
  EXPECT_EQ(again->collidercount, 2);
  // The animation front end of the earlier life is kept.
  EXPECT_FALSE(Recorded("MakeAnimator"));
  EXPECT_EQ(again->Controllers().size(), 2u);
}

TEST_F(EntityLifeTest, DeathEffectIsSkippedAboveThirtyInItsPoolNode) {
  // The death effect's pool node, crowded with 30 old ones; new ones come
  // from the run's map-effect pool.
  const std::string path = "Effect/Battle/eff_die_flarered_exposion";
  engine::GameObject::Create("ReleaseManager")->AddComponent<ReleaseManager>();
  Ref<engine::GameObject> node = GameNode::GetPoolByName(path);
  for (int i = 0; i < 30; ++i) engine::GameObject::Create("old", node->transform());
  auto made = [&] {
    int n = 0;
    for (size_t i = 0; i < node->transform()->childCount(); ++i)
      n += node->transform()->GetChild(i)->gameObject()->name() == path ? 1 : 0;
    return n;
  };

  RecordingEntity* first = Make();
  first->TearDownBody(true);
  EXPECT_EQ(made(), 1);
  EXPECT_EQ(node->transform()->childCount(), 31u);

  RecordingEntity* second = Make();
  second->TearDownBody(true);
  EXPECT_EQ(made(), 1);
  EXPECT_EQ(node->transform()->childCount(), 31u);

  // Without the effect flag no effect, crowded or not.
  for (size_t i = node->transform()->childCount(); i-- > 0;) {
    engine::GameObject* child = node->transform()->GetChild(i)->gameObject();
    if (child->name() == "old") engine::DestroyImmediate(child);
  }
  Make()->TearDownBody(false);
  EXPECT_EQ(made(), 1);
}

TEST_F(EntityLifeTest, BadInputIsReportedAndLeavesNoEntity) {
  struct Case {
    const char* name;
    const char* path;
    int32_t id;
    const char* report;
  };
  const Case cases[] = {
      {"unknown id", "Game/Monster/Recording", 999, "entity id 999"},
      {"missing template", "Game/Monster/Nope", 3001, "Game/Monster/Nope"},
      {"template without entity component", "Game/Monster/NoEntity", 3001, "Game/Monster/NoEntity"},
  };
  for (const Case& c : cases) {
    errors.clear();
    EXPECT_EQ(EntityCreator::Create(c.path, c.id), nullptr) << c.name;
    EXPECT_GE(Errors(c.report), 1) << c.name;
    EXPECT_EQ(LiveEntities(), 0) << c.name;
  }
  // The template reader named the unknown component too.
  errors.clear();
  EntityCreator::Create("Game/Monster/NoEntity", 3001);
  EXPECT_EQ(LiveEntities(), 0);

  // A kind whose initialisation throws: reported with id and template, the
  // object and everything it registered gone, the frame goes on.
  RecordingEntity* other = Make();
  RecordingEntity::throwInOnInit = true;
  errors.clear();
  EXPECT_EQ(EntityCreator::Create("Game/Monster/Recording", 3002), nullptr);
  RecordingEntity::throwInOnInit = false;
  EXPECT_EQ(Errors("entity id 3002 from template Game/Monster/Recording"), 1);
  EXPECT_EQ(Errors("kind failed to start"), 1);
  EXPECT_EQ(LiveEntities(), 1);
  const int steps = other->steps;
  Steps(2);
  EXPECT_EQ(other->steps, steps + 2);

  // A body template that is missing is reported; the entity lives without a body.
  errors.clear();
  RecordingEntity* bodiless = Make(3003);
  ASSERT_NE(bodiless, nullptr);
  EXPECT_EQ(bodiless->Child(), nullptr);
  EXPECT_EQ(Errors("Game/Models/Monster_Missing"), 1);
}

TEST_F(EntityLifeTest, WithoutAHidingChallengeEveryEntityStaysShown) {
  RecordingEntity* hero = Make(1001);
  RecordingEntity* monster = Make(3001);
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(monster, nullptr);
  EntityManager::Create()->SetSelf(hero);
  ASSERT_FALSE(GameLogic::BattleData().Challenge_MonsterHide());
  monster->SetPosition({100, 0, 0});
  Steps(1);
  EXPECT_TRUE(monster->showchallenge);
  EXPECT_TRUE(monster->GetMeshShow());
  EXPECT_EQ(monster->showhpcount, 1);
}

TEST_F(EntityLifeTest, SplitGroupIdIsSetOnceAndRecorded) {
  EntityManager* registry = EntityManager::Create();
  RecordingEntity* e = Make(3001);
  e->SetDivideID("g1");
  e->SetDivideID("g2");
  EXPECT_EQ(e->DivideID(), "g1");
  // The registry holds one member of "g1" with the entity's type, none of
  // "g2".
  std::optional<std::vector<int32_t>> goods;
  EntityType type = EntityType::Invalid;
  EXPECT_TRUE(registry->GetDivideDead("g2", goods, type));  // unknown: nothing left of it
  EXPECT_EQ(type, EntityType::Invalid);
  EXPECT_FALSE(registry->GetDivideDead("g1", goods, type));
  registry->RemoveDivide("g1");
  EXPECT_TRUE(registry->GetDivideDead("g1", goods, type));
  EXPECT_EQ(type, e->m_Type);
}

TEST_F(EntityLifeTest, MissingHitEditIsReportedAndInitGoesOn) {
  Ref<EntityBase> e = EntityCreator::Create("Game/Monster/NoHitEdit", 3001);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(Errors("ErrName:RecordingEntity Msg: dont have HitEdit!!!"), 1);
  EXPECT_TRUE(Recorded("StartInit"));
  EXPECT_FALSE(Recorded("HitEdit.Init"));
  e->DeInit();
  EXPECT_TRUE(Recorded("OnDeInit"));
}

}  // namespace
}  // namespace entitytest
