// The challenges window in the real game, in a window (under xvfb-run;
// skipped without a display): the battle page's challenges button opens it
// on the first challenge, and its start button runs that challenge. The
// last frames stay in the build folder (challenge_desktop_*.png).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "DesktopGameFixture.h"
#include "save/LocalSave.h"
#include "save/stages/Stage.h"

namespace {

std::string ChallengeDesktopTestClickAt(int frame, float x, float y) {
  return DesktopGameFixture::ClickAt(frame, x, y);
}
std::string ChallengesButton(int frame) { return ChallengeDesktopTestClickAt(frame, 480, -160); }
std::string StartButton(int frame) { return ChallengeDesktopTestClickAt(frame, 0, -162); }
using GameRun = DesktopGameFixture::GameRun;

// The colour of a screenshot at a design point (from the screen's centre,
// y up), as ChallengeDesktopTestClickAt places it; black when the file cannot be read.
std::array<int, 3> PixelAt(const std::filesystem::path& shot, float x, float y) {
  std::array<int, 3> rgb{0, 0, 0};
  SDL_Surface* loaded = IMG_Load(shot.string().c_str());
  if (loaded == nullptr) return rgb;
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (image == nullptr) return rgb;
  constexpr float kUi = 1280.0f / 1334.0f;
  const int px = static_cast<int>(std::lround(640 + x * kUi));
  const int py = image->h - 1 - static_cast<int>(std::lround(360 + y * kUi));
  if (px >= 0 && py >= 0 && px < image->w && py < image->h) {
    const Uint32 pixel = *reinterpret_cast<Uint32*>(static_cast<Uint8*>(image->pixels) + py * image->pitch + px * 4);
    Uint8 r, g, b;
    SDL_GetRGB(pixel, image->format, &r, &g, &b);
    rgb = {r, g, b};
  }
  SDL_FreeSurface(image);
  return rgb;
}

// The start button's green.
bool Green(const std::array<int, 3>& c) { return c[1] > 150 && c[0] < 110 && c[2] < 120; }

class ChallengeDesktop : public DesktopGameFixture {
 protected:
  ChallengeDesktop() : DesktopGameFixture("challenge_desktop") {}
};

TEST_F(ChallengeDesktop, TheChallengesButtonOpensTheLadderAndStartRunsTheFirstChallenge) {
  const GameRun open = Play(120, ChallengesButton(60), "window");
  ASSERT_EQ(open.exitCode, 0) << open.output;
  EXPECT_EQ(open.output.find("the hub has no challenges button"), std::string::npos) << open.output;
  EXPECT_EQ(open.output.find("ChallengeUICtrl"), std::string::npos) << open.output;
  EXPECT_TRUE(std::filesystem::exists(shot_));
  // The card with its start button stands over the hub.
  EXPECT_TRUE(Green(PixelAt(shot_, 0, -162)));

  const GameRun run = Play(400, ChallengesButton(60) + " " + StartButton(120), "run");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("[script] start challenge"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("run hero: attack"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("[error] ErrName"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("the battle window did not open"), std::string::npos) << run.output;
  EXPECT_TRUE(std::filesystem::exists(shot_));
  // The window has gone: the run's room fills the screen.
  EXPECT_FALSE(Green(PixelAt(shot_, 0, -162)));
  // A challenge is no main chapter: the saved chapter choice stays.
  WithSave([](LocalSave& save) { EXPECT_EQ(save.mStage->CurrentSource, 0); });
}

}  // namespace
