/*
 * Checks how command line text becomes settings and simulated input. ParseOptions turns an
 * argument list into options or one error line, and CheckOptions and ResolveContentDir then
 * compare the content folder setting with the file system. KeyScript takes the --keys text and,
 * frame by frame, sets key, mouse and touch state in engine::Input. That input state is shared by
 * the whole process, so the script tests reset it between scripts, and within a simulated frame
 * they call Apply, then read the state, then call EndFrame.
 */
#include "app/AppOptions.h"

#include "app/KeyScript.h"
#include "app/TestScreen.h"
#include "platform/input/Input.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using app::ParseOptions;

TEST(AppOptions, ParsesEveryFlagInBothSpellings) {
  // Mixes the accepted spellings in one list: bare switches, a value as the next argument
  // (--frames 600) and a value after an equals sign (--seed=42).
  auto r = ParseOptions({"--headless", "--frames", "600", "--seed=42", "--content", "c", "--data-dir=/tmp/d", "--demo",
                         "render", "--verbose"});
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.frames, 600);
  EXPECT_EQ(r.options.seed, 42u);
  // Kept apart from the seed's value, so a caller can tell a seed that was asked for from a
  // default one.
  EXPECT_TRUE(r.options.seedGiven);
  EXPECT_EQ(r.options.contentDir, "c");
  EXPECT_EQ(r.options.dataDir, "/tmp/d");
  EXPECT_EQ(r.options.demo, "render");
  EXPECT_TRUE(r.options.verbose);
  EXPECT_FALSE(r.options.fixedStep);
  // 0 lies outside the 1 to 99 that --chapter accepts, so it can only mean that no chapter was
  // named.
  EXPECT_EQ(r.options.chapter, 0);
  EXPECT_EQ(ParseOptions({"--chapter=3", "--mode", "main"}).options.chapter, 3);
  // The default is filled in even without --autopilot; only naming --pilot-skills without
  // --autopilot is an error.
  EXPECT_EQ(r.options.pilotSkills, "families");
  EXPECT_EQ(ParseOptions({"--autopilot", "--pilot-skills=rare"}).options.pilotSkills, "rare");
  // Needs a second parse, because --screenshot is refused together with the --headless of the
  // first list.
  auto windowed = ParseOptions({"--screenshot", "s.png", "--fixed-step", "--network", "on"});
  ASSERT_TRUE(windowed.ok()) << windowed.error;
  EXPECT_EQ(windowed.options.screenshot, "s.png");
  EXPECT_TRUE(windowed.options.fixedStep);
  EXPECT_EQ(windowed.options.network, "on");
  EXPECT_FALSE(windowed.options.verbose);
}

TEST(AppOptions, DefaultsLeaveTheContentRootToTheExecutableAndUseTheXdgDataFolder) {
  auto r = ParseOptions({});
  ASSERT_TRUE(r.ok());
  EXPECT_FALSE(r.options.headless);
  // An optional rather than a number: 0 is a valid --frames value, so it could not also stand for
  // "not given".
  EXPECT_FALSE(r.options.frames.has_value());
  // Empty is the mark that ResolveContentDir looks for: it fills in an empty folder and keeps one
  // that was named.
  EXPECT_EQ(r.options.contentDir, "");
  EXPECT_EQ(r.options.dataDir, app::DefaultDataDir());
  EXPECT_NE(r.options.dataDir.find("roomfall"), std::string::npos);
}

// Each row pairs an argument list with the whole error text, compared exactly, so a change of
// wording in the parser, or a new key or screen name, has to be made in these rows too.
TEST(AppOptions, BadInputGivesOneLineErrors) {
  struct Case {
    std::vector<std::string> args;
    std::string expected;
  };
  // The --keys rows show how a bad step picks its message: a step with an @ gets the pointer and
  // window forms, one without gets the FRAME:KEY forms, and a well-formed step with an unlisted
  // key gets the list of keys. In "0:W+ 10:Q+" the first step is good, and the error names the
  // second. Numbers must be used up to the end, so "1x" and "50x1" fail, and names are
  // case-sensitive, so "pause" and "Rare" fail.
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--frames"}, "missing value for --frames"},
      {{"--frames", "ten"}, "--frames needs a whole number of 0 or more, got 'ten'"},
      {{"--frames", "-1"}, "--frames needs a whole number of 0 or more, got '-1'"},
      {{"--seed", "1x"}, "--seed needs a whole number of 0 or more, got '1x'"},
      {{"--demo", "x"}, "--demo takes render, widgets or hero, got 'x'"},
      {{"--network", "yes"}, "--network takes auto, on or off, got 'yes'"},
      {{"--headless=yes"}, "unknown option '--headless=yes'"},
      {{"--headless", "--screenshot", "s.png"}, "--screenshot needs a window; it cannot be used with --headless"},
      {{"--screenshot=s.png", "--headless"}, "--screenshot needs a window; it cannot be used with --headless"},
      {{"--keys", "10:D"}, "--keys: '10:D' is not FRAME:KEY+ or FRAME:KEY-"},
      {{"--keys", "D+"}, "--keys: 'D+' is not FRAME:KEY+ or FRAME:KEY-"},
      {{"--keys", "x:D+"}, "--keys: 'x:D+' is not FRAME:KEY+ or FRAME:KEY-"},
      {{"--keys", "-5:D+"}, "--keys: '-5:D+' is not FRAME:KEY+ or FRAME:KEY-"},
      {{"--keys", "10:+"}, "--keys: '10:+' is not FRAME:KEY+ or FRAME:KEY-"},
      {{"--keys", "0:W+ 10:Q+"}, "--keys: unknown key 'Q' (W A S D J G Up Down Left Right Escape F3)"},
      {{"--keys", "5:Click@10"},
       "--keys: '5:Click@10' is not FRAME:Click@X,Y, FRAME:Mouse[+-]@X,Y, FRAME:Touch[+-]@X,Y or FRAME:Window@W,H"},
      {{"--keys", "5:Click@x,10"},
       "--keys: '5:Click@x,10' is not FRAME:Click@X,Y, FRAME:Mouse[+-]@X,Y, FRAME:Touch[+-]@X,Y or FRAME:Window@W,H"},
      {{"--keys", "5:Mouse*@1,2"},
       "--keys: '5:Mouse*@1,2' is not FRAME:Click@X,Y, FRAME:Mouse[+-]@X,Y, FRAME:Touch[+-]@X,Y or FRAME:Window@W,H"},
      {{"--keys", "5:Wheel+@1,2"},
       "--keys: '5:Wheel+@1,2' is not FRAME:Click@X,Y, FRAME:Mouse[+-]@X,Y, FRAME:Touch[+-]@X,Y or FRAME:Window@W,H"},
      {{"--keys", "5:Window@0,700"},
       "--keys: '5:Window@0,700' is not FRAME:Click@X,Y, FRAME:Mouse[+-]@X,Y, FRAME:Touch[+-]@X,Y or FRAME:Window@W,H"},
      {{"--keys", "x:Touch@1,2"},
       "--keys: 'x:Touch@1,2' is not FRAME:Click@X,Y, FRAME:Mouse[+-]@X,Y, FRAME:Touch[+-]@X,Y or FRAME:Window@W,H"},
      // The super skill's double tap has no key.
      {{"--keys", "0:K+"}, "--keys: unknown key 'K' (W A S D J G Up Down Left Right Escape F3)"},
      {{"--keys", "0:F4+"}, "--keys: unknown key 'F4' (W A S D J G Up Down Left Right Escape F3)"},
      // An empty folder name would quietly stand for the default folder.
      {{"--data-dir", ""}, "--data-dir needs a folder, got an empty name"},
      {{"--data-dir="}, "--data-dir needs a folder, got an empty name"},
      {{"--content", ""}, "--content needs a folder, got an empty name"},
      {{"--test-screen"}, "missing value for --test-screen"},
      {{"--test-screen", "Home"},
       "--test-screen takes ChooseSkill, GameOver, Revive, Pause, HeroDeath, Boss, Boss:ID, Wheel, Cups, Chest or "
       "none, got 'Home'"},
      {{"--test-screen="},
       "--test-screen takes ChooseSkill, GameOver, Revive, Pause, HeroDeath, Boss, Boss:ID, Wheel, Cups, Chest or "
       "none, got ''"},
      {{"--test-screen", "pause"},
       "--test-screen takes ChooseSkill, GameOver, Revive, Pause, HeroDeath, Boss, Boss:ID, Wheel, Cups, Chest or "
       "none, got 'pause'"},
      {{"--test-screen", "Boss:"},
       "--test-screen takes ChooseSkill, GameOver, Revive, Pause, HeroDeath, Boss, Boss:ID, Wheel, Cups, Chest or "
       "none, got 'Boss:'"},
      {{"--test-screen", "Boss:50x1"},
       "--test-screen takes ChooseSkill, GameOver, Revive, Pause, HeroDeath, Boss, Boss:ID, Wheel, Cups, Chest or "
       "none, got 'Boss:50x1'"},
      {{"--acted-ids", ""}, "--acted-ids needs a file name, got an empty name"},
      {{"--chapter", "0"}, "--chapter needs a chapter number from 1 to 99, got '0'"},
      {{"--chapter", "100"}, "--chapter needs a chapter number from 1 to 99, got '100'"},
      {{"--chapter", "two"}, "--chapter needs a chapter number from 1 to 99, got 'two'"},
      {{"--chapter", "3", "--mode", "survivor"},
       "--chapter picks the chapter a run plays; it cannot be used with --mode survivor"},
      {{"--hub-tour"}, "--hub-tour tours the hub: it needs --start hub, and cannot be used with --autopilot or --demo"},
      {{"--hub-tour", "--start", "hub", "--autopilot"},
       "--hub-tour tours the hub: it needs --start hub, and cannot be used with --autopilot or --demo"},
      {{"--autopilot", "--pilot-skills", "Rare"}, "--pilot-skills takes families or rare, got 'Rare'"},
      {{"--autopilot", "--pilot-skills"}, "missing value for --pilot-skills"},
      {{"--pilot-skills", "rare"}, "--pilot-skills picks the auto-pilot's skills: it needs --autopilot"},
  };
  for (const Case& c : cases) {
    auto r = ParseOptions(c.args);
    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it. Many rows share
    // the same first argument; the expected text in the failure tells them apart.
    EXPECT_EQ(r.error, c.expected) << c.args[0];
    EXPECT_EQ(r.error.find('\n'), std::string::npos);
  }
}

TEST(AppOptions, EveryTestScreenAndEveryKeyTheGameReadsIsTaken) {
  // Walks the program's own list, so a screen added there is tested here without a change.
  for (std::string_view screen : app::TestScreen::kScreens) {
    auto r = ParseOptions({"--test-screen", std::string(screen)});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.testScreen, screen);
  }
  // The boss form with an id is open-ended, so one sample id stands for it; the text is stored
  // whole, prefix included.
  EXPECT_EQ(ParseOptions({"--test-screen", "Boss:5021"}).options.testScreen, "Boss:5021");
  // "none" is stored as a word of its own and stays distinct from the empty string of an absent
  // option.
  EXPECT_EQ(ParseOptions({"--test-screen=none"}).options.testScreen, "none");
  EXPECT_EQ(ParseOptions({}).options.testScreen, "");
  using engine::KeyCode;
  // The same twelve names, in the same order, as in the unknown-key error above. A key added to
  // the parser belongs in both places.
  const std::pair<const char*, KeyCode> keys[] = {{"W", KeyCode::W},
                                                  {"A", KeyCode::A},
                                                  {"S", KeyCode::S},
                                                  {"D", KeyCode::D},
                                                  {"J", KeyCode::J},
                                                  {"G", KeyCode::G},
                                                  {"Up", KeyCode::UpArrow},
                                                  {"Down", KeyCode::DownArrow},
                                                  {"Left", KeyCode::LeftArrow},
                                                  {"Right", KeyCode::RightArrow},
                                                  {"Escape", KeyCode::Escape},
                                                  {"F3", KeyCode::F3}};
  for (const auto& [name, key] : keys) {
    std::string error;
    // For W this builds "3:W+ 4:W-", one press and one release.
    auto script = app::KeyScript::Parse(std::string("3:") + name + "+ 4:" + name + "-", error);
    ASSERT_TRUE(script) << error;
    // Must stop the test on a wrong count, since the lines below index both steps.
    ASSERT_EQ(script->steps().size(), 2u);
    EXPECT_EQ(script->steps()[0].key, key) << name;
    EXPECT_TRUE(script->steps()[0].down);
    EXPECT_FALSE(script->steps()[1].down);
  }
}

TEST(AppOptions, TheKeyScriptPressesAndReleasesItsKeysAtTheirFrames) {
  // The text is uneven on purpose: two spaces after "30:Left+", and "90:Left-" written after a
  // step of frame 91. Steps must therefore take effect by frame number, not by their place in the
  // text.
  auto r = ParseOptions({"--keys=0:W+ 30:Left+  30:W- 90:Escape+ 91:Escape- 90:Left-"});
  ASSERT_TRUE(r.ok()) << r.error;
  std::string error;
  // The options hold the script as plain text, so it is parsed again here to get steps that can be
  // applied.
  std::optional<app::KeyScript> script = app::KeyScript::Parse(r.options.keys, error);
  ASSERT_TRUE(script) << error;
  using engine::KeyCode;
  struct Frame {
    int64_t frame;
    std::vector<KeyCode> held;
  };
  const KeyCode all[] = {KeyCode::W, KeyCode::LeftArrow, KeyCode::Escape};
  // Clears whatever an earlier test left held, which would otherwise show up as a key down on
  // frame 0.
  engine::Input::Reset();
  // Frame 29 has no step and shows that W stays held between steps; on frame 30 Left replaces W,
  // and on frame 90 Escape replaces Left. The frames with steps (0, 30, 90 and 91) are all in this
  // list, so the test does not rely on Apply catching up on skipped frames.
  for (const Frame& f : {Frame{0, {KeyCode::W}}, Frame{29, {KeyCode::W}}, Frame{30, {KeyCode::LeftArrow}},
                         Frame{90, {KeyCode::Escape}}, Frame{91, {}}}) {
    script->Apply(f.frame);
    for (KeyCode key : all) {
      // Keys missing from the frame's list must read as up, so a release that failed is caught as
      // well as a press.
      const bool held = std::find(f.held.begin(), f.held.end(), key) != f.held.end();
      EXPECT_EQ(engine::Input::GetKey(key), held) << "frame " << f.frame << " key " << static_cast<int>(key);
    }
    engine::Input::EndFrame();
  }
  // Escape went down on frame 90 only: a single press.
  engine::Input::Reset();
  script->Apply(90);
  EXPECT_TRUE(engine::Input::GetKeyDown(KeyCode::Escape));
  engine::Input::Reset();
  // A click presses the left button where it says and lets go a frame later.
  std::optional<app::KeyScript> click = app::KeyScript::Parse("7:Click@1240,675.5", error);
  ASSERT_TRUE(click) << error;
  click->Apply(7);
  EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
  EXPECT_EQ(engine::Input::mousePosition().x, 1240);
  // The half pixel shows that coordinates are read as fractions, not whole numbers.
  EXPECT_EQ(engine::Input::mousePosition().y, 675.5f);
  engine::Input::EndFrame();
  // The text has no step for frame 8: the click at 7 brings its own release one frame later.
  click->Apply(8);
  EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
  engine::Input::Reset();
  // A drag: the left button or a finger goes down, moves and lets go where
  // each step says (the mouse is finger 0, the script's finger is 1).
  for (const char* pointer : {"Mouse", "Touch"}) {
    SCOPED_TRACE(pointer);
    const std::string p = pointer;
    // For Mouse the text is "3:Mouse+@100,50 4:Mouse@130,50 5:Mouse-@140,60"; the middle step has
    // no sign and only moves the pointer.
    std::optional<app::KeyScript> drag =
        app::KeyScript::Parse("3:" + p + "+@100,50 4:" + p + "@130,50 5:" + p + "-@140,60", error);
    ASSERT_TRUE(drag) << error;
    const int finger = p == "Mouse" ? 0 : app::KeyScript::kFinger;
    struct Seen {
      engine::TouchPhase phase;
      engine::Vector2 at;
    };
    const Seen frames[] = {{engine::TouchPhase::Began, {100, 50}},
                           {engine::TouchPhase::Moved, {130, 50}},
                           {engine::TouchPhase::Ended, {140, 60}}};
    for (int i = 0; i < 3; ++i) {
      drag->Apply(3 + i);
      // The ended touch still counts on frame 5, so the count is 1 on each of the three frames;
      // GetTouch(0) relies on it.
      ASSERT_EQ(engine::Input::touchCount(), 1) << i;
      const engine::Touch t = engine::Input::GetTouch(0);
      EXPECT_EQ(t.fingerId, finger) << i;
      EXPECT_EQ(t.phase, frames[i].phase) << i;
      EXPECT_EQ(t.position.x, frames[i].at.x) << i;
      EXPECT_EQ(t.position.y, frames[i].at.y) << i;
      // Closes the frame. After the last one the ended touch is gone, which the zero count below
      // the loop checks.
      engine::Input::EndFrame();
    }
    EXPECT_EQ(engine::Input::touchCount(), 0);
    engine::Input::Reset();
  }
  // A window size is for the window alone; the script's last step is its
  // last frame, a click's release included.
  std::optional<app::KeyScript> resize = app::KeyScript::Parse("4:Window@900,700 9:Click@1,1", error);
  ASSERT_TRUE(resize) << error;
  EXPECT_FALSE(resize->WindowSizeAt(3));
  // Also guards the two dereferences that follow.
  ASSERT_TRUE(resize->WindowSizeAt(4));
  EXPECT_EQ(resize->WindowSizeAt(4)->x, 900);
  EXPECT_EQ(resize->WindowSizeAt(4)->y, 700);
  // Applying the frame of a window step must leave the pointer alone, although the step carries
  // coordinates like a click's.
  resize->Apply(4);
  EXPECT_EQ(engine::Input::touchCount(), 0);
  // The click on frame 9 lets go on frame 10, so a run that stopped at 9 would leave the button
  // down.
  EXPECT_EQ(resize->LastFrame(), 10);
  // An empty script gives -1, the frame before 0, and so differs from a script whose last step is
  // on frame 0.
  EXPECT_EQ(app::KeyScript().LastFrame(), -1);
}

TEST(AppOptions, MissingContentFolderIsReported) {
  app::AppOptions o;
  o.contentDir = "/nonexistent/roomfall/content";
  // The result is the error text itself; an empty string means the options passed.
  EXPECT_EQ(app::CheckOptions(o), "content folder '/nonexistent/roomfall/content' not found");
  o.contentDir = ROOMFALL_SOURCE_DIR;
  EXPECT_EQ(app::CheckOptions(o), "");
}

// Without --content the game takes the root the build assembles next to its
// executable (bin/../content), else the installed one in the share folder.
TEST(AppOptions, DefaultContentRootIsTheAssembledOneNextToTheExecutable) {
  namespace fs = std::filesystem;
  const fs::path prefix = TestFolder("content-roots");
  // A content folder left by an interrupted run would make the "no content root found" check fail.
  fs::remove_all(prefix);
  fs::create_directories(prefix / "bin");
  const fs::path built = prefix / "content";
  const fs::path installed = prefix / "share" / "roomfall" / "content";
  // The order is the order of preference: the first root that exists wins.
  EXPECT_EQ(app::DefaultContentRoots(prefix / "bin"), (std::vector<fs::path>{built, installed}));

  app::AppOptions o;
  // Only bin exists so far, so both candidates fail and the message names them in search order.
  EXPECT_EQ(app::ResolveContentDir(o, prefix / "bin"), "no content root found (looked in " + built.string() + ", " +
                                                           installed.string() +
                                                           "); build the game or name one with --content DIR");
  fs::create_directories(installed);
  EXPECT_EQ(app::ResolveContentDir(o, prefix / "bin"), "");
  // Success is reported by the empty return, and the folder found is written back into the
  // options.
  EXPECT_EQ(o.contentDir, installed.string());
  fs::create_directories(built);
  // Needed because a folder already set is kept: without the clear, the installed root found above
  // would stay and the built one would not be tried.
  o.contentDir.clear();
  EXPECT_EQ(app::ResolveContentDir(o, prefix / "bin"), "");
  EXPECT_EQ(o.contentDir, built.string());
  // A root named on the command line is kept as it is.
  o.contentDir = "elsewhere";
  // The name comes back unchanged, neither replaced by a default root nor joined to the
  // executable's folder, though both default roots exist by now.
  EXPECT_EQ(app::ResolveContentDir(o, prefix / "bin"), "");
  EXPECT_EQ(o.contentDir, "elsewhere");
  fs::remove_all(prefix);
}

}  // namespace
