// The activities window in the real game, in a window (under xvfb-run;
// skipped without a display): the battle page's activities button opens it,
// and a difficulty starts the survivor arena or the material vault. The
// last frames stay in the build folder (active_desktop_*.png).
#include <gtest/gtest.h>

#include <sys/wait.h>
#include "DesktopGameFixture.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/prefs/PlayerPrefs.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "save/stages/Stage.h"
#include "tables/TableSource.h"

namespace {

std::string ClickAt(int frame, float x, float y) { return DesktopGameFixture::ClickAt(frame, x, y); }
// The activities button, the page right of the centred one, the first
// difficulty. The pages stand in type order: the survivor arena first, then
// the material, gold and crystal dungeons, the gold cellar and the chest vault.
std::string Button(int frame) { return ClickAt(frame, -480, 60); }
std::string NextPage(int frame) { return ClickAt(frame, 360, 110); }
std::string FirstDifficulty(int frame) { return ClickAt(frame, -240, -200); }

using GameRun = DesktopGameFixture::GameRun;

class ActiveDesktop : public DesktopGameFixture {
 protected:
  ActiveDesktop() : DesktopGameFixture("active_desktop") {}
};

TEST_F(ActiveDesktop, TheSurvivorArenaStartsFromTheActivitiesWindow) {
  const GameRun run = Play(400, Button(60) + " " + FirstDifficulty(140), "survivor");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("ActiveID = 1101"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("[script] start chapter"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("[survivor] wave 1 of 26"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("[error] ErrName"), std::string::npos) << run.output;
  EXPECT_TRUE(std::filesystem::exists(shot_));
  WithSave([](LocalSave& save) {
    EXPECT_EQ(save.mStage->CurrentSource, 0);
    EXPECT_GE(save.mStage->CurrentStage, 2);
  });
}

TEST_F(ActiveDesktop, AMaterialVaultDifficultyStartsThatDungeon) {
  const GameRun run = Play(400, Button(60) + " " + NextPage(100) + " " + FirstDifficulty(180), "material");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("ActiveID = 1201"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("[script] start chapter"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("[error] ErrName"), std::string::npos) << run.output;
  EXPECT_TRUE(std::filesystem::exists(shot_));
  WithSave([](LocalSave& save) {
    EXPECT_EQ(save.mStage->CurrentSource, 8);
    EXPECT_EQ(save.mStage->CurrentDungeonDifficulty, 1);
  });
  // The game closed during the dungeon: at the next start the hub's battle
  // page plays the main chapter again.
  const GameRun back = Play(60, "", "back");
  ASSERT_EQ(back.exitCode, 0) << back.output;
  WithSave([](LocalSave& save) { EXPECT_EQ(save.mStage->CurrentSource, 0); });
}

}  // namespace
