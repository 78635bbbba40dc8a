// Every kind of run in the real game, in a window (under xvfb-run; skipped
// without a display), started from the hub as a player starts it: Play for
// the chapters and the side modes of the battle source (--mode sets the
// source the hub's Play then plays), the activities window for the game
// modes of the activities, the challenges window for each challenge's game
// mode. The test screen ends each run two seconds in with its game over;
// the result's button (or, after a match, a tap) leads back to the hub,
// which is live again, and the run is torn down on the way. The last frames
// stay in the build folder (modes_back_*.png).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "DesktopGameFixture.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/prefs/PlayerPrefs.h"
#include "save/LocalSave.h"
#include "save/LocalSaveParts.h"
#include "save/stages/Stage.h"

namespace {

using GameRun = DesktopGameFixture::GameRun;

std::array<int, 3> ModesBackPixelAt(const std::filesystem::path& shot, float x, float y) {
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

int ModesBackCount(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class ModesBackToHubDesktop : public DesktopGameFixture {
 protected:
  ModesBackToHubDesktop() : DesktopGameFixture("modes_back") {}

  struct Case {
    std::string name;
    std::string args;       // after --start hub
    std::string start;      // the taps that start the run from the hub
    int32_t challenge = 0;  // the ladder's current challenge, when one is started
    bool match = false;     // a match ends on its own result panel, closed by a tap
    std::string sign;       // a line the run of this mode prints, when it has one
  };

  // A fresh player (the first start done) for each run.
  void Fresh(int32_t challenge) {
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    engine::PlayerPrefs::SetFile(data_ / "prefs.json");
    GuideManager::SetGuideFinished(kFirstStartGuide);
    GuideManager::SetGuideFinished(kBattleGuide);
    PlayerPrefsEncrypt::SetString("TestBattleScreen", "GameOver");
    PlayerPrefsEncrypt::Save();
    if (challenge != 0)
      WithSave([challenge](LocalSave& save) {
        save.mChallengeData->ChallengeID = challenge;
        save.mChallengeData->Refresh();
      });
  }

  static std::string Play(int frame) { return ClickAt(frame, 0, -170); }
  static std::string Activity(int pages) {
    std::string keys = ClickAt(60, -480, 60);
    for (int i = 0; i < pages; ++i) keys += " " + ClickAt(100 + 40 * i, 360, 110);
    return keys + " " + ClickAt(100 + 40 * pages + 40, -240, -200);
  }
  static std::string Challenge() { return ClickAt(60, 480, -160) + " " + ClickAt(120, 0, -162); }

  // Plays each case from the hub to its game over and back.
  void BackToTheHub(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      Fresh(c.challenge);
      // The game over comes two seconds into the battle; its button (or a tap
      // on a match's result) goes back, then the hub stands again.
      // (The match's taps fall where the hub, once back, has nothing to tap.)
      const std::string back =
          c.match ? ClickAt(560, 600, -330) + " " + ClickAt(620, 600, -330) : ClickAt(560, 0, -144);
      const GameRun run = DesktopGameFixture::Play(900, c.start + " " + back, c.name, c.args);
      ASSERT_EQ(run.exitCode, 0) << run.output;
      EXPECT_EQ(ModesBackCount(run.output, "TestScreen: GameOver"), 1) << run.output;
      if (!c.sign.empty()) {
        EXPECT_NE(run.output.find(c.sign), std::string::npos) << run.output;
      }
      EXPECT_EQ(ModesBackCount(run.output, "ReleaseManager: the run is torn down"), 1) << run.output;
      EXPECT_EQ(ModesBackCount(run.output, "[script] Main: ready"), 2) << run.output;
      EXPECT_EQ(run.output.find("[error] ErrName"), std::string::npos) << run.output;
      // The hub is up and live: its start button in its own colour.
      const std::array<int, 3> start = ModesBackPixelAt(shot_, 100, -170);
      EXPECT_GT(start[0], 180) << start[0] << "," << start[1] << "," << start[2];
      if (HasFailure()) break;
    }
  }
};

// The chapters and the side modes of the battle source, each started by Play.
TEST_F(ModesBackToHubDesktop, TheChaptersAndSideModesComeBackToALiveHubAndAreTornDown) {
  BackToTheHub({
      {"main", "", Play(60), 0, false, "[script] start chapter"},
      {"survivor", "--mode survivor", Play(60), 0, false, "[survivor] wave 1 of"},
      {"wave", "--mode wave", Play(60), 0, false, ""},
      {"gold", "--mode gold", Play(60), 0, false, ""},
      {"material", "--mode material", Play(60), 0, false, ""},
      {"crystal", "--mode crystal", Play(60), 0, false, "[crystal dungeon]"},
      {"parkour", "--mode parkour", Play(60), 0, false, "[parkour] ParkourRankData"},
  });
}

// The game modes of the activities window. Its pages: the survivor arena,
// the material, gold and crystal dungeons, the gold cellar (game mode 1010)
// and the chest vault (1020).
TEST_F(ModesBackToHubDesktop, TheActivitiesGameModesComeBackToALiveHubAndAreTornDown) {
  BackToTheHub({{"cellar", "", Activity(4), 0, false, "ActiveID = 1001"},
                {"chest", "", Activity(5), 0, false, "ActiveID = 1501"}});
}

// A challenge of each game mode the challenges run in.
TEST_F(ModesBackToHubDesktop, EachChallengesGameModeComesBackToALiveHubAndIsTornDown) {
  BackToTheHub({
      {"challenge_level", "", Challenge(), 2101, false, ""},
      {"challenge_bombs", "", Challenge(), 2107, false, ""},
      {"challenge_match", "", Challenge(), 2108, true, "[script] match opponent named"},
      {"challenge_101", "", Challenge(), 2109, false, ""},
      {"challenge_102", "", Challenge(), 2110, false, ""},
      {"challenge_103", "", Challenge(), 2111, false, ""},
      {"challenge_104", "", Challenge(), 2112, false, ""},
      {"challenge_fly", "", Challenge(), 2113, false, ""},
  });
}

}  // namespace
