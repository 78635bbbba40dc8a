// The battle tutorial in the running game, as a new player meets it: a
// headless start at the hub, played by the pilot, skips the intro and taps
// Play; the run opens on the tutorial's sequencer, whose three rooms each
// carry a hint on their floor, and once the third hint is out the scripts
// record the tutorial as played and the chapter's own sequencer takes the run
// on into its rooms.
#include <gtest/gtest.h>

#include "InGameFixture.h"

#include <string>
#include <vector>

#include "battle/GameLogic.h"
#include "battle/GuideManager.h"
#include "battle/HoldManager.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomGenerateBase.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/core/GameObject.h"
#include "screens/guide/GuideArrowCtrl.h"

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

}  // namespace
