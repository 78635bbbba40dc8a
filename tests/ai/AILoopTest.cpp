// The AI's loop: one action per logic step, the lap reset, the start delays,
// stun and empty-list idling, the rebuilt list, the logic interval, the
// class id from the type name, and the tear-down.
#include "AIFixture.h"
#include "ai/AIMoveKind.h"
#include "ai/EntityAttackBase.h"
#include "battle/GameLogic.h"
#include "entities/EntityData.h"
#include "framework/driver/Updater.h"
#include "maps/RVOManager.h"
#include "support/RunKind.h"

namespace aitest {
namespace {

using Zek::Util::Updater;

// Drives an AI's action list frame by frame and compares what ran with what was expected. Most
// cases give a ScriptAI a build function whose delegates push tags into the shared Record;
// starting the AI builds the list, and Steps then moves the clock by a sixtieth of a second per
// frame. Entity state such as stun, health or the active flag is changed between steps to see
// whether the list holds or goes on. AIs started through the fixture keep running until stopped,
// so cases in a loop must not mix up their records.
class AILoopTest : public AITest {};

// Appends a delegate that records `tag`.
void Tagged(ScriptAI& ai, const std::string& tag) {
  // The tag is captured by value because the delegate runs in later steps, when the caller's
  // string is gone.
  ai.AddAction(ai.GetActionDelegate([tag] { Record().push_back(tag); }));
}

TEST_F(AILoopTest, OneActionPerStepThenTheLapStartsAgain) {
  EntityBase* m = MakeEntity(3001);
  ScriptAI* ai = Script(m, [](ScriptAI& a) {
    Tagged(a, "a");
    Tagged(a, "b");
    Tagged(a, "c");
  });
  // Seven steps give two laps of three and one action more, leaving the index at 1. Neither the
  // 0.01 s start delay, shorter than a frame, nor the lap reset costs a step.
  Steps(7);
  EXPECT_EQ(Record(), (std::vector<std::string>{"a", "b", "c", "a", "b", "c", "a"}));
  EXPECT_EQ(ai->GetActionIndex(), 1);
}

TEST_F(AILoopTest, ASingleActionRunsAgainOnTheNextStepWithTheIndexAtZero) {
  EntityBase* m = MakeEntity(3001);
  ScriptAI* ai = Script(m, [](ScriptAI& a) { Tagged(a, "x"); });
  Steps(3);
  EXPECT_EQ(Count("x"), 3);
  EXPECT_EQ(ai->GetActionIndex(), 0);
}

TEST_F(AILoopTest, StartDelayDependsOnHowTheEntityCame) {
  struct Case {
    bool call, divide;
    float delay;
  } cases[] = {{false, false, 0.01f}, {true, false, 0.3f}, {false, true, 0.3f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay);
    Record().clear();
    EntityBase* m = MakeEntity(3001);
    m->bCall = c.call;
    m->bDivide = c.divide;
    const float start = Updater::AliveTime();
    // Each case gets its own tag (go00, go10, go01), as the AIs of earlier cases are still running
    // and recording.
    const std::string tag = "go" + std::to_string(c.call) + std::to_string(c.divide);
    Script(m, [tag](ScriptAI& a) { Tagged(a, tag); });
    float first = -1;
    // The bound of 60 frames is one second, over three times the longest delay. If nothing runs,
    // first stays -1 and the lower check fails.
    for (int i = 0; i < 60 && first < 0; ++i) {
      Steps(1);
      if (Count(tag) > 0) first = Updater::AliveTime() - start;
    }
    EXPECT_GE(first, c.delay);
    // The clock moves in whole frames, so the action may come up to one frame (about 0.017 s)
    // after the delay.
    EXPECT_LT(first, c.delay + 0.02f);
  }
}

TEST_F(AILoopTest, AStunnedMonsterKeepsItsActionAndGoesOnAfterwards) {
  EntityBase* m = MakeEntity(3001);
  ScriptAI* ai = Script(m, [](ScriptAI& a) {
    a.AddAction(a.GetActionWait("w", 0.5f));
    Tagged(a, "after");
  });
  Steps(3);
  m->m_EntityData->DizzyCount = 1;
  // One second of stun outlasts the 0.5 s wait, yet the index must stay at 0.
  Steps(60);
  EXPECT_EQ(ai->GetActionIndex(), 0);
  EXPECT_EQ(Count("after"), 0);
  m->m_EntityData->DizzyCount = 0;
  // The wait's time ran on during the stun, so it is already over: one step ends it and the next
  // runs the action after it. Had its clock stopped, some 0.45 s would remain.
  Steps(2);
  EXPECT_EQ(Count("after"), 1);
}

TEST_F(AILoopTest, AnEmptyListIdlesAndStopsTheCrowdAgentEveryStep) {
  EntityBase* m = MakeEntity(3001);
  engine::CrowdSimulator& crowd = RVOManager::Instance()->GetSimulator();
  m->rvoAgentId = crowd.AddAgent({0, 0});
  crowd.SetAgentMaxSpeed(m->rvoAgentId, 3);
  m->IsAgentMoveEnable = true;
  Script(m, [](ScriptAI&) {});
  for (int i = 0; i < 3; ++i) {
    // The speed is raised again before each step; otherwise a single stop in the first step would
    // satisfy all three checks.
    crowd.SetAgentMaxSpeed(m->rvoAgentId, 3);
    Steps(1);
    EXPECT_FLOAT_EQ(crowd.GetAgentMaxSpeed(m->rvoAgentId), 0) << i;
  }
  EXPECT_FALSE(m->IsAgentMoveEnable);
}

TEST_F(AILoopTest, ARerandomisedListIsRebuiltAfterEveryLap) {
  EntityBase* m = MakeEntity(3001);
  // The flag is set in the prepare function, which runs before Init, so it is in place when the
  // list is first built.
  ScriptAI* ai = Start<ScriptAI>(m, [](ScriptAI& a) {
    a.bReRandom = true;
    a.build = [](ScriptAI& s) { Tagged(s, "lap" + std::to_string(s.builds)); };
  });
  ASSERT_EQ(ai->GetActionList().size(), 2u);
  // A lap takes two steps, the tag and the appended "rerandom" action, so six steps make three
  // laps. With the first build that gives four builds, the last list not yet run.
  Steps(6);
  EXPECT_EQ(Record(), (std::vector<std::string>{"lap1", "lap2", "lap3"}));
  EXPECT_EQ(ai->builds, 4);
  // Still two entries: a rebuild replaces the old list rather than adding to it.
  ASSERT_EQ(ai->GetActionList().size(), 2u);
  EXPECT_EQ(ai->GetActionList().back()->name, "rerandom");
}

TEST_F(AILoopTest, NothingHappensWhileStealthyOrWithoutALiveActiveEntity) {
  EntityBase* m = MakeEntity(3001);
  Script(m, [](ScriptAI& a) { Tagged(a, "t"); });
  // Each obstacle is lifted before the next is set, so stealth, the inactive object and zero
  // health must each hold the AI alone. Stealth is a global flag and would stay on for later tests
  // if not cleared.
  GameLogic::Stealth = true;
  Steps(5);
  GameLogic::Stealth = false;
  m->gameObject()->SetActive(false);
  Steps(5);
  m->gameObject()->SetActive(true);
  m->m_EntityData->CurrentHP = 0;
  Steps(5);
  EXPECT_EQ(Count("t"), 0);
  m->m_EntityData->CurrentHP = 10;
  Steps(1);
  EXPECT_EQ(Count("t"), 1);
}

TEST_F(AILoopTest, LogicIntervalIsATenthOfASecondOnlyForPlainSurvivorSoldiers) {
  struct Case {
    bool survivor;
    EntityType type;
    bool animator;
    float interval;
  } cases[] = {{true, EntityType::Soldier, false, 0.1f},
               {true, EntityType::Soldier, true, 0.0f},
               {true, EntityType::Boss, false, 0.0f},
               {false, EntityType::Soldier, false, 0.0f}};
  for (const Case& c : cases) {
    roomfall::test::SetSurvivorRun(c.survivor);
    EntityBase* m = MakeEntity(3001, 0, 0, c.type);
    m->IsUseAnimatorInSurvivor = c.animator;
    // Never started: the interval is already settled by SetEntity, so the run kind and the
    // animator flag must be set before it.
    ScriptAI ai;
    ai.SetEntity(m);
    EXPECT_FLOAT_EQ(ai.logicUpdateTime, c.interval);
  }
}

TEST_F(AILoopTest, ASurvivorSoldierThinksEveryTenthOfASecond) {
  roomfall::test::SetSurvivorRun(true);
  EntityBase* m = MakeEntity(3001);
  Script(m, [](ScriptAI& a) { Tagged(a, "t"); });
  Steps(60);  // one second
  // An interval of 0.1 s allows ten runs in a second, and the start may cost one. Without the
  // interval there would be about sixty.
  EXPECT_GE(Count("t"), 9);
  EXPECT_LE(Count("t"), 10);
}

struct NamedAI : ScriptAI {};

TEST_F(AILoopTest, ClassIdIsTheLastFourDigitsOfTheTypeName) {
  struct Case {
    const char* name;
    int32_t id;
  } cases[] = {{"AI3001", 3001}, {"AISurvivor3056", 3056}, {"AI5005_1", 0}, {"AI5006_01", 0}, {"AIHero", 0}};
  for (const Case& c : cases) {
    NamedAI ai;
    ai.mTypeName = c.name;
    ai.SetEntity(MakeEntity(3001));
    ai.Init(false);
    EXPECT_EQ(ai.ClassID(), c.id) << c.name;
    // This AI lives on the stack and was not started through the fixture, so it is ended here.
    ai.DeInit();
  }
}

// Like TestWait it never ends by itself; only the AIMoveKind base tells the two apart for
// RemoveMove.
struct TestMove : ActionBasic::ActionBase, AIMoveKind {
  void OnInit() override {}
  void OnForceEnd() override { Record().push_back("move force-ended"); }
};
struct TestWait : ActionBasic::ActionBase {
  void OnInit() override {}
  void OnForceEnd() override { Record().push_back("wait force-ended"); }
};

TEST_F(AILoopTest, RemoveMoveEndsOnlyAMoveAndTearDownEndsWhateverRuns) {
  EntityBase* m = MakeEntity(3001);
  ScriptAI* ai = Script(m, [](ScriptAI& a) {
    a.AddAction(std::make_shared<TestWait>());
    a.AddAction(std::make_shared<TestMove>());
    a.deinit = [](ScriptAI&) { Record().push_back("OnAIDeInit"); };
  });
  Steps(3);
  ai->RemoveMove();
  EXPECT_TRUE(Record().empty());
  ai->RemoveCurrentAction();  // the wait ends; the move comes next
  // Removing the wait only makes way for the move; this step starts it, so that there is a running
  // move to remove.
  Steps(1);
  ai->RemoveMove();
  EXPECT_EQ(Record(), (std::vector<std::string>{"wait force-ended", "move force-ended"}));
  // The list has wrapped round, so the wait is running again when the AI is torn down. It is
  // force-ended before OnAIDeInit is called, and the list is emptied.
  Steps(1);
  Record().clear();
  ai->DeInit();
  EXPECT_EQ(Record(), (std::vector<std::string>{"wait force-ended", "OnAIDeInit"}));
  EXPECT_TRUE(ai->GetActionList().empty());
}

}  // namespace
}  // namespace aitest
