// The wave panel of the chapter HUD in the running game: the scripts' HUD
// takes the rooms' and the survivor run's wave announcements and shows the
// wave count and the seconds to the next wave beside the level bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InGameFixture.h"
#include "platform/core/Log.h"

namespace {

class WavePanelInGameTest : public InGameFixture {
 protected:
  void SetUp() override {}
  void TearDown() override {
    if (listener_ != 0) engine::Log::RemoveListener(listener_);
    listener_ = 0;
    InGameFixture::TearDown();
  }
  // Plays `mode` until the scripts have shown the wave panel once; the lines
  // it read.
  std::vector<std::string> PanelLines(const std::string& mode, int maxFrames) {
    listener_ = engine::Log::AddListener([this](const std::string& text, const std::string&, engine::LogKind) {
      if (text.find("[script] wave panel ") != std::string::npos) lines_.push_back(text);
    });
    StartGame({"--mode", mode});
    StepUntil([this] { return !lines_.empty(); }, maxFrames);
    return lines_;
  }
  int listener_ = 0;
  std::vector<std::string> lines_;
};

TEST_F(WavePanelInGameTest, AWaveRoomShowsItsFirstOfThreeWaves) {
  const std::vector<std::string> lines = PanelLines("wave", 3000);
  ASSERT_FALSE(lines.empty()) << "the wave room's panel never showed";
  EXPECT_NE(lines.front().find("Wave:1/3"), std::string::npos) << lines.front();
  EXPECT_NE(lines.front().find("Next wave:"), std::string::npos) << lines.front();
}

TEST_F(WavePanelInGameTest, TheSurvivorArenaShowsItsFirstOfTwentySixWaves) {
  const std::vector<std::string> lines = PanelLines("survivor", 3000);
  ASSERT_FALSE(lines.empty()) << "the arena's panel never showed";
  EXPECT_NE(lines.front().find("Wave:1/26"), std::string::npos) << lines.front();
}

}  // namespace
