// The links' stand-ins in the running game: every chapter, every side mode
// and every challenge of the content, and a tour of the hub's windows ending
// in its Play, through the installed game. No hook of any link may answer
// with its default, nor still hold it, but those the list below names, each
// right by its Part for this build; a failure lists the others with their
// plays and calls.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/AutoPilotRun.h"
#include "app/GameApp.h"
#include "platform/core/Log.h"
#include "platform/core/StandIn.h"
#include "screens/hub/MainModuleMediator.h"
#include "support/TestFolder.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/WindowUI.h"

namespace {

// The defaults that are the right answer of this build, with the reason.
const std::map<std::string, std::string>& RightByTheirPart() {
  static const std::map<std::string, std::string> list = {
      {"battle/links/ServiceLink.h:Vibrate",
       "a critical hit vibrates the device only on Android and iPhone; a desktop has no vibration motor"},
  };
  return list;
}

struct Play {
  std::string name;
  std::vector<std::string> args;
  int frames;
  // The hub tour plays the player's own path instead of the auto-pilot's.
  bool hubTour = false;
};

std::vector<Play> Plays() {
  std::vector<Play> plays;
  for (int chapter = 1; chapter <= 5; ++chapter)
    plays.push_back({"chapter " + std::to_string(chapter), {"--chapter", std::to_string(chapter)}, 30000});
  for (const char* mode : {"gold", "crystal", "material", "chest"}) plays.push_back({mode, {"--mode", mode}, 20000});
  // The parkour countdown is ten minutes; its rooms and pieces come at once.
  plays.push_back({"parkour", {"--mode", "parkour"}, 3000});
  for (int id = 2101; id <= 2108; ++id)
    plays.push_back(
        {"challenge " + std::to_string(id), {"--mode", "challenge", "--challenge", std::to_string(id)}, 20000});
  plays.push_back({"hub tour", {"--start", "hub"}, 0, true});
  return plays;
}

// The windows the hub's pages and buttons open.
const std::vector<WindowID> kHubWindows = {
    WindowID::WindowID_Setting,   WindowID::WindowID_Char,     WindowID::WindowID_Active,   WindowID::WindowID_Card,
    WindowID::WindowID_Challenge, WindowID::WindowID_Achieve,  WindowID::WindowID_Mail,     WindowID::WindowID_Shop,
    WindowID::WindowID_StageList, WindowID::WindowID_LayerBox, WindowID::WindowID_Language, WindowID::WindowID_Producer,
    WindowID::WindowID_BoxChoose, WindowID::WindowID_KeyBuy};

class StandInsTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetConsole(false); }
  void TearDown() override { engine::Log::SetConsole(true); }

  static void Steps(app::GameApp& game, int frames) {
    for (int i = 0; i < frames; ++i) game.StepHeadless();
  }
  static bool StepUntil(app::GameApp& game, const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) game.StepHeadless();
    return done();
  }

  // Each window the hub offers, opened and closed again, then Play.
  static void TourTheHub(app::GameApp& game) {
    ASSERT_TRUE(StepUntil(
        game, [] { return WindowUI::IsWindowOpened(WindowID::WindowID_Main) && MainModuleMediator::Button_Start(); },
        900))
        << "the hub did not open";
    for (WindowID id : kHubWindows) {
      WindowUI::ShowWindow(id);
      Steps(game, 30);
      WindowUI::CloseWindow(id);
      Steps(game, 10);
    }
    ButtonCtrl* play = MainModuleMediator::Button_Start();
    ASSERT_TRUE(play != nullptr && play->onClick) << "the hub has no Play";
    play->onClick();
    ASSERT_TRUE(StepUntil(
        game, [] { return WindowUI::IsWindowOpened(WindowID::WindowID_Battle); }, 600))
        << "Play opened no run";
    Steps(game, 900);
  }

  // The defaults that answered and those still held, by name, with the plays
  // and counts.
  std::map<std::string, std::map<std::string, int>> answered, held;
};

TEST_F(StandInsTest, NoDefaultAnswersOrStaysInPlayButThoseRightByTheirPart) {
  for (const Play& play : Plays()) {
    SCOPED_TRACE(play.name);
    MainModuleMediator::ResetShared();  // the hub's parts outlive a game
    const auto data = TestFolder("standins-" + play.name);
    std::filesystem::remove_all(data);
    std::vector<std::string> args = {"--headless", "--seed",     "1", "--content", ROOMFALL_RUNTIME_CONTENT_DIR,
                                     "--data-dir", data.string()};
    if (!play.hubTour) args.push_back("--autopilot");
    args.insert(args.end(), play.args.begin(), play.args.end());
    auto parsed = app::ParseOptions(args);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    app::GameApp game(parsed.options);
    // The engine's reset at the start clears the counts of the last play.
    ASSERT_TRUE(game.StartHeadless());
    if (play.hubTour) {
      ASSERT_NO_FATAL_FAILURE(TourTheHub(game));
    } else {
      StepUntil(
          game, [&] { return game.Watcher() != nullptr && game.Watcher()->Over(); }, play.frames);
    }
    for (const auto& [name, calls] : engine::StandIns::Counts()) answered[name][play.name] += calls;
    for (const auto& [name, copies] : engine::StandIns::Held()) held[name][play.name] += copies;
    game.Stop();
    std::filesystem::remove_all(data);
  }

  auto report = [](const std::map<std::string, std::map<std::string, int>>& found, const char* what) {
    std::string text;
    for (const auto& [name, plays] : found) {
      if (RightByTheirPart().count(name) != 0) continue;
      text += "\n  " + name + " " + what + " in";
      for (const auto& [play, n] : plays) text += " " + play + " (" + std::to_string(n) + ")";
    }
    return text;
  };
  const std::string wrongAnswers = report(answered, "answered");
  const std::string wrongHolds = report(held, "was never filled");
  EXPECT_TRUE(wrongAnswers.empty()) << "stand-ins answered in play:" << wrongAnswers;
  EXPECT_TRUE(wrongHolds.empty()) << "hooks kept their stand-in in play:" << wrongHolds;
}

}  // namespace
