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

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "app/TestScreen.h"
#include "battle/GuideManager.h"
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
// The UI canvas keeps the whole 1334 x 750 design on screen: at 1280 x 720
// one design unit is 1280 / 1334 pixels. Design points are given from the
// screen's centre, x right and y up.
constexpr float kUi = 1280.0f / 1334.0f;
int UiX(float x, int width = kW) { return static_cast<int>(std::lround(width / 2 + x * kUi * width / kW)); }
int UiY(float y, int height = kH) { return static_cast<int>(std::lround(height / 2 + y * kUi * height / kH)); }
// A click on a design point.
std::string ClickAt(int frame, float x, float y) {
  return std::to_string(frame) + ":Click@" + std::to_string(UiX(x)) + "," + std::to_string(UiY(y));
}

struct GameRun {
  int exitCode = -1;
  std::string output;
};

// `display` runs the game on a display of its own (an xvfb-run command line).
GameRun RunGame(const std::string& args, const std::string& display = "") {
  GameRun run;
  // The X client libraries keep allocations until exit: no leak check here.
  const std::string command =
      "ASAN_OPTIONS=detect_leaks=0 " + display + " " + std::string(ROOMFALL_EXE) + " " + args + " 2>&1";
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
  bool ok(int w = kW, int h = kH) const { return image_ != nullptr && image_->w == w && image_->h == h; }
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
  // The middle of the pixels of colour `c` in the box [x0, x1) x [y0, y1)
  // (origin bottom left), and how many there are.
  struct Spot {
    float x = 0, y = 0;
    int pixels = 0;
  };
  Spot CentreIn(int x0, int y0, int x1, int y1, Rgb c, int within = 30) const {
    Spot spot;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (CountIn(x, y, x + 1, y + 1, c, within) == 1) {
          spot.x += static_cast<float>(x);
          spot.y += static_cast<float>(y);
          ++spot.pixels;
        }
    if (spot.pixels > 0) {
      spot.x /= static_cast<float>(spot.pixels);
      spot.y /= static_cast<float>(spot.pixels);
    }
    return spot;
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
    std::filesystem::create_directories(dataDir_ / "data");
    // The hub's first start plays the intro and its tutorial pointer, and
    // the first run the battle tutorial (tests of the screens): these runs
    // start as a returning player.
    engine::PlayerPrefs::SetFile(dataDir_ / "data" / "prefs.json");
    GuideManager::SetGuideFinished(2);
    GuideManager::SetGuideFinished(1);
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
    // resuming), unless it is a restart; the preferences stay.
    std::filesystem::create_directories(dataDir_ / "data");
    if (!keepSave_)
      for (const auto& entry : std::filesystem::directory_iterator(dataDir_ / "data"))
        if (entry.path().filename() != "prefs.json") std::filesystem::remove_all(entry.path());
    return RunGame("--frames " + std::to_string(frames) + " --seed 1 --keys '" + keys + "' --screenshot " +
                       shot_.string() + " --content " + ROOMFALL_RUNTIME_CONTENT_DIR + " --data-dir " +
                       (dataDir_ / "data").string() + " --verbose " + (fixedStep_ ? "--fixed-step " : "") +
                       "--start chapter " + more,
                   display_);
  }
  // The simulated seconds of the run's last line ("N frames, S s simulated").
  static double Seconds(const std::string& output) {
    const auto at = output.rfind(" frames, ");
    return at == std::string::npos ? -1 : std::atof(output.c_str() + at + 9);
  }
  // On a screen of w x h pixels (the counts grow with the area).
  static void ExpectHud(const Shot& shot, int w = kW, int h = kH) {
    // The pause button at the top right, the gold icon at the top left and
    // the stick's knob resting in the lower left (its area starts at the
    // screen's corner).
    const float area = static_cast<float>(w) * h / (kW * kH), k = kUi * w / kW;
    EXPECT_GT(shot.CountNear(UiX(607, w), UiY(315, h), 20, kPauseButton), 300);
    EXPECT_GT(shot.CountNear(UiX(-607, w), UiY(315, h), 15, kGoldIcon), 500);
    EXPECT_GT(
        shot.CountNear(static_cast<int>(200 * k), static_cast<int>(180 * k), static_cast<int>(30 * w / kW), kStickKnob),
        2000 * area);
  }

  // The left of the hero's ring where it lands in the first room (the camera
  // may settle a few pixels either way).
  static int HeroRingAtLanding(const Shot& shot) { return shot.CountNear(275, 360, 25, kHeroRing, 20); }

  std::filesystem::path dataDir_, shot_;
  std::string display_;
  // Scripted runs step a fixed 1/60 s a frame, so that a loaded machine plays
  // them as an idle one does.
  bool fixedStep_ = true;
  // The next Play starts on the save the last one left.
  bool keepSave_ = false;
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

// A press on the left half of the window starts the on-screen stick and a
// drag, by the mouse or by a finger, walks the hero the way it points, the
// keys still walking it beside the stick; a drag begun on the right half
// moves nothing. The camera follows the hero up and down, so the hero is
// measured against the first room's open door.
TEST_F(DesktopPlay, AStickDragByMouseOrTouchWalksTheHeroTheWayItPoints) {
  static constexpr Rgb kDoorRing{0.54f, 1.0f, 0.78f};
  // Five moves of 14 pixels from a press at `from` along (dx, dy), held to
  // frame 260 and let go: the hero walks about a second.
  auto drag = [](const std::string& pointer, int x, int y, int dx, int dy) {
    std::string steps = "200:" + pointer + "+@" + std::to_string(x) + "," + std::to_string(y);
    for (int i = 1; i <= 5; ++i)
      steps += " " + std::to_string(200 + 2 * i) + ":" + pointer + "@" + std::to_string(x + dx * 14 * i) + "," +
               std::to_string(y + dy * 14 * i);
    return steps + " 260:" + pointer + "-@" + std::to_string(x + dx * 70) + "," + std::to_string(y + dy * 70);
  };
  struct Case {
    const char* name;
    std::string keys;
    float right, up;  // the least walk each way in pixels; 0: none
  };
  const Case cases[] = {
      {"stick_still", "", 0, 0},
      {"stick_mouse_right", drag("Mouse", 190, 180, 1, 0), 150, 0},
      {"stick_touch_up", drag("Touch", 190, 180, 0, 1), 0, 150},
      {"stick_right_half", drag("Mouse", 900, 180, 1, 0), 0, 0},
      {"stick_keys_then_touch", "100:D+ 160:D- " + drag("Touch", 190, 180, 0, 1), 150, 150},
  };
  // Where the hero's ring stands from the door's ring.
  auto heroFromDoor = [](const Shot& shot) {
    const Shot::Spot hero = shot.CentreIn(0, 0, kW, kH, kHeroRing, 20);
    const Shot::Spot door = shot.CentreIn(0, 0, kW, kH, kDoorRing, 20);
    EXPECT_GT(hero.pixels, 300);
    EXPECT_GT(door.pixels, 300);
    return std::pair{hero.x - door.x, hero.y - door.y};
  };
  std::pair<float, float> still{};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GameRun run = Play(300, c.keys, c.name);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Shot shot(shot_);
    ASSERT_TRUE(shot.ok()) << run.output;
    const auto [x, y] = heroFromDoor(shot);
    if (c.keys.empty()) {
      still = {x, y};
      continue;
    }
    const float walkedRight = x - still.first, walkedUp = y - still.second;
    if (c.right > 0) {
      EXPECT_GT(walkedRight, c.right);
    } else {
      EXPECT_NEAR(walkedRight, 0, 10);
    }
    if (c.up > 0) {
      EXPECT_GT(walkedUp, c.up);
    } else {
      EXPECT_NEAR(walkedUp, 0, 10);
    }
  }
}

TEST_F(DesktopPlay, EscapeOrThePauseButtonOpensThePauseWindowAndEscapeClosesIt) {
  struct Case {
    const char* name;
    std::string keys;
    bool paused;
  };
  for (const Case& c : {Case{"pause", "200:Escape+ 202:Escape-", true},
                        Case{"pause_closed", "200:Escape+ 202:Escape- 300:Escape+ 302:Escape-", false},
                        // A click on the HUD's pause button, top right.
                        Case{"pause_button", ClickAt(200, 607, 315), true}}) {
    SCOPED_TRACE(c.name);
    const GameRun run = Play(420, c.keys, c.name);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // A fixed step: 420 frames are 7 s of play however long they took.
    EXPECT_NEAR(Seconds(run.output), 7.0, 0.01) << run.output;
    Shot shot(shot_);
    ASSERT_TRUE(shot.ok()) << run.output;
    // The pause panel covers the middle of the screen, left of its title
    // (the room's floor there is a few shades darker).
    EXPECT_EQ(shot.CountNear(UiX(-290), UiY(260), 30, kWindowPanel, 6) > 3000, c.paused);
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

// --test-screen Wheel brings up the lucky wheel. Its start button spins the
// free wheel, which then slides to the ad wheel; with no network ad the ad
// wheel's button plays the in-house clip full screen, and the clip's end
// spins the ad wheel, which pays out its slot and closes the window.
TEST_F(DesktopPlay, TheAdWheelPlaysTheInHouseClipAndPaysOut) {
  constexpr Rgb kClipSky{18 / 255.0f, 24 / 255.0f, 52 / 255.0f};
  const std::string keys = ClickAt(430, 0, -270) + " " + ClickAt(800, 0, -270);
  const GameRun clip = Play(950, keys, "ad_wheel_clip", "--test-screen Wheel");
  ASSERT_EQ(clip.exitCode, 0) << clip.output;
  EXPECT_EQ(Count(clip.output, "TestScreen: Wheel"), 1) << clip.output;
  EXPECT_EQ(Count(clip.output, "ad wheel: won"), 0) << "nothing is paid before the clip ends";
  {
    Shot shot(shot_);
    ASSERT_TRUE(shot.ok()) << clip.output;
    EXPECT_GT(shot.CountNear(kW / 2, kH - 120, 100, kClipSky, 8), 30000) << "the clip fills the screen";
  }
  const GameRun paid = Play(1600, keys, "ad_wheel_paid", "--test-screen Wheel");
  ASSERT_EQ(paid.exitCode, 0) << paid.output;
  EXPECT_EQ(Count(paid.output, "ad wheel: won slot type 1"), 1) << paid.output;
  Shot shot(shot_);
  ASSERT_TRUE(shot.ok()) << paid.output;
  ExpectHud(shot);
}

// --test-screen Wheel: the start button spins the lucky wheel, which stops on
// a slot, pays it out with its floating tip and marks it won; before the
// click the disc stands with its start button.
TEST_F(DesktopPlay, TheLuckyWheelsStartButtonSpinsItAndTheWinShowsItsTip) {
  constexpr Rgb kDisc{0.22f, 0.25f, 0.33f};
  constexpr Rgb kStart{0.3f, 0.7f, 0.35f};
  constexpr Rgb kTipTitle{1.0f, 0.86f, 0.4f};
  const GameRun before = Play(425, "", "lucky_wheel_before", "--test-screen Wheel");
  ASSERT_EQ(before.exitCode, 0) << before.output;
  {
    Shot shot(shot_);
    ASSERT_TRUE(shot.ok()) << before.output;
    EXPECT_GT(shot.CountNear(UiX(0), UiY(20), 170, kDisc, 10), 20000) << "the wheel's disc";
    EXPECT_GT(shot.CountNear(UiX(0), UiY(-270), 40, kStart, 10), 3000) << "its start button";
    EXPECT_LT(shot.CountNear(UiX(0), UiY(20), 120, kTipTitle, 20), 50) << "no tip before the spin";
  }
  const GameRun spun = Play(700, ClickAt(430, 0, -270), "lucky_wheel_spun", "--test-screen Wheel");
  ASSERT_EQ(spun.exitCode, 0) << spun.output;
  EXPECT_EQ(Count(spun.output, "lucky wheel: won slot type"), 1) << spun.output;
  Shot shot(shot_);
  ASSERT_TRUE(shot.ok()) << spun.output;
  EXPECT_LT(shot.CountNear(UiX(0), UiY(-270), 40, kStart, 10), 100) << "the start button is gone";
  // The won skill's tip over the wheel: its title on the tip's band.
  EXPECT_GT(shot.CountNear(UiX(0), UiY(20), 120, kTipTitle, 20), 200) << "the tip's title";
}

// --test-screen Cups: the cup game shows the ball under the middle cup as
// the cups lift, hides it and shuffles the cups; a click on a cup picks it,
// and after the third pick the window closes and the battle goes on.
TEST_F(DesktopPlay, TheCupGameShowsTheBallShufflesAndTakesThreePicksByClicks) {
  constexpr Rgb kCup{0.78f, 0.32f, 0.22f};
  constexpr Rgb kBall{0.95f, 0.92f, 0.35f};
  const float cupX[3] = {-260, 0, 260};
  const GameRun lifted = Play(215, "", "cups_lifted", "--test-screen Cups");
  ASSERT_EQ(lifted.exitCode, 0) << lifted.output;
  {
    Shot shot(shot_);
    ASSERT_TRUE(shot.ok()) << lifted.output;
    EXPECT_GT(shot.CountNear(UiX(0), UiY(-90), 30, kBall, 20), 2000) << "the ball under the lifted middle cup";
    for (float x : cupX) EXPECT_GT(shot.CountNear(UiX(x), UiY(-90 + 225), 50, kCup, 20), 5000) << x;
  }
  const GameRun waiting = Play(420, "", "cups_waiting", "--test-screen Cups");
  ASSERT_EQ(waiting.exitCode, 0) << waiting.output;
  EXPECT_EQ(Count(waiting.output, "cup game: pick a cup"), 1) << waiting.output;
  {
    Shot shot(shot_);
    ASSERT_TRUE(shot.ok()) << waiting.output;
    EXPECT_LT(shot.CountIn(0, 0, kW, kH, kBall, 20), 50) << "the ball is hidden under its cup";
    for (float x : cupX) EXPECT_GT(shot.CountNear(UiX(x), UiY(-90), 50, kCup, 20), 4000) << x;
  }
  const std::string picks = ClickAt(420, 0, -90) + " " + ClickAt(700, 0, -90) + " " + ClickAt(980, 0, -90);
  const GameRun played = Play(1300, picks, "cups_played", "--test-screen Cups");
  ASSERT_EQ(played.exitCode, 0) << played.output;
  EXPECT_EQ(Count(played.output, "cup game: pick a cup"), 3) << played.output;
  EXPECT_EQ(Count(played.output, "[info] result "), 3) << played.output;
  Shot shot(shot_);
  ASSERT_TRUE(shot.ok()) << played.output;
  EXPECT_LT(shot.CountIn(0, 0, kW, kH, kCup, 10), 100) << "the window has closed";
  ExpectHud(shot);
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
    const int left = UiX(0.8f * (-230 + 230 * i - 90));
    EXPECT_GT(shot.CountNear(left, UiY(0), 3, kReels[i]), 10) << "card " << i;
  }
}

// The pause window's buttons (design points from the screen's centre).
constexpr float kSoundX = -80, kMusicX = 80, kToggleY = 170;
constexpr Rgb kForbid{0.85f, 0.2f, 0.2f};
constexpr Rgb kToggleFace{0.075f, 0.165f, 0.37f};

// The pause window shows the forbid mark over a toggle while its switch is
// off, as the settings window does, and the light button face while it is on.
bool ToggleOn(const Shot& shot, float x) {
  const int forbid = shot.CountNear(UiX(x), UiY(kToggleY), 30, kForbid, 20);
  const int face = shot.CountNear(UiX(x), UiY(kToggleY), 30, kToggleFace, 12);
  EXPECT_TRUE((forbid > 100) != (face > 300)) << "forbid " << forbid << ", light face " << face;
  return face > 300;
}

TEST_F(DesktopPlay, TheSoundAndMusicButtonsToggleAndThePreferenceKeepsThem) {
  {
    const GameRun run = Play(300, "200:Escape+ 202:Escape-", "pause_toggles_on");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Shot shot(shot_);
    ASSERT_TRUE(shot.ok()) << run.output;
    EXPECT_TRUE(ToggleOn(shot, kSoundX));
    EXPECT_TRUE(ToggleOn(shot, kMusicX));
  }
  {
    // A click on the sound button turns sound off, and only sound.
    const GameRun run = Play(300, "200:Escape+ 202:Escape- " + ClickAt(240, kSoundX, kToggleY), "pause_sound_click");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count(run.output, "Sound Button error"), 0) << run.output;
    Shot shot(shot_);
    ASSERT_TRUE(shot.ok()) << run.output;
    EXPECT_FALSE(ToggleOn(shot, kSoundX));
    EXPECT_TRUE(ToggleOn(shot, kMusicX));
  }
  {
    // The next start reads the stored switch; the music button toggles too.
    const GameRun run = Play(300, "200:Escape+ 202:Escape- " + ClickAt(240, kMusicX, kToggleY), "pause_music_click");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Shot shot(shot_);
    ASSERT_TRUE(shot.ok()) << run.output;
    EXPECT_FALSE(ToggleOn(shot, kSoundX));
    EXPECT_FALSE(ToggleOn(shot, kMusicX));
  }
}

TEST_F(DesktopPlay, HomeAfterItsQuestionStartsTheChapterAnewWithItsHudAndPause) {
  // Pause, Home, OK: the loading screen covers, and the chapter's first room
  // comes back with its HUD; the hero walks there and Escape pauses again.
  const std::string home = "200:Escape+ 202:Escape- " + ClickAt(240, -140, -260) + " " + ClickAt(270, 140, -130);
  {
    const GameRun run = Play(900, home + " 700:D+ 820:D-", "home_again");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count(run.output, "no window class"), 0) << run.output;
    EXPECT_EQ(Count(run.output, "game_end survive_times:0 source:eWorld end_type:EPAUSE"), 1) << run.output;
    EXPECT_EQ(Count(run.output, "[script] Main: ready"), 2) << run.output;
    // The analytics records of both starts and of the abandoned run's end,
    // which gives the run's play time in whole seconds.
    EXPECT_EQ(Count(run.output, "send_event_game_start: source:eWorld chapter:1"), 2) << run.output;
    const size_t end = run.output.find("game_end survive_times:0 source:eWorld end_type:EPAUSE");
    ASSERT_NE(end, std::string::npos) << run.output;
    const size_t duration = run.output.find("duration:", end);
    ASSERT_NE(duration, std::string::npos) << run.output;
    EXPECT_GT(std::atoi(run.output.c_str() + duration + 9), 0) << run.output.substr(end, 200);
    Shot shot(shot_);
    ASSERT_TRUE(shot.ok()) << run.output;
    EXPECT_LT(shot.CountNear(UiX(-290), UiY(260), 30, kWindowPanel, 6), 1000);
    ExpectHud(shot);
    EXPECT_EQ(HeroRingAtLanding(shot), 0);
  }
  const GameRun run = Play(900, home + " 800:Escape+ 802:Escape-", "home_again_paused");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  Shot shot(shot_);
  ASSERT_TRUE(shot.ok()) << run.output;
  EXPECT_GT(shot.CountNear(UiX(-290), UiY(260), 30, kWindowPanel, 6), 3000);
}

TEST_F(DesktopPlay, EveryButtonOfTheBattleWindowsAnswers) {
  // The buttons the other window tests do not press (the HUD's pause button,
  // "Play again", "Revive" and "Give up" are pressed there); each answers on
  // the screen it leaves.
  const auto popupShown = [](const Shot& s) { return s.CountNear(UiX(140), UiY(-130), 20, kSureButton) > 1000; };
  const auto pauseShown = [](const Shot& s) { return s.CountNear(UiX(-290), UiY(260), 30, kWindowPanel, 6) > 3000; };
  const auto reelsShown = [](const Shot& s) { return s.CountNear(UiX(0.8f * -320), UiY(0), 3, kReels[0]) > 10; };
  // The reels' names under them.
  const auto namesShown = [](const Shot& s) {
    return s.CountIn(UiX(-320), UiY(-300), UiX(320), UiY(-240), kPanelText) > 150;
  };
  struct Case {
    const char* name;
    const char* screen;  // a test screen, or none
    std::string keys;
    std::function<void(const Shot&, const std::string&)> check;
  };
  const std::string pause = "200:Escape+ 202:Escape- ";
  const Case cases[] = {
      {"pause_home", "", pause + ClickAt(240, -140, -260),
       [&](const Shot& s, const std::string&) { EXPECT_TRUE(popupShown(s)); }},
      {"pause_home_cancel", "", pause + ClickAt(240, -140, -260) + " " + ClickAt(270, -140, -130),
       [&](const Shot& s, const std::string&) {
         EXPECT_FALSE(popupShown(s));
         EXPECT_TRUE(pauseShown(s));
       }},
      {"pause_continue", "", pause + ClickAt(240, 140, -260),
       [&](const Shot& s, const std::string&) {
         EXPECT_FALSE(pauseShown(s));
         ExpectHud(s);
       }},
      // The info button shows the landed reels' names, hidden before.
      {"skill_choice_landed", "ChooseSkill", "",
       [&](const Shot& s, const std::string&) {
         EXPECT_TRUE(reelsShown(s));
         EXPECT_FALSE(namesShown(s));
       }},
      {"skill_choice_names", "ChooseSkill", ClickAt(340, 320, 320),
       [&](const Shot& s, const std::string&) {
         EXPECT_TRUE(reelsShown(s));
         EXPECT_TRUE(namesShown(s));
       }},
      // A tap on the middle reel takes its skill and closes the choice.
      {"skill_choice_pick", "ChooseSkill", ClickAt(380, 0, 0),
       [&](const Shot& s, const std::string& output) {
         EXPECT_FALSE(reelsShown(s));
         ExpectHud(s);
         EXPECT_EQ(Count(output, "[script] skill choice"), 1) << output;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PreferScreen(c.screen);
    const GameRun run = Play(400, c.keys, c.name);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count(run.output, "no window class"), 0) << run.output;
    Shot shot(shot_);
    ASSERT_TRUE(shot.ok()) << run.output;
    c.check(shot, run.output);
  }
}

// The window keeps its own 1280 x 720 on a larger screen, and takes the
// size its user gives it. Whatever the screen's size and the window's, the
// screenshot is the window's last frame at the window's size and the right
// way up (the HUD in its corners, the stick's knob in the lower left and
// nowhere above, no blank blocks), the design fills a 16:9 window's height
// with the pause window inside it, and the hero's HP bar stands over the
// hero, also in a window that is not 16:9, resized before the room or in it.
TEST_F(DesktopPlay, TheScreenshotIsTheWindowsFrameAndTheHudAndHpBarFitAnyWindow) {
  constexpr Rgb kHpFill{0.3f, 0.82f, 0.3f};
  constexpr Rgb kWhite{1, 1, 1};
  struct Case {
    const char* name;
    int screenW, screenH;
    // The window's size; 0: as it opens. `resizeAt` is the frame of the
    // resize.
    int w, h, resizeAt;
    bool pause;
  };
  const Case cases[] = {
      {"window_1280_on_1280", 1280, 720, 0, 0, 0, false},
      {"window_1280_on_1920", 1920, 1080, 0, 0, 0, false},
      {"window_1920_on_1920", 1920, 1080, 1920, 1080, 0, false},
      {"pause_1920_on_1920", 1920, 1080, 1920, 1080, 0, true},
      {"window_900x700", 1280, 720, 900, 700, 0, false},
      {"window_900x700_in_the_room", 1280, 720, 900, 700, 200, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int w = c.w > 0 ? c.w : kW, h = c.h > 0 ? c.h : kH;
    display_ = "xvfb-run -a -s '-screen 0 " + std::to_string(c.screenW) + "x" + std::to_string(c.screenH) + "x24'";
    std::string keys =
        c.w > 0 ? std::to_string(c.resizeAt) + ":Window@" + std::to_string(w) + "," + std::to_string(h) : std::string();
    if (c.pause) keys += " 200:Escape+ 202:Escape-";
    const GameRun run = Play(c.pause ? 300 : 330, keys, c.name);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Shot shot(shot_);
    ASSERT_TRUE(shot.ok(w, h)) << run.output;
    // No blank blocks, and no upside-down copy of the stick's knob, which
    // rests in the lower left.
    EXPECT_LT(shot.CountIn(0, 0, w, h, kWhite, 12), w * h / 100);
    const float k = std::min(static_cast<float>(w) / 1334, static_cast<float>(h) / 750);
    EXPECT_EQ(
        shot.CountNear(static_cast<int>(200 * k), h - static_cast<int>(180 * k), static_cast<int>(40 * k), kStickKnob),
        0);
    if (c.pause) {
      // The panel (900 x 620 design units) over the middle, its Home and
      // Continue buttons at the bottom.
      EXPECT_GT(shot.CountNear(UiX(-290, w), UiY(260, h), 30, kWindowPanel, 6), 3000);
      EXPECT_GT(shot.CountNear(UiX(140, w), UiY(-260, h), 20, kSureButton), 1000);
      EXPECT_EQ(shot.CountNear(UiX(0, w), UiY(340, h), 3, kWindowPanel, 6), 0) << "the panel reaches the top";
      continue;
    }
    if (w * 9 == h * 16) ExpectHud(shot, w, h);
    // The bar's fill over the ring, in its middle.
    const Shot::Spot ring = shot.CentreIn(0, 0, w, h, kHeroRing, 20);
    ASSERT_GT(ring.pixels, 300);
    const int x = static_cast<int>(ring.x), y = static_cast<int>(ring.y);
    const Shot::Spot bar = shot.CentreIn(x - 80, y - 80, x + 80, y + 80, kHpFill, 8);
    ASSERT_GT(bar.pixels, 40);
    EXPECT_NEAR(bar.x, ring.x, 6);
    // 20 to 65 design units over the ring's middle, at the window's UI scale.
    EXPECT_GT(bar.y - ring.y, 20 * k);
    EXPECT_LT(bar.y - ring.y, 65 * k);
  }
}

// The result panel (800 x 500) in the middle over the dimmed room, with its
// title, its result line, the run's figures and the "Play again" button
// below them.
void ExpectGameOverPanel(const Shot& shot, const std::string& output) {
  EXPECT_GT(shot.CountNear(UiX(-300), UiY(-150), 50, kWindowPanel, 6), 8000);
  EXPECT_GT(shot.CountNear(UiX(300), UiY(150), 50, kWindowPanel, 6), 8000);
  EXPECT_GT(shot.CountIn(UiX(-200), UiY(120), UiX(200), UiY(190), kPanelText), 350) << "no title";
  EXPECT_GT(shot.CountIn(UiX(-250), UiY(60), UiX(250), UiY(100), kPanelText), 270) << "no result";
  EXPECT_GT(shot.CountIn(UiX(-300), UiY(-10), UiX(300), UiY(30), kPanelText), 550) << "no figures";
  EXPECT_GT(shot.CountNear(UiX(-100), UiY(-144), 20, kSureButton), 1000) << "no button";
  EXPECT_GT(shot.CountIn(UiX(-100), UiY(-165), UiX(100), UiY(-125), kPanelText), 130) << "no label";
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
    // The run's analytics records: its start and its end in the game over.
    EXPECT_EQ(Count(run.output, "send_event_game_start: source:eWorld chapter:1"), 1) << run.output;
    EXPECT_EQ(Count(run.output,
                    "game_end survive_times:0 source:eWorld end_type:EMAIN_GAMEOVER coin:0 "
                    "equipment_number:0, last_level:1 newbest:0 duration:"),
              1)
        << run.output;
  }
  // "Play again" goes back to the main scene, which opens the chapter's
  // first room again with its HUD, and the hero walks there (play is not
  // left paused).
  const GameRun run = Play(760, ClickAt(420, 0, -144) + " 560:D+ 700:D-", "game_over_again");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Count(run.output, "[script] play again"), 1) << run.output;
  EXPECT_EQ(Count(run.output, "[script] Main: ready"), 2) << run.output;
  Shot shot(shot_);
  ASSERT_TRUE(shot.ok()) << run.output;
  EXPECT_LT(shot.CountNear(UiX(-300), UiY(-150), 50, kWindowPanel, 6), 1000);
  ExpectHud(shot);
  EXPECT_EQ(HeroRingAtLanding(shot), 0);
}

// The desktop game as it starts: the hub on its battle page, whose start
// button plays the chosen chapter; the run's end goes back to the hub, which
// shows what the run brought. A first-chapter death ends the run early.
TEST_F(DesktopPlay, TheHubStartsTheChapterAndTheRunsEndComesBackToItWithTheRunsRewards) {
  constexpr Rgb kStartButton{0.85f, 0.45f, 0.25f};
  {
    const GameRun run = Play(90, "", "hub", "--start hub");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Shot shot(shot_);
    ASSERT_TRUE(shot.ok()) << run.output;
    EXPECT_GT(shot.CountNear(UiX(0), UiY(-170), 40, kStartButton), 4000);
    EXPECT_EQ(Count(run.output, "[script] start chapter"), 0) << run.output;
  }
  PreferScreen("HeroDeath");
  const GameRun run = Play(900, ClickAt(60, 0, -170) + " " + ClickAt(600, 0, -144), "hub_after_run", "--start hub");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Count(run.output, "[script] start chapter"), 1) << run.output;
  EXPECT_EQ(Count(run.output, "[script] game over"), 1) << run.output;
  EXPECT_EQ(Count(run.output, "[script] play again"), 1) << run.output;
  EXPECT_EQ(Count(run.output, "hub: the last run brought "), 1) << run.output;
  Shot shot(shot_);
  ASSERT_TRUE(shot.ok()) << run.output;
  // Back at the hub: its start button, and the experience the run brought
  // in the account level's bar.
  EXPECT_GT(shot.CountNear(UiX(0), UiY(-170), 40, kStartButton), 4000);
  EXPECT_GT(shot.CountIn(UiX(-570), UiY(292), UiX(-300), UiY(308), kExpFill), 20);
  // The line of the run's gold and experience under the start button.
  constexpr Rgb kGoldText{0.95f, 0.78f, 0.2f};
  EXPECT_GT(shot.CountIn(UiX(-450), UiY(-117), UiX(450), UiY(-85), kGoldText, 40), 150);
}

// The start-up screen lies over the hub until its fade ends: opaque half a
// second in, half faded at three quarters, gone after a second, the hub's
// start button showing through as it fades.
TEST_F(DesktopPlay, TheStartUpScreenFadesOutOverTheHub) {
  constexpr Rgb kStartButton{0.85f, 0.45f, 0.25f};
  constexpr Rgb kBackdrop{0.07f, 0.08f, 0.12f};
  constexpr Rgb kHalfWay{(kStartButton.r + kBackdrop.r) / 2, (kStartButton.g + kBackdrop.g) / 2,
                         (kStartButton.b + kBackdrop.b) / 2};
  struct Moment {
    int frames;
    Rgb shown;
  };
  for (const Moment m : {Moment{30, kBackdrop}, Moment{45, kHalfWay}, Moment{90, kStartButton}}) {
    SCOPED_TRACE(testing::Message() << m.frames << " frames");
    const GameRun run = Play(m.frames, "", "start_up_" + std::to_string(m.frames), "--start hub");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Shot shot(shot_);
    ASSERT_TRUE(shot.ok()) << run.output;
    EXPECT_GT(shot.CountNear(UiX(-140), UiY(-165), 10, m.shown, 30), 350);
  }
}

// The battle page's mail button opens the mail list; with no game server it
// holds no mail and says so.
TEST_F(DesktopPlay, TheMailButtonOpensTheMailList) {
  constexpr Rgb kMailCard{0.16f, 0.18f, 0.24f};
  constexpr Rgb kDim{0.62f, 0.66f, 0.74f};
  const GameRun run = Play(150, ClickAt(60, 480, -80), "mail_list", "--start hub");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Count(run.output, "no window class"), 0) << run.output;
  EXPECT_EQ(Count(run.output, "the hub has no mail button"), 0) << run.output;
  Shot shot(shot_);
  ASSERT_TRUE(shot.ok()) << run.output;
  // The list's card over the hub, its empty line in the middle.
  EXPECT_GT(shot.CountNear(UiX(-430), UiY(290), 8, kMailCard, 6), 150);
  EXPECT_GT(shot.CountIn(UiX(-300), UiY(-60), UiX(300), UiY(-20), kDim, 40), 100);
}

// A purchase from the shop page through the desktop's store, the local test
// store: the shop tab, then the first diamond pack's buy button; the receipt
// window comes up with its title and the purchase's receipt. The next start
// finds the diamonds in the save, granted once.
TEST_F(DesktopPlay, AShopPurchaseShowsItsReceiptAndItsDiamondsStayOverARestart) {
  constexpr Rgb kTitle{0.95f, 0.78f, 0.2f}, kReceiptText{0.95f, 0.93f, 0.86f};
  const GameRun run =
      Play(240, ClickAt(60, -300, -300) + " " + ClickAt(150, 230, -187), "shop_purchase", "--start hub");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Count(run.output, "CurrencyUICtrl: keys 40/20, gold 100, diamonds 100"), 1) << run.output;
  EXPECT_EQ(Count(run.output, "PurchaseFulfilment: Bought: 60 added"), 1) << run.output;
  EXPECT_EQ(Count(run.output, "PurchaseListener ConsumePendingProducts test-1"), 1) << run.output;
  {
    Shot shot(shot_);
    ASSERT_TRUE(shot.ok()) << run.output;
    // The receipt window's title over the shop, and the receipt's first line.
    EXPECT_GT(shot.CountIn(520, 585, 760, 615, kTitle, 20), 800);
    EXPECT_GT(shot.CountIn(240, 492, 1040, 515, kReceiptText, 20), 600);
  }
  // The player quits and starts again: the diamonds are there, and the
  // purchase is not delivered a second time.
  keepSave_ = true;
  const GameRun again = Play(60, "", "shop_purchase_restart", "--start hub");
  ASSERT_EQ(again.exitCode, 0) << again.output;
  EXPECT_EQ(Count(again.output, "CurrencyUICtrl: keys 40/20, gold 100, diamonds 160"), 1) << again.output;
  EXPECT_EQ(Count(again.output, "PurchaseFulfilment: Bought"), 0) << again.output;
}

TEST_F(DesktopPlay, TheShownChapterOpensTheChapterList) {
  constexpr Rgb kChangeButton{0.3f, 0.7f, 0.35f};
  const GameRun run = Play(150, ClickAt(60, 0, 90), "chapter_list", "--start hub");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Count(run.output, "no window class 'StageListMediator'"), 0) << run.output;
  Shot shot(shot_);
  ASSERT_TRUE(shot.ok()) << run.output;
  EXPECT_GT(shot.CountNear(UiX(0), UiY(-260), 30, kChangeButton), 2000);
}

// The level bar's fill under the HUD's top edge.
int LevelBarFill(const Shot& shot) { return shot.CountIn(UiX(-350), UiY(328), UiX(350), UiY(342), kExpFill); }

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
  // The front bar's full width is 764 design units, 13 rows counted.
  const int front = shot.CountIn(UiX(-400), UiY(328), UiX(400), UiY(342), kBossFill);
  const int full = static_cast<int>(764 * kUi);
  EXPECT_GT(front, 13 * full / 10);
  EXPECT_LE(front, 14 * full / 2 + 14 * 4);
  EXPECT_EQ(LevelBarFill(shot), 0);
}

// A room of each plain-run chapter in battle under the auto-pilot, and each
// chapter's own boss beside the hero at half its HP: the HUD stands and the
// boss bar shows. The screenshots stay in the build folder
// (desktop_play_chapter<N>_room.png and desktop_play_chapter<N>_boss.png).
TEST_F(DesktopPlay, ARoomOfEachPlainChapterAndItsBossInBattle) {
  struct Chapter {
    int number;
    int boss;
  };
  // The warden (one of the first halls' bosses), the shrine's dasher and the
  // vaults' boss.
  for (const Chapter c : {Chapter{1, 5002}, Chapter{3, 5012}, Chapter{5, 5021}}) {
    SCOPED_TRACE(c.number);
    const std::string chapter = "chapter" + std::to_string(c.number);
    PreferScreen("none");
    const GameRun room = Play(420, "", chapter + "_room", "--autopilot --chapter " + std::to_string(c.number));
    ASSERT_EQ(room.exitCode, 0) << room.output;
    Shot roomShot(shot_);
    ASSERT_TRUE(roomShot.ok()) << room.output;
    ExpectHud(roomShot);

    PreferScreen("Boss:" + std::to_string(c.boss));
    // The pilot also sends off the later chapters' start-of-run shop.
    const GameRun boss = Play(300, "", chapter + "_boss", "--autopilot --chapter " + std::to_string(c.number));
    ASSERT_EQ(boss.exitCode, 0) << boss.output;
    EXPECT_EQ(Count(boss.output, "the boss could not be placed"), 0) << boss.output;
    Shot bossShot(shot_);
    ASSERT_TRUE(bossShot.ok()) << boss.output;
    EXPECT_GT(bossShot.CountIn(UiX(-400), UiY(328), UiX(400), UiY(342), kBossFill), static_cast<int>(764 * kUi))
        << chapter;
  }
}

// The angel's event room served after the first room (the test layout
// preference), under the auto-pilot: the screenshot (desktop_play_angel_room.png)
// shows the angel upright, its golden halo above its pale robe, and the
// room's open door as a dark doorway in the right wall.
TEST_F(DesktopPlay, TheAngelsRoomShowsItUprightAndItsOpenDoorInTheWall) {
  PreferScreen("none");
  PlayerPrefsEncrypt::SetString("TestTMXID", "C01R11E");
  ASSERT_TRUE(engine::PlayerPrefs::Save());
  // Seven seconds in, the hero has come into the angel's room and not yet
  // reached the angel.
  const GameRun run = Play(420, "", "angel_room", "--autopilot");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  Shot shot(shot_);
  ASSERT_TRUE(shot.ok()) << run.output;
  // Inside the room's walls, clear of the HUD.
  constexpr Rgb kHalo{1.0f, 0.85f, 0.29f}, kRobe{0.95f, 0.9f, 0.69f};
  const Shot::Spot halo = shot.CentreIn(300, 80, 980, 620, kHalo, 20);
  ASSERT_GT(halo.pixels, 20);
  // The robe, looked for round the halo (the hero's bow is of a like tone).
  const int hx = static_cast<int>(halo.x), hy = static_cast<int>(halo.y);
  const Shot::Spot robe = shot.CentreIn(hx - 40, hy - 40, hx + 40, hy + 40, kRobe, 20);
  ASSERT_GT(robe.pixels, 20);
  EXPECT_GT(halo.y - robe.y, 4) << "the halo is not above the robe";
  EXPECT_LT(std::abs(halo.x - robe.x), 4) << "the angel lies on its side";
  // The door in the middle of the right wall: the leaves of the open door,
  // swung back, and the dark passage between them.
  constexpr Rgb kLeaf{0.54f, 0.35f, 0.17f}, kPassage{0.12f, 0.11f, 0.14f};
  EXPECT_GT(shot.CountIn(1005, 280, 1048, 440, kLeaf, 25), 60);
  EXPECT_GT(shot.CountIn(1005, 300, 1048, 420, kPassage, 25), 300);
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
  return shot.CountNear(UiX(-134), UiY(-106), 20, kSureButton) > 1000 &&
         shot.CountNear(UiX(134), UiY(-106), 20, kRefuseButton) > 1000 &&
         shot.CountIn(UiX(-250), UiY(110), UiX(250), UiY(160), kPanelText) > 180;
}

TEST_F(DesktopPlay, TheRevivePromptRevivesTheHeroOrEndsTheRun) {
  PreferScreen("Revive");
  struct Case {
    const char* name;
    int frames;
    std::string keys;
    bool prompt, revived, over;
  };
  // The hero falls two seconds into the room and the prompt comes 1.5 s
  // later; a revived hero falls again four seconds after its revive (a hero
  // still down cannot fall, so the second prompt shows the revive held).
  for (const Case& c :
       {Case{"revive_prompt", 400, "", true, false, false},
        Case{"revive_continue", 600, ClickAt(420, -134, -106), false, true, false},
        Case{"revive_declined", 1100, ClickAt(420, -134, -106) + " " + ClickAt(900, 134, -106), false, true, true}}) {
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
