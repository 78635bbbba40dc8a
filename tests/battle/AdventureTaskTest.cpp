// The in-run adventure task: created from its id, counting forwarded hits,
// its finish test and its progress text, and the manager without a task.
#include <string>
#include <vector>

#include "battle/AdventureTaskMgr.h"
#include "battle/BattleFixture.h"

namespace {

using battletest::BattleTest;

TEST_F(BattleTest, TheHitTaskHoldsWhileFewerThanThreeHitsWereTaken) {
  AdventureTaskMgr mgr;
  EXPECT_EQ(mgr.GetShowTaskString(), "ID:-1 is error.");  // no task yet
  EXPECT_TRUE(mgr.IsTaskFinish());
  mgr.OnHitted(nullptr);  // nothing to forward to

  mgr.InitAdventureTask();
  ASSERT_NE(dynamic_cast<AdventureTask1001*>(mgr.mAdventureTask.get()), nullptr);
  EXPECT_EQ(mgr.mTaskID, 1001);
  std::vector<std::string> shown;
  mgr.SetUIUpdateEvent([&](const std::string& text) { shown.push_back(text); });
  EXPECT_EQ(mgr.GetShowTaskString(), "受击次数 : 0/3");
  struct Step {
    const char* text;
    bool finished;
  };
  for (const Step& s : {Step{"受击次数 : 1/3", true}, Step{"受击次数 : 2/3", true}, Step{"受击次数 : 3/3", false}}) {
    mgr.OnHitted(nullptr);
    EXPECT_EQ(mgr.GetShowTaskString(), s.text);
    EXPECT_EQ(mgr.IsTaskFinish(), s.finished) << s.text;
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"受击次数 : 1/3", "受击次数 : 2/3", "受击次数 : 3/3"}));
  EXPECT_EQ(AdventureTaskMgr::GetRandomTaskID(), 1001);
}

TEST_F(BattleTest, TheCritTaskIsDoneAtTwentyCrits) {
  auto task = AdventureTaskBase::CreateByName("AdventureTask1002");
  ASSERT_NE(task, nullptr);
  EXPECT_EQ(AdventureTaskBase::CreateByName("AdventureTask9"), nullptr);
  EXPECT_EQ(task->Event_OnHitted, nullptr);  // it counts crits only
  for (int i = 0; i < 19; ++i) task->Event_OnCrit(nullptr, 10);
  EXPECT_FALSE(task->IsTaskFinish());
  EXPECT_EQ(task->GetShowTaskString(), "暴击次数 : 19/20");
  task->Event_OnCrit(nullptr, 10);
  EXPECT_TRUE(task->IsTaskFinish());
}

}  // namespace
