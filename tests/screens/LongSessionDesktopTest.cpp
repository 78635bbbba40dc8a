// An evening of play in the real game, in a window (under xvfb-run): one data
// folder, fresh at the start, kept through a sitting per run. The first
// sitting is a new player's (intro, pointer, first run, Home); each later one
// starts a run of a chapter or a mode from the hub by clicks, leaves it by
// one of the ways out (its end, the hero's death, Pause-Home-OK) and then taps
// every side button of the hub and closes its window. After each return: the
// hub came back, every button opened its window, the chapter card shows the
// player's chapter, the keys are within their cap, and no warning or error
// was logged. It takes minutes, so it runs alone (`ctest -L session`); the
// hub after each sitting stays in the build folder (long_session_*.png).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "DesktopGameFixture.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

using GameRun = DesktopGameFixture::GameRun;

std::array<int, 3> SessionPixelAt(const std::filesystem::path& shot, float x, float y) {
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

int SessionCount(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The lines logged as warnings or errors, but for the one a display without
// a sound card brings (the game then plays silently).
std::vector<std::string> Complaints(const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("[warning]", 0) != 0 && line.rfind("[error]", 0) != 0) continue;
    if (line.find("Audio: cannot open the mixer") != std::string::npos) continue;
    lines.push_back(line);
  }
  return lines;
}

class LongSession : public DesktopGameFixture {
 protected:
  LongSession() : DesktopGameFixture("long_session") {}

  void SetUp() override {
    if (std::getenv("ROOMFALL_LONG_SESSION") == nullptr) GTEST_SKIP() << "runs alone: ctest -L session";
    DesktopGameFixture::SetUp();
    if (IsSkipped()) return;
    // A player who has never played.
    PlayerPrefsEncrypt::DeleteKey("udkey_guide");
    PlayerPrefsEncrypt::Save();
  }

  enum class Out { End, Death, Home };
  struct Sitting {
    std::string name;
    std::string args;   // the mode's options after --start hub
    std::string start;  // the taps that start the run from the hub
    Out out = Out::End;
    int homeAt = 400;  // Pause-Home-OK from this frame on
    int chapter = 1;   // the chapter the hub's card shows after it
  };

  static std::string Play() { return ClickAt(60, 0, -170); }
  static std::string Activity(int pages) {
    std::string keys = ClickAt(60, -480, 60);
    for (int i = 0; i < pages; ++i) keys += " " + ClickAt(100 + 40 * i, 360, 110);
    return keys + " " + ClickAt(100 + 40 * pages + 40, -240, -200);
  }
  static std::string Challenge() { return ClickAt(60, 480, -160) + " " + ClickAt(120, 0, -162); }
  // Pause, Home and its question's OK, from frame `at` on.
  static std::string Home(int at) {
    return std::to_string(at) + ":Escape+ " + std::to_string(at + 2) + ":Escape- " + ClickAt(at + 40, -140, -260) +
           " " + ClickAt(at + 70, 140, -130);
  }
  // Every side button of the hub, each window closed by its own close
  // button, from frame `at` on.
  static std::string HubButtons(int at) {
    struct Button {
      float x, y, closeX, closeY;
    };
    const Button buttons[] = {{-480, 60, 600, 265},    // activities
                              {-480, -50, 600, 265},   // achievements
                              {-480, -160, 600, 265},  // cards
                              {480, -170, 560, 255},   // challenges
                              {480, -80, 420, 290}};   // mail
    std::string keys;
    for (const Button& b : buttons) {
      // The key script's pointer jumps: a first click brings it over the
      // button, as a hand would hover before it taps. The tap waits out the
      // half second a window's entry may hold the input for (the challenges
      // window right after a win).
      keys += ClickAt(at, b.x, b.y) + " " + ClickAt(at + 50, b.closeX, b.closeY) + " " +
              ClickAt(at + 52, b.closeX, b.closeY) + " ";
      at += 80;
    }
    return keys;
  }
  static constexpr int kHubTour = 5 * 80;
  int lastKeys_ = -1;

  // The last number the currency bar logged for the keys and their cap.
  static bool LastKeys(const std::string& output, int& keys, int& cap) {
    static const std::regex line("CurrencyUICtrl: keys (-?[0-9]+)/([0-9]+)");
    bool found = false;
    for (std::sregex_iterator it(output.begin(), output.end(), line), end; it != end; ++it) {
      keys = std::stoi((*it)[1]);
      cap = std::stoi((*it)[2]);
      found = true;
    }
    return found;
  }
  static int LastShownChapter(const std::string& output) {
    static const std::regex line("hub: chapter ([0-9]+) shown");
    int chapter = -1;
    for (std::sregex_iterator it(output.begin(), output.end(), line), end; it != end; ++it)
      chapter = std::stoi((*it)[1]);
    return chapter;
  }

  // The checks of a hub the player has come back to, after the tour of its
  // buttons.
  void CheckTheHub(const GameRun& run, const std::string& name, int chapter = 1) {
    SCOPED_TRACE(name);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(SessionCount(run.output, "[script] Main: ready"), 2) << run.output;
    // The hub the run came back to (a run started from the activities
    // window opened that window once before).
    const std::string back = run.output.substr(std::min(run.output.rfind("[script] Main: ready"), run.output.size()));
    for (const char* button : {"activities", "achievements", "cards", "challenges", "mail"})
      EXPECT_EQ(SessionCount(back, std::string("[script] the hub's ") + button + " window opened"), 1) << button << "\n"
                                                                                                       << run.output;
    int keys = 0, cap = 0;
    ASSERT_TRUE(LastKeys(run.output, keys, cap)) << run.output;
    // A new player starts with twice the cap; above the cap nothing adds a
    // key (a chapter's start costs one; an activity of its own rooms or a
    // challenge none).
    EXPECT_GE(keys, 0);
    EXPECT_LE(keys, 2 * cap);
    if (keys > cap && lastKeys_ >= 0) {
      EXPECT_LE(keys, lastKeys_);
    }
    lastKeys_ = keys;
    // This player clears no chapter: the card keeps showing the one chosen
    // (the first, until --mode wave chooses the wave halls), and no chapter
    // is announced as opened.
    EXPECT_EQ(LastShownChapter(run.output), chapter) << run.output;
    EXPECT_EQ(run.output.find(" unlocked\n"), std::string::npos) << run.output;
    for (const std::string& line : Complaints(run.output)) ADD_FAILURE() << line;
    // The hub is up with every window closed: its start button in its own
    // colour.
    const std::array<int, 3> start = SessionPixelAt(shot_, 100, -170);
    EXPECT_GT(start[0], 180) << start[0] << "," << start[1] << "," << start[2];
  }

  // One sitting: the run started from the hub, left by its way out, then the
  // hub's buttons.
  GameRun Sit(const Sitting& s) {
    const char* screen = s.out == Out::End ? "GameOver" : s.out == Out::Death ? "HeroDeath" : "none";
    std::string keys = s.start;
    int back = 0;
    switch (s.out) {
      case Out::End:  // the end two seconds in; its result's button
        keys += " " + ClickAt(560, 0, -144);
        back = 900;
        break;
      case Out::Death:  // the hero falls two seconds in (chapter 1 offers no revive); the result's button
        keys += " " + ClickAt(560, 0, -144);
        back = 900;
        break;
      case Out::Home:
        keys += " " + Home(s.homeAt);
        back = s.homeAt + 500;
        break;
    }
    keys += " " + HubButtons(back);
    return DesktopGameFixture::Play(back + kHubTour + 60, keys, s.name, s.args + " --test-screen " + screen);
  }
};

TEST_F(LongSession, EveryChapterAndModeFromTheHubLeavesItWhole) {
  // A new player: the intro skipped, Play under the pointer, the first run
  // with its tutorial (the auto-pilot walks), Home; then the hub's buttons.
  {
    const std::string keys = ClickAt(100, 0, 0) + " " + ClickAt(200, 507, 290) + " " + ClickAt(230, 507, 290) + " " +
                             ClickAt(330, 0, -170) + " " + Home(2300) + " " + HubButtons(2800);
    const GameRun first = DesktopGameFixture::Play(2800 + kHubTour + 60, keys, "first", "--autopilot");
    CheckTheHub(first, "first");
  }
  // The activities window's pages: the survivor arena, the material, gold
  // and crystal dungeons, the gold cellar and the chest vault. The wave and
  // parkour modes have no door of their own on the hub: --mode makes them
  // the source the hub's Play plays, so they come last.
  const std::vector<Sitting> sittings = {
      {"chapter_end", "", Play(), Out::End},
      {"chapter_death", "", Play(), Out::Death},
      {"chapter_home", "", Play(), Out::Home},
      {"survivor_end", "", Activity(0), Out::End},
      {"survivor_home", "", Activity(0), Out::Home, 600},
      {"material_end", "", Activity(1), Out::End},
      {"gold_end", "", Activity(2), Out::End},
      // The gold dungeon opens on a skill choice: the player takes the
      // middle reel's skill before pausing.
      {"gold_home", "", Activity(2) + " " + ClickAt(520, 0, 0), Out::Home, 700},
      {"crystal_end", "", Activity(3), Out::End},
      {"crystal_home", "", Activity(3), Out::Home, 600},
      {"cellar_end", "", Activity(4), Out::End},
      {"chest_end", "", Activity(5), Out::End},
      // A challenge comes back to the hub; its win gives the challenge's
      // gold, and the challenges window then opens on its entry.
      {"challenge_end", "", Challenge(), Out::End},
      {"after_the_side_modes", "", Play(), Out::Home},
      {"wave_end", "--mode wave", Play(), Out::End, 400, 4},
      {"parkour_end", "--mode parkour", Play(), Out::End, 400, 4},
  };

  for (const Sitting& s : sittings) {
    const GameRun run = Sit(s);
    CheckTheHub(run, s.name, s.chapter);
  }
}

}  // namespace
