// The run's share of the content's tasks, counted by the hero when an
// auto-pilot run of chapter 1 ends: every kill for the newcomer kill task,
// the rooms reached for the pass room task, and the cleared chapter for the
// growth task, each once however often the hero touches the last door.
#include <gtest/gtest.h>

#include "InGameFixture.h"

#include <algorithm>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameModeBase.h"
#include "save/LocalSave.h"

namespace {

class RunTasksInGameTest : public InGameFixture {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartGame()); }
};

TEST_F(RunTasksInGameTest, TheEndOfARunCountsItsKillsRoomsAndClearedChapterOnce) {
  // The counters are registered with 0 when the run is set up.
  ASSERT_TRUE(StepUntil([] { return GameLogic::dic_Task.count(1002) != 0; }, 600));
  EXPECT_EQ(GameLogic::dic_Task.at(2), 0);
  EXPECT_EQ(GameLogic::dic_Task.at(2002), 0);
  // The run plays to its end.
  int32_t kills = 0, room = 0, last = 0;
  ASSERT_TRUE(StepUntil(
      [&] {
        if (LocalSave::HasInstance()) room = std::max(room, LocalSave::Instance().BattleIn_GetRoomID());
        if (auto* mode = GameLogic::BattleData().ModeData()) last = mode->GetMaxLayer();
        kills = static_cast<int32_t>(GameLogic::var_entitylist.size());
        return GameLogic::dic_Task.at(1002) != 0;
      },
      36000));
  // Later frames (the hero still on the door) count nothing more.
  Step(60);
  ASSERT_GT(kills, 0);
  ASSERT_GE(room, last) << "the auto-pilot clears chapter 1";
  EXPECT_EQ(GameLogic::dic_Task.at(1002), kills);
  EXPECT_EQ(GameLogic::dic_Task.at(2), room);
  EXPECT_EQ(GameLogic::dic_Task.at(2002), 1);
  EXPECT_EQ(GameLogic::dic_Task.at(1), 0) << "the tasks of other kinds count nothing here";
}

}  // namespace
