// The desktop game played in a real window (under xvfb-run; skipped without a
// display): the real `roomfall` runs chapter 1 from a key script, and its
// last frame is checked by pixel - the room with the HUD and the stick after
// 30 s of play, the pause window that Escape or the HUD's pause button opens
// and Escape closes, the level bar and label after kills that give
// experience, the skill choice, game over and the revive prompt that a test
// preference brings up (set by --test-screen or in the preferences), with
// their buttons clicked, the colliders that F3 shows, and the hero demo's walk
// and floating numbers. The screenshots
// stay in the build folder (desktop_play_*.png).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/TestScreen.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

struct Rgb {
  float r, g, b;
};

// HUD and window colours of the content's panels.
constexpr Rgb kPauseButton{0.2f, 0.22f, 0.3f};
constexpr Rgb kGoldIcon{0.95f, 0.78f, 0.2f};
constexpr Rgb kStickKnob{0.95f, 0.78f, 0.3f};
constexpr Rgb kWindowPanel{0.16f, 0.18f, 0.24f};
constexpr Rgb kHeroRing{0.25f, 0.69f, 1.0f};
constexpr Rgb kReels[3] = {{0.85f, 0.35f, 0.3f}, {0.3f, 0.6f, 0.85f}, {0.45f, 0.8f, 0.4f}};
constexpr Rgb kExpFill{0.35f, 0.85f, 0.35f};
constexpr Rgb kBossFill{0.85f, 0.15f, 0.12f};
constexpr Rgb kPanelText{0.95f, 0.93f, 0.86f};
constexpr Rgb kSureButton{0.3f, 0.7f, 0.35f};
constexpr Rgb kRefuseButton{0.55f, 0.25f, 0.22f};
constexpr int kW = 1280, kH = 720;

struct GameRun {
  int exitCode = -1;
  std::string output;
};

GameRun RunGame(const std::string& args) {
  GameRun run;
  // The X client libraries keep allocations until exit: no leak check here.
  const std::string command = "ASAN_OPTIONS=detect_leaks=0 " + std::string(ROOMFALL_EXE) + " " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer{};
  for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) run.output.append(buffer.data(), n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// The last frame's pixels.
class Shot {
 public:
  explicit Shot(const std::filesystem::path& file) {
    if (SDL_Surface* loaded = IMG_Load(file.string().c_str())) {
      image_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Shot() {
    if (image_ != nullptr) SDL_FreeSurface(image_);
  }
  Shot(const Shot&) = delete;
  Shot& operator=(const Shot&) = delete;
  bool ok() const { return image_ != nullptr && image_->w == kW && image_->h == kH; }
  // Pixels of colour `c` (within `within` per channel) in the box of half
  // size `half` around (x, y), origin bottom left.
  int CountNear(int cx, int cy, int half, Rgb c, int within = 30) const {
    return CountIn(cx - half, cy - half, cx + half, cy + half, c, within);
  }
  // The same in the box [x0, x1) x [y0, y1).
  int CountIn(int x0, int y0, int x1, int y1, Rgb c, int within = 30) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const int row = image_->h - 1 - y;
        if (x < 0 || row < 0 || x >= image_->w || row >= image_->h) continue;
        const Uint32 p =
            *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(image_->pixels) + row * image_->pitch + x * 4);
        Uint8 r, g, b;
        SDL_GetRGB(p, image_->format, &r, &g, &b);
        auto close = [&](Uint8 v, float f) {
          return std::abs(static_cast<int>(v) - static_cast<int>(f * 255)) < within;
        };
        if (close(r, c.r) && close(g, c.g) && close(b, c.b)) ++n;
      }
    return n;
  }
  // Pixels whose green is more than `by` above the same pixel of `other`.
  int CountGreener(const Shot& other, int by) const {
    int n = 0;
    for (int row = 0; row < image_->h; ++row)
      for (int x = 0; x < image_->w; ++x)
        if (Green(x, row) - other.Green(x, row) > by) ++n;
    return n;
  }

 private:
  int Green(int x, int row) const {
    const Uint32 p =
        *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(image_->pixels) + row * image_->pitch + x * 4);
    Uint8 r, g, b;
    SDL_GetRGB(p, image_->format, &r, &g, &b);
    return g;
  }
  SDL_Surface* image_ = nullptr;
};

// How often `line` occurs in the output.
int Count(const std::string& output, const std::string& line) {
  int n = 0;
  for (size_t at = output.find(line); at != std::string::npos; at = output.find(line, at + 1)) ++n;
  return n;
}

class DesktopPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display (run under xvfb-run)";
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dataDir_ = std::filesystem::path(ROOMFALL_BINARY_DIR) / "desktop_play" / test->name();
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
  }
  // Asks the game to bring up `screen` through its test preference.
  void PreferScreen(const std::string& screen) {
    std::filesystem::create_directories(dataDir_ / "data");
    engine::PlayerPrefs::SetFile(dataDir_ / "data" / "prefs.json");
    PlayerPrefsEncrypt::SetString(app::TestScreen::kPreference, screen);
    ASSERT_TRUE(engine::PlayerPrefs::Save());
  }
  // Plays `frames` frames with the key script `keys`; the last frame goes to
  // desktop_play_<name>.png in the build folder.
  GameRun Play(int frames, const std::string& keys, const std::string& name, const std::string& more = "") {
    shot_ = std::filesystem::path(ROOMFALL_BINARY_DIR) / ("desktop_play_" + name + ".png");
    std::filesystem::remove(shot_);
    // Each run starts from no save (a run left in one would be offered for
    // resuming); the preferences stay.
    std::filesystem::create_directories(dataDir_ / "data");
    for (const auto& entry : std::filesystem::directory_iterator(dataDir_ / "data"))
      if (entry.path().filename() != "prefs.json") std::filesystem::remove_all(entry.path());
    return RunGame("--frames " + std::to_string(frames) + " --seed 1 --keys '" + keys + "' --screenshot " +
                   shot_.string() + " --content " + ROOMFALL_RUNTIME_CONTENT_DIR + " --data-dir " +
                   (dataDir_ / "data").string() + " --verbose " + (fixedStep_ ? "--fixed-step " : "") + more);
  }
  // The simulated seconds of the run's last line ("N frames, S s simulated").
  static double Seconds(const std::string& output) {
    const auto at = output.rfind(" frames, ");
    return at == std::string::npos ? -1 : std::atof(output.c_str() + at + 9);
  }
  static void ExpectHud(const Shot& shot) {
    // The pause button at the top right, the gold icon at the top left and
    // the stick's knob resting in the lower left.
    EXPECT_GT(shot.CountNear(kW - 40, kH - 40, 20, kPauseButton), 300);
    EXPECT_GT(shot.CountNear(33, kH - 45, 15, kGoldIcon), 500);
    EXPECT_GT(shot.CountNear(200, 180, 30, kStickKnob), 2000);
  }

  // The left of the hero's ring where it lands in the first room (the camera
  // may settle a few pixels either way).
  static int HeroRingAtLanding(const Shot& shot) { return shot.CountNear(275, 360, 25, kHeroRing, 20); }

  std::filesystem::path dataDir_, shot_;
  // Scripted runs step a fixed 1/60 s a frame, so that a loaded machine plays
  // them as an idle one does.
  bool fixedStep_ = true;
};

TEST_F(DesktopPlay, ThirtySecondsOfKeyPlayShowTheRoomWithTheHudAndTheStick) {
  // WASD and the arrows in turn, a few seconds each, on the wall clock.
  fixedStep_ = false;
  const GameRun run = Play(1800,
                           "60:D+ 300:D- 300:W+ 480:W- 480:S+ 720:S- 720:Right+ 960:Right- 960:Up+ 1140:Up- "
                           "1140:Down+ 1380:Down- 1380:A+ 1500:A- 1500:Left+ 1560:Left-",
                           "room");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // A window runs on the wall clock: at least the 30 s of its 1800 frames.
  EXPECT_GE(Seconds(run.output), 29.5) << run.output;
  Shot shot(shot_);
  ASSERT_TRUE(shot.ok()) << run.output;
  ExpectHud(shot);
  // The keys walked the hero off its landing spot.
  EXPECT_EQ(HeroRingAtLanding(shot), 0);
}

TEST_F(DesktopPlay, EscapeOrThePauseButtonOpensThePauseWindowAndEscapeClosesIt) {
  struct Case {
    const char* name;
    const char* keys;
    bool paused;
  };
  for (const Case& c : {Case{"pause", "200:Escape+ 202:Escape-", true},
                        Case{"pause_closed", "200:Escape+ 202:Escape- 300:Escape+ 302:Escape-", false},
                        // A click on the HUD's pause button, top right.
                        Case{"pause_button", "200:Click@1247,675", true}}) {
    SCOPED_TRACE(c.name);
    const GameRun run = Play(420, c.keys, c.name);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // A fixed step: 420 frames are 7 s of play however long they took.
    EXPECT_NEAR(Seconds(run.output), 7.0, 0.01) << run.output;
    Shot shot(shot_);
    ASSERT_TRUE(shot.ok()) << run.output;
    // The pause panel covers the middle of the screen, left of its title
    // (the room's floor there is a few shades darker).
    EXPECT_EQ(shot.CountNear(350, kH - 100, 30, kWindowPanel, 6) > 3000, c.paused);
    if (c.paused) continue;
    ExpectHud(shot);
    // Without walking keys the hero still stands where it landed.
    EXPECT_GT(HeroRingAtLanding(shot), 5);
  }
}

// --test-screen Pause brings the pause window up two seconds into the
// battle, as Escape would; Escape then goes on.
TEST_F(DesktopPlay, TheTestScreenFlagOpensThePauseWindow) {
  struct Case {
    const char* name;
    const char* keys;
    bool paused;
  };
  for (const Case& c :
       {Case{"test_screen_pause", "", true}, Case{"test_screen_pause_closed", "380:Escape+ 382:Escape-", false}}) {
    SCOPED_TRACE(c.name);
    const GameRun run = Play(420, c.keys, c.name, "--test-screen Pause");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count(run.output, "TestScreen: Pause"), 1) << run.output;
    Shot shot(shot_);
    ASSERT_TRUE(shot.ok()) << run.output;
    EXPECT_EQ(shot.CountNear(350, kH - 100, 30, kWindowPanel, 6) > 3000, c.paused);
    if (!c.paused) ExpectHud(shot);
  }
}

// F3 from the key script draws the colliders over the room (the walls, the
// hero, the monsters); F3 again takes them away. The same seeded run without
// F3 is the reference: only the colliders' colours tell the frames apart.
TEST_F(DesktopPlay, F3ShowsTheCollidersOverTheRoomAndF3AgainHidesThem) {
  const GameRun plain = Play(240, "", "colliders_none");
  ASSERT_EQ(plain.exitCode, 0) << plain.output;
  const GameRun on = Play(240, "200:F3+ 202:F3-", "colliders_on");
  ASSERT_EQ(on.exitCode, 0) << on.output;
  const GameRun twice = Play(240, "200:F3+ 202:F3- 220:F3+ 222:F3-", "colliders_off");
  ASSERT_EQ(twice.exitCode, 0) << twice.output;
  const auto dir = std::filesystem::path(ROOMFALL_BINARY_DIR);
  Shot none(dir / "desktop_play_colliders_none.png"), shown(dir / "desktop_play_colliders_on.png"),
      hidden(dir / "desktop_play_colliders_off.png");
  ASSERT_TRUE(none.ok() && shown.ok() && hidden.ok());
  // The solid colliders' green (and the triggers' amber) lifts the green of
  // what lies below them.
  EXPECT_GT(shown.CountGreener(none, 40), 400);
  EXPECT_LT(hidden.CountGreener(none, 40), 20);
}

TEST_F(DesktopPlay, ALevelUpChoiceShowsThreeCards) {
  PreferScreen("ChooseSkill");
  const GameRun run = Play(600, "", "skill_choice");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  Shot shot(shot_);
  ASSERT_TRUE(shot.ok()) << run.output;
  // The three cards' frames, red, blue and green, left to right.
  for (int i = 0; i < 3; ++i) {
    const int left = kW / 2 + (-230 + 230 * i) - 90;
    EXPECT_GT(shot.CountNear(left, kH / 2, 3, kReels[i]), 10) << "card " << i;
  }
}

// The result panel (800 x 500) in the middle over the dimmed room, with its
// title, its result line, the run's figures and the "Play again" button
// below them.
void ExpectGameOverPanel(const Shot& shot, const std::string& output) {
  EXPECT_GT(shot.CountNear(kW / 2 - 300, kH / 2 - 150, 50, kWindowPanel, 6), 8000);
  EXPECT_GT(shot.CountNear(kW / 2 + 300, kH / 2 + 150, 50, kWindowPanel, 6), 8000);
  EXPECT_GT(shot.CountIn(kW / 2 - 200, kH / 2 + 120, kW / 2 + 200, kH / 2 + 190, kPanelText), 400) << "no title";
  EXPECT_GT(shot.CountIn(kW / 2 - 250, kH / 2 + 60, kW / 2 + 250, kH / 2 + 100, kPanelText), 300) << "no result";
  EXPECT_GT(shot.CountIn(kW / 2 - 300, kH / 2 - 10, kW / 2 + 300, kH / 2 + 30, kPanelText), 600) << "no figures";
  EXPECT_GT(shot.CountNear(kW / 2 - 100, kH / 2 - 144, 20, kSureButton), 1000) << "no button";
  EXPECT_GT(shot.CountIn(kW / 2 - 100, kH / 2 - 165, kW / 2 + 100, kH / 2 - 125, kPanelText), 150) << "no label";
  EXPECT_EQ(Count(output, "GameOverModuleMediator filled"), 1) << output;
  EXPECT_EQ(Count(output, "[script] run figures Rooms cleared "), 1) << output;
  EXPECT_EQ(Count(output, "has no text"), 0) << output;
}

TEST_F(DesktopPlay, TheBattlesEndShowsTheGameOverPanelWhoseButtonStartsTheChapterAgain) {
  PreferScreen("GameOver");
  {
    const GameRun run = Play(480, "", "game_over");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Shot shot(shot_);
    ASSERT_TRUE(shot.ok()) << run.output;
    ExpectGameOverPanel(shot, run.output);
    // The run's figures two seconds into the first room.
    EXPECT_EQ(Count(run.output, "[script] run figures Rooms cleared 0 · Kills 0 · Level 1 · Gold 0\n"), 1)
        << run.output;
  }
  // "Play again" goes back to the main scene, which opens the chapter's
  // first room again with its HUD, and the hero walks there (play is not
  // left paused).
  const GameRun run = Play(760, "420:Click@640,216 560:D+ 700:D-", "game_over_again");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Count(run.output, "[script] play again"), 1) << run.output;
  EXPECT_EQ(Count(run.output, "[script] Main: ready"), 2) << run.output;
  Shot shot(shot_);
  ASSERT_TRUE(shot.ok()) << run.output;
  EXPECT_LT(shot.CountNear(kW / 2 - 300, kH / 2 - 150, 50, kWindowPanel, 6), 1000);
  ExpectHud(shot);
  EXPECT_EQ(HeroRingAtLanding(shot), 0);
}

// The level bar's fill under the HUD's top edge.
int LevelBarFill(const Shot& shot) { return shot.CountIn(kW / 2 - 350, kH - 32, kW / 2 + 350, kH - 18, kExpFill); }

TEST_F(DesktopPlay, KillsThatGiveExperienceFillTheLevelBarAndALevelUpRelabelsIt) {
  // Landed: the bar is empty.
  {
    const GameRun run = Play(150, "", "level_bar_landed", "--autopilot");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Shot shot(shot_);
    ASSERT_TRUE(shot.ok()) << run.output;
    EXPECT_LT(LevelBarFill(shot), 50);
  }
  // The auto-pilot kills through four rooms: the bar filled up to a
  // level-up, the label read the new level, and the bar fills the new level
  // from its start (well short of full).
  const GameRun run = Play(2100, "", "level_bar_levelled", "--autopilot");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Count(run.output, "[script] level label 等级.2"), 1) << run.output;
  // The collected gold reaches the HUD's gold label.
  EXPECT_GT(Count(run.output, "[script] gold label "), 0) << run.output;
  Shot shot(shot_);
  ASSERT_TRUE(shot.ok()) << run.output;
  const int fill = LevelBarFill(shot);
  EXPECT_GT(fill, 100);
  EXPECT_LT(fill, 6000);
}

TEST_F(DesktopPlay, AHurtBossShowsItsHPBarInPlaceOfTheLevelBar) {
  // The boss stands beside the hero at half its HP, and the hero's arrows
  // take more: the boss bar's front shows what is left.
  PreferScreen("Boss");
  const GameRun run = Play(300, "", "boss_bar");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Count(run.output, "the boss could not be placed"), 0) << run.output;
  Shot shot(shot_);
  ASSERT_TRUE(shot.ok()) << run.output;
  // The front bar's full width is 764 pixels, 14 rows counted.
  const int front = shot.CountIn(kW / 2 - 400, kH - 32, kW / 2 + 400, kH - 18, kBossFill);
  EXPECT_GT(front, 14 * 764 / 10);
  EXPECT_LE(front, 14 * 764 / 2 + 14 * 4);
  EXPECT_EQ(LevelBarFill(shot), 0);
}

TEST_F(DesktopPlay, AFirstChapterDeathEndsTheRunWithoutTheRevivePrompt) {
  // The first chapter offers no revive: the fall ends the run.
  PreferScreen("HeroDeath");
  const GameRun run = Play(420, "", "hero_death");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Count(run.output, "revive prompt"), 0) << run.output;
  Shot shot(shot_);
  ASSERT_TRUE(shot.ok()) << run.output;
  ExpectGameOverPanel(shot, run.output);
}

// The revive window (640 x 380) with its title and its "Revive" and "Give up"
// buttons.
bool RevivePromptShown(const Shot& shot) {
  return shot.CountNear(kW / 2 - 134, kH / 2 - 106, 20, kSureButton) > 1000 &&
         shot.CountNear(kW / 2 + 134, kH / 2 - 106, 20, kRefuseButton) > 1000 &&
         shot.CountIn(kW / 2 - 250, kH / 2 + 110, kW / 2 + 250, kH / 2 + 160, kPanelText) > 200;
}

TEST_F(DesktopPlay, TheRevivePromptRevivesTheHeroOrEndsTheRun) {
  PreferScreen("Revive");
  struct Case {
    const char* name;
    int frames;
    const char* keys;
    bool prompt, revived, over;
  };
  // The hero falls two seconds into the room and the prompt comes 1.5 s
  // later; a revived hero falls again four seconds after its revive (a hero
  // still down cannot fall, so the second prompt shows the revive held).
  for (const Case& c : {Case{"revive_prompt", 400, "", true, false, false},
                        Case{"revive_continue", 600, "420:Click@506,254", false, true, false},
                        Case{"revive_declined", 1100, "420:Click@506,254 900:Click@774,254", false, true, true}}) {
    SCOPED_TRACE(c.name);
    const GameRun run = Play(c.frames, c.keys, c.name);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Shot shot(shot_);
    ASSERT_TRUE(shot.ok()) << run.output;
    EXPECT_EQ(Count(run.output, "[script] revive prompt"), c.over ? 2 : 1) << run.output;
    EXPECT_EQ(Count(run.output, "BattleRebornMediator filled"), c.over ? 2 : 1) << run.output;
    EXPECT_EQ(RevivePromptShown(shot), c.prompt);
    EXPECT_EQ(Count(run.output, "[script] revive\n"), c.revived ? 1 : 0) << run.output;
    EXPECT_EQ(Count(run.output, "[script] revive declined"), c.over ? 1 : 0) << run.output;
    EXPECT_EQ(Count(run.output, "[script] game over"), c.over ? 1 : 0) << run.output;
    if (c.over) {
      ExpectGameOverPanel(shot, run.output);
    } else if (c.revived) {
      // Back in the room with the HUD, the hero standing again.
      ExpectHud(shot);
      EXPECT_GT(shot.CountIn(0, 0, kW, kH, kHeroRing, 20), 100);
    }
  }
}

// The hero demo (--demo hero): the stick keys walk the hero toward the hit
// dummy, and the floating numbers rise over the dummy in their kinds'
// colours.
TEST_F(DesktopPlay, TheHeroDemoWalksUnderTheStickAndShowsNumbersOverTheDummy) {
  constexpr Rgb kHeroBody{0.3f, 0.55f, 0.95f};
  // Plain, critical, fire, ice and healing texts of the number template.
  constexpr Rgb kNumberTexts[] = {{1, 1, 1}, {1, 0.75f, 0.1f}, {1, 0.5f, 0.1f}, {0.5f, 0.85f, 1}, {0.3f, 1, 0.4f}};
  auto demo = [this](const std::string& keys, const std::string& name) {
    shot_ = std::filesystem::path(ROOMFALL_BINARY_DIR) / ("desktop_play_" + name + ".png");
    std::filesystem::remove(shot_);
    return RunGame("--demo hero --frames 90 --fixed-step --keys '" + keys + "' --screenshot " + shot_.string() +
                   " --content " + ROOMFALL_RUNTIME_CONTENT_DIR + " --data-dir " + (dataDir_ / "data").string());
  };
  // The camera looks down on the ground at 60 pixels a unit: the hero starts
  // at (460, 360), the dummy stands at (820, 420).
  const auto heroAtStart = [&](const Shot& shot) { return shot.CountNear(460, 360, 25, kHeroBody, 20); };
  // A quarter second of the key (15 fixed frames) walks it 1.4 units.
  const auto heroOnTheWay = [&](const Shot& shot) { return shot.CountNear(620, 360, 130, kHeroBody, 20); };
  const auto numbers = [&](const Shot& shot) {
    int n = 0;
    for (Rgb c : kNumberTexts) n += shot.CountNear(820, 480, 80, c, 30);
    return n;
  };

  const GameRun still = demo("", "hero_demo_still");
  ASSERT_EQ(still.exitCode, 0) << still.output;
  {
    Shot shot(shot_);
    ASSERT_TRUE(shot.ok()) << still.output;
    EXPECT_GT(heroAtStart(shot), 1000);  // no stick, no walk
    EXPECT_GT(numbers(shot), 30);
  }

  const GameRun walked = demo("10:D+ 25:D-", "hero_demo_walk");
  ASSERT_EQ(walked.exitCode, 0) << walked.output;
  Shot shot(shot_);
  ASSERT_TRUE(shot.ok()) << walked.output;
  EXPECT_EQ(heroAtStart(shot), 0);
  EXPECT_GT(heroOnTheWay(shot), 1500);
  EXPECT_GT(numbers(shot), 30);
}

}  // namespace
