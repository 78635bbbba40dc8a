// A first start in the real game, in a window (under xvfb-run; skipped
// without a display): the intro plays over the hub, and once it has ended
// the tutorial pointer darkens all but the start button, which starts the
// first chapter; the next start goes straight to the hub. The last frames
// stay in the build folder (first_start_*.png).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "DesktopGameFixture.h"
#include "battle/GuideManager.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

using GameRun = DesktopGameFixture::GameRun;
using Rgb = std::array<int, 3>;

// The colour of a screenshot at a design point, as ClickAt places it.
Rgb FirstStartPixelAt(const std::filesystem::path& shot, float x, float y) {
  Rgb rgb{0, 0, 0};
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

class FirstStartDesktop : public DesktopGameFixture {
 protected:
  FirstStartDesktop() : DesktopGameFixture("first_start") {}
  void SetUp() override {
    DesktopGameFixture::SetUp();
    if (IsSkipped()) return;
    // A player who has never played.
    PlayerPrefsEncrypt::DeleteKey("udkey_guide");
    PlayerPrefsEncrypt::Save();
  }
  // A tap on the screen reveals skip; the key script's pointer jumps, so its
  // first click on the new button only brings the pointer over it.
  static std::string SkipIntro() {
    return ClickAt(100, 0, 0) + " " + ClickAt(200, 507, 290) + " " + ClickAt(230, 507, 290);
  }
};

TEST_F(FirstStartDesktop, TheIntroPlaysThenThePointerLeadsToTheFirstChapter) {
  const GameRun intro = Play(90, "", "intro");
  ASSERT_EQ(intro.exitCode, 0) << intro.output;
  EXPECT_NE(intro.output.find("[script] first start"), std::string::npos) << intro.output;
  EXPECT_NE(intro.output.find("CutSceneCtrl: scene 1 of 5 plays"), std::string::npos) << intro.output;

  const GameRun pointer = Play(300, SkipIntro(), "pointer");
  ASSERT_EQ(pointer.exitCode, 0) << pointer.output;
  EXPECT_NE(pointer.output.find("CutSceneCtrl: the intro ends at scene 1"), std::string::npos) << pointer.output;
  EXPECT_EQ(pointer.output.find("the tutorial pointer found no start button"), std::string::npos) << pointer.output;
  // The start button keeps its colour in the hole; the activities button
  // beside it lies under the mask.
  const Rgb play = FirstStartPixelAt(shot_, 100, -170), activities = FirstStartPixelAt(shot_, -480, 60);
  EXPECT_GT(play[0], 180) << play[0] << "," << play[1] << "," << play[2];
  EXPECT_LT(activities[2], 120) << activities[0] << "," << activities[1] << "," << activities[2];
  // A tap beside the hole reaches nothing: the hub stays.
  const GameRun blocked = Play(360, SkipIntro() + " " + ClickAt(330, -480, 60), "blocked");
  ASSERT_EQ(blocked.exitCode, 0) << blocked.output;
  EXPECT_EQ(blocked.output.find("[script] start chapter"), std::string::npos) << blocked.output;
  EXPECT_GT(FirstStartPixelAt(shot_, 100, -170)[0], 180);

  const GameRun chapter = Play(500, SkipIntro() + " " + ClickAt(330, 0, -170), "chapter");
  ASSERT_EQ(chapter.exitCode, 0) << chapter.output;
  EXPECT_NE(chapter.output.find("[script] start chapter"), std::string::npos) << chapter.output;
  EXPECT_NE(chapter.output.find("[script] first start done"), std::string::npos) << chapter.output;
  EXPECT_EQ(chapter.output.find("[error] ErrName"), std::string::npos) << chapter.output;
  // The chapter's room, with no mask over it.
  const Rgb room = FirstStartPixelAt(shot_, 100, -170);
  EXPECT_LT(room[0], 180) << room[0] << "," << room[1] << "," << room[2];

  // A returning player goes straight to the hub.
  const GameRun again = Play(90, "", "again");
  ASSERT_EQ(again.exitCode, 0) << again.output;
  EXPECT_EQ(again.output.find("first start"), std::string::npos) << again.output;
  EXPECT_EQ(again.output.find("CutSceneCtrl"), std::string::npos) << again.output;
}

// The first run from the hub, played by the auto-pilot: the battle tutorial's
// three rooms, each with its hint on the floor and its line, then the
// chapter's own rooms; no hub tutorial is drawn over the battle. Home leads
// back to a live hub with the tutorials done, and the next Play goes
// straight to the chapter.
class FirstRunDesktop : public DesktopGameFixture {
 protected:
  FirstRunDesktop() : DesktopGameFixture("first_run", "--autopilot") {}
  void SetUp() override {
    DesktopGameFixture::SetUp();
    if (IsSkipped()) return;
    NewPlayer();
  }
  // A player who has never played, on an empty data folder.
  void NewPlayer() {
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    engine::PlayerPrefs::SetFile(data_ / "prefs.json");
    PlayerPrefsEncrypt::DeleteKey("udkey_guide");
    PlayerPrefsEncrypt::Save();
  }
  // The intro skipped, then Play under the pointer.
  static std::string ToTheFirstRun() {
    return ClickAt(100, 0, 0) + " " + ClickAt(200, 507, 290) + " " + ClickAt(230, 507, 290) + " " +
           ClickAt(330, 0, -170);
  }
  // Pause, Home and its question's OK, from frame `at` on.
  static std::string Home(int at) {
    return std::to_string(at) + ":Escape+ " + std::to_string(at + 2) + ":Escape- " + ClickAt(at + 40, -140, -260) +
           " " + ClickAt(at + 70, 140, -130);
  }
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
  // The tutorials the scripts have recorded as done, read from the data folder.
  bool Finished(int32_t guide) {
    engine::PlayerPrefs::SetFile(data_ / "prefs.json");
    return GuideManager::IsGuideFinished(guide);
  }
};

TEST_F(FirstRunDesktop, TheFirstRunPlaysTheBattleTutorialAndHomeComesBackToTheHubWithItDone) {
  const GameRun run = Play(1500, ToTheFirstRun(), "tutorial");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Count(run.output, "[script] battle tutorial\n"), 1) << run.output;
  for (const char* step : {"step 1", "step 2", "step 3"})
    EXPECT_EQ(Count(run.output, std::string("[script] battle tutorial ") + step + "\n"), 1) << run.output;
  EXPECT_EQ(Count(run.output, "[script] battle tutorial done"), 1) << run.output;
  EXPECT_EQ(run.output.find("no hint template"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("[error] ErrName"), std::string::npos) << run.output;
  // The shop tab's guide (the hub's own) is not drawn over the room: over
  // the shop tab's place no part of its yellow frame and hand shows.
  int yellow = 0;
  for (float x = -380; x <= -220; x += 3)
    for (float y = -380; y <= -200; y += 3) {
      const Rgb c = FirstStartPixelAt(shot_, x, y);
      if (c[0] > 200 && c[1] > 160 && c[2] < 90) ++yellow;
    }
  EXPECT_EQ(yellow, 0);

  NewPlayer();
  const GameRun home = Play(2700, ToTheFirstRun() + " " + Home(2300), "home");
  ASSERT_EQ(home.exitCode, 0) << home.output;
  EXPECT_EQ(Count(home.output, "[script] battle tutorial done"), 1) << home.output;
  EXPECT_EQ(Count(home.output, "[script] Main: ready"), 2) << home.output;
  // The hub, live: its start button in its own colour.
  const Rgb play = FirstStartPixelAt(shot_, 100, -170);
  EXPECT_GT(play[0], 180) << play[0] << "," << play[1] << "," << play[2];
  EXPECT_TRUE(Finished(1));
  EXPECT_TRUE(Finished(kFirstStartGuide));

  // The next Play goes straight to the chapter: no intro, no tutorial.
  const GameRun again = Play(400, ClickAt(60, 0, -170), "again");
  ASSERT_EQ(again.exitCode, 0) << again.output;
  EXPECT_EQ(Count(again.output, "[script] start chapter"), 1) << again.output;
  EXPECT_EQ(again.output.find("battle tutorial"), std::string::npos) << again.output;
  EXPECT_EQ(again.output.find("CutSceneCtrl"), std::string::npos) << again.output;
}

}  // namespace
