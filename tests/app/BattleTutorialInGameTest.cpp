// The battle tutorial in the running game, as a new player meets it: a
// headless start at the hub, played by the pilot, skips the intro and taps
// Play; the run opens on the tutorial's sequencer, whose three rooms each
// carry a hint on their floor, and once the third hint is out the scripts
// record the tutorial as played and the chapter's own sequencer takes the run
// on into its rooms.
#include <gtest/gtest.h>

#include "InGameFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "battle/GameLogic.h"
#include "battle/GuideManager.h"
#include "battle/HoldManager.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomGenerateBase.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/startup/LuaClient.h"
#include "platform/core/GameObject.h"
#include "platform/script/LuaState.h"
#include "screens/guide/GuideArrowCtrl.h"
#include "ui/mvc/Facade.h"
#include "ui/window/WindowMediator.h"

namespace {

class BattleTutorialInGameTest : public InGameFixture {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartGame({"--start", "hub"})); }
  static RoomGenerateBase* Sequencer() {
    ReleaseManager* release = GameLogic::Release();
    ReleaseModeManager* mode = release != nullptr ? release->ModeIfAny() : nullptr;
    return mode != nullptr ? mode->RoomGenerate() : nullptr;
  }
  static std::string SequencerName() {
    RoomGenerateBase* s = Sequencer();
    return s != nullptr ? s->ClassName() : "";
  }
};

TEST_F(BattleTutorialInGameTest, AFirstRunFromTheHubPlaysTheTutorialRoomsThenTheChapters) {
  ASSERT_TRUE(StepUntil([] { return Sequencer() != nullptr; }, 60 * 60)) << "no run started from the hub";
  EXPECT_EQ(SequencerName(), "RoomGenerateLevelGuide");
  // Each tutorial room's hint lies on its floor with its arrow.
  std::vector<std::string> hints;
  GuideManager& guide = HoldManager::Guide();
  ASSERT_TRUE(StepUntil(
      [&] {
        engine::GameObject* hint = guide.currentobj.Get();
        if (hint != nullptr && (hints.empty() || hints.back() != hint->name())) {
          hints.push_back(hint->name());
          EXPECT_NE(hint->GetComponent<GuideArrowCtrl>(), nullptr) << hint->name();
        }
        return SequencerName() == "RoomGenerateLevel";
      },
      60 * 180))
      << "the chapter's sequencer did not take over";
  ASSERT_EQ(hints.size(), 3u);
  for (size_t i = 0; i < hints.size(); ++i) EXPECT_EQ(hints[i].rfind("Guide" + std::to_string(i + 1), 0), 0u);
  EXPECT_FALSE(guide.GetNeedGuide());
  EXPECT_TRUE(GuideManager::IsGuideFinished(1));
  EXPECT_EQ(Problems("no hint template"), 0);
  EXPECT_EQ(Problems("Level_M_0_990"), 0);
}

TEST_F(BattleTutorialInGameTest, APointerStepNamingAMissingWindowOrControlIsToldOnceAndSkipped) {
  ASSERT_TRUE(StepUntil([] {
    auto hub = std::dynamic_pointer_cast<WindowMediator>(Facade::Instance()->RetrieveMediator("MainModuleMediator"));
    return hub != nullptr && hub->Panel() != nullptr;
  })) << "the hub did not open";
  engine::LuaState* lua = LuaClient::GetMainState();
  ASSERT_NE(lua, nullptr);
  for (int i = 0; i < 2; ++i) {
    auto missingWindow = lua->DoString("assert(not GuidePointer.PointAt('NoSuchMediator', 'Button_Start'))");
    ASSERT_TRUE(missingWindow.ok()) << missingWindow.error;
    auto missingControl = lua->DoString("assert(not GuidePointer.PointAt('MainModuleMediator', 'NoSuchButton'))");
    ASSERT_TRUE(missingControl.ok()) << missingControl.error;
  }
  EXPECT_EQ(Problems("no open window NoSuchMediator"), 1);
  EXPECT_EQ(Problems("has no control NoSuchButton"), 1);
  // The game goes on: the pilot's Play still starts the tutorial's run.
  ASSERT_TRUE(StepUntil([] { return Sequencer() != nullptr; }, 60 * 60));
  EXPECT_EQ(SequencerName(), "RoomGenerateLevelGuide");
}

}  // namespace
