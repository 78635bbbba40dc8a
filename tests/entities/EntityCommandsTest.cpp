// Commands handed to an entity's controllers in order, controllers added or
// removed during a command, the buff runner's cache, throwing controllers,
// the hit-rewriting chains and the hooks whose last answer counts.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "EntitiesFixture.h"
#include "entities/BuffCtrlBase.h"
#include "entities/EntityCreator.h"
#include "entities/HitStruct.h"
#include "skills/BuffCtrl.h"

namespace entitytest {
namespace {

using engine::Ref;

// Gives each test a monster fresh from the creator. Its controller list then holds two entries,
// life and the buff runner, in that order, and tests append their own behind them. Tests that
// compare the whole Record() or count controllers depend on this starting state.
class EntityCommandsTest : public EntitiesTest {
 protected:
  void SetUp() override {
    EntitiesTest::SetUp();
    // The cast yields null if the creator built another kind. The assertion then ends the set-up
    // before anything uses the pointer. The id 3001 reappears in the error texts that the throwing
    // test looks for.
    entity = dynamic_cast<RecordingEntity*>(EntityCreator::Create("Game/Monster/Recording", 3001).Get());
    ASSERT_NE(entity, nullptr);
    // Drops whatever creation recorded, so a test can compare Record() with a complete list
    // instead of searching in it.
    Record().clear();
  }
  RecordingEntity* entity = nullptr;
};

TEST_F(EntityCommandsTest, CommandsReachLifeThenBuffsThenLaterControllers) {
  auto* probe = entity->AddController<ProbeCtrl>();
  BattleStruct::BuffStruct buff{nullptr, 2049, std::vector<float>{1.5f}};
  // The probe comes after the buff runner: the buff is already active when
  // the probe hears the add.
  bool activeWhenProbed = false;
  // The callback writes to a local by reference and stays set for the later commands. The check on
  // the id keeps those from overwriting the answer.
  probe->onCommand = [&](ProbeCtrl&, EBattleAction id) {
    if (id == EBattleAction::EBattle_Action_Add_Buff) activeWhenProbed = entity->getBuffType(2049);
  };
  entity->ExcuteCommend(EBattleAction::EBattle_Action_Add_Buff, &buff);
  EXPECT_TRUE(activeWhenProbed);
  EXPECT_TRUE(entity->getBuffType(2049));
  EXPECT_EQ(entity->getBuffHurtCount(2049), 0);

  BattleStruct::DeadStruct dead{entity};
  entity->ExcuteCommend(EBattleAction::EBattle_Action_Dead_Before, &dead);
  entity->ExcuteCommend(EBattleAction::EBattle_Action_Dead, &dead);
  HitStruct hit;
  hit.before_hit = -40;
  entity->ExcuteCommend(EBattleAction::EBattle_Action_Hitted_Once, &hit);
  // The probe writes its tag and the command's number: 3 is the add, 1 the dead-before, 2 the
  // death, 0 the hit. Life's entry stands before the probe's for commands 1 and 0; for 3 and 2
  // life records nothing.
  const std::vector<std::string> expected = {"probe:3", "life:DeadBefore", "probe:1",
                                             "probe:2", "life:ApplyHit",   "probe:0"};
  EXPECT_EQ(Record(), expected);
  EXPECT_EQ(entity->lastHit, -40);

  entity->ExcuteCommend(EBattleAction::EBattle_Action_Remove_Buff, &buff);
  EXPECT_FALSE(entity->getBuffType(2049));
}

TEST_F(EntityCommandsTest, ControllerAddedDuringACommandWaitsForTheNext) {
  auto* first = entity->AddController<ProbeCtrl>();
  first->tag = "first";
  first->onCommand = [this](ProbeCtrl& self, EBattleAction) {
    // Three controllers are life, the buff runner and this probe. Once "late" is in, the count is
    // 4, so the second command adds no further one.
    if (entity->Controllers().size() == 3) {
      auto* late = entity->AddController<ProbeCtrl>();
      late->tag = "late";
    }
    (void)self;
  };
  entity->ExcuteCommend(EBattleAction::EBattle_Action_Dead);
  // "late" is already in the list when this pass ends, yet has no entry: the pass covers only the
  // controllers present when it began.
  EXPECT_EQ(Record(), (std::vector<std::string>{"first:2"}));
  entity->ExcuteCommend(EBattleAction::EBattle_Action_Dead);
  EXPECT_EQ(Record(), (std::vector<std::string>{"first:2", "first:2", "late:2"}));

  // A controller removed meanwhile shortens the pass.
  Record().clear();
  first->onCommand = [this](ProbeCtrl&, EBattleAction) { entity->RemoveController<ProbeCtrl>(); };
  entity->ExcuteCommend(EBattleAction::EBattle_Action_Dead);
  // Two probes match the type, and the removal takes "late", not the one running. "late" records
  // its OnRemove but no "late:2", so the pass must check the list's current length as it goes.
  EXPECT_EQ(Record(), (std::vector<std::string>{"first:2", "late.OnRemove"}));
}

TEST_F(EntityCommandsTest, RemovedBuffRunnerStaysCachedButAnswersNothing) {
  BattleStruct::BuffStruct buff{nullptr, 7, std::nullopt};
  entity->ExcuteCommend(EBattleAction::EBattle_Action_Add_Buff, &buff);
  BuffCtrlBase* cached = entity->BuffCtrl();
  ASSERT_NE(cached, nullptr);
  EXPECT_EQ(cached->TypeName(), "BuffCtrl");
  entity->RemoveController<BuffCtrl>();
  EXPECT_FALSE(entity->getBuffType(7));
  EXPECT_EQ(entity->getBuffHurtCount(7), 0);
  EXPECT_EQ(entity->BuffCtrl(), cached);
  // Taken off, the runner removed its buffs.
  EXPECT_FALSE(cached->CheckBuffByID(7));
}

TEST_F(EntityCommandsTest, ThrowingControllerIsReportedAndTheRestGoOn) {
  entity->AddController<ThrowingCtrl>();
  // Added behind the throwing controller on purpose: its entry proves that the pass went on after
  // the exception.
  auto* after = entity->AddController<ProbeCtrl>();
  after->tag = "after";
  errors.clear();
  entity->ExcuteCommend(EBattleAction::EBattle_Action_Dead);
  EXPECT_EQ(Record(), (std::vector<std::string>{"after:2"}));
  // One failure gives a report naming the controller, the call and the entity id, as well as the
  // exception's own text.
  EXPECT_EQ(Errors("ThrowingCtrl.ExcuteCommend failed on entity 3001"), 1);
  EXPECT_EQ(Errors("controller broke"), 1);

  // Its per-frame update throws every frame; the entity still steps.
  const int steps = entity->steps;
  Steps(3);
  EXPECT_EQ(entity->steps, steps + 3);
  EXPECT_EQ(Errors("ThrowingCtrl.OnUpdate failed on entity 3001"), 3);
}

TEST_F(EntityCommandsTest, ChainsPassTheRewrittenHitOnInOrder) {
  struct Owner {
  } a, b;
  // The owner's address and the key together identify a callback, so the empty Owner objects serve
  // purely as two distinct addresses.
  auto addTen = engine::Callback<HitStruct(HitStruct)>(&a, "minus ten", [](HitStruct h) {
    h.before_hit -= 10;
    return h;
  });
  auto twice = engine::Callback<HitStruct(HitStruct)>(&b, "twice", [](HitStruct h) {
    h.before_hit *= 2;
    return h;
  });
  EntityAction& action = *entity->m_EntityAction;
  HitStruct hit;
  hit.before_hit = -100;
  EXPECT_EQ(action.OnHittedWithData.Run(hit).before_hit, -100);
  action.OnHittedWithData.Add(addTen);
  action.OnHittedWithData.Add(twice);
  // In order of adding: -100 - 10 = -110, then doubled to -220. The reverse order would give -210.
  // The chain works on copies, so hit itself stays at -100 for the next run.
  EXPECT_EQ(action.OnHittedWithData.Run(hit).before_hit, -220);
  // Removal with a freshly built callback of the same owner and key.
  EXPECT_TRUE(action.OnHittedWithData.Remove(
      engine::Callback<HitStruct(HitStruct)>(&a, "minus ten", [](HitStruct h) { return h; })));
  // Only the doubling is left: -100 * 2. The callback used for the removal had a different body,
  // so bodies play no part in the match.
  EXPECT_EQ(action.OnHittedWithData.Run(hit).before_hit, -200);

  // The outgoing chain also gets the target.
  EntityBase* seen = nullptr;
  action.OnMakeHitWithData.Add(
      engine::Callback<HitStruct(HitStruct, EntityBase*)>(&a, "target", [&seen](HitStruct h, EntityBase* target) {
        seen = target;
        h.type = HitType::Crit;
        return h;
      }));
  EXPECT_EQ(action.OnMakeHitWithData.Run(hit, entity).type, HitType::Crit);
  EXPECT_EQ(seen, entity);

  // A new initialisation makes a new hook record without subscribers.
  entity->DeInit();
  Steps(1);
}

TEST_F(EntityCommandsTest, LastAnswerCountsForCalledAsAWholeHooks) {
  struct Owner {
  } a, b;
  std::vector<int> inputs;
  // With no subscribers the first argument comes back as the default; the second is what
  // subscribers would receive.
  EXPECT_EQ(entity->OnSkillAddAction.Call(1001, 1001), 1001);
  entity->OnSkillAddAction.Add(engine::Callback<int32_t(int32_t)>(&a, "plus", [&inputs](int32_t id) {
    inputs.push_back(id);
    return id + 1;
  }));
  entity->OnSkillAddAction.Add(engine::Callback<int32_t(int32_t)>(&b, "times", [&inputs](int32_t id) {
    inputs.push_back(id);
    return id * 10;
  }));
  // Each subscriber gets the original 1001, and the last answer, 1001 * 10, wins. Passing results
  // on as the chains do would give 10020.
  EXPECT_EQ(entity->OnSkillAddAction.Call(1001, 1001), 10010);
  EXPECT_EQ(inputs, (std::vector<int>{1001, 1001}));

  entity->activeSkillUpAction.Add(engine::Callback<std::pair<int32_t, int32_t>(int32_t)>(
      &a, "up", [](int32_t id) { return std::make_pair(id + 100, id); }));
  EXPECT_EQ(entity->activeSkillUpAction.Call({0, 0}, 5), std::make_pair(105, 5));

  EntityAction& action = *entity->m_EntityAction;
  // The first id that isn't zero wins, in the order 01, 02, 03: {0, 7, 5} gives 7, and {3, 7, 5}
  // gives 3 although all are set. All zeros give 0.
  const std::vector<std::pair<std::vector<int32_t>, int32_t>> charged = {
      {{0, 7, 5}, 7}, {{0, 0, 0}, 0}, {{3, 7, 5}, 3}, {{0, 0, 9}, 9}};
  for (const auto& [ids, want] : charged) {
    action.ChargedBulletEffectId01 = ids[0];
    action.ChargedBulletEffectId02 = ids[1];
    action.ChargedBulletEffectId03 = ids[2];
    EXPECT_EQ(action.ChargedBulletEffectId(), want);
  }
}

TEST_F(EntityCommandsTest, EntityWithoutControllersIgnoresCommands) {
  engine::Ref<engine::GameObject> bare = engine::GameObject::Create("bare");
  // Added directly instead of through the creator, so no life or buff controller is attached and
  // the command has nobody to reach.
  auto* e = bare->AddComponent<RecordingEntity>();
  e->ExcuteCommend(EBattleAction::EBattle_Action_Dead_Before);
  EXPECT_TRUE(Record().empty());
}

}  // namespace
}  // namespace entitytest
