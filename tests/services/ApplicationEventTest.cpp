// The application's life-cycle reactions: pause, resume and quit order,
// the scripts' interruption message, play time counted per whole second,
// the only-main-window check and the start-up and notice checks.
#include <string>
#include <vector>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GuideManager.h"
#include "battle/HoldManager.h"
#include "framework/LogCapture.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "save/PlayerPrefsMgr.h"
#include "services/ApplicationEvent.h"
#include "services/ServicesFixture.h"
#include "support/NotificationRecorder.h"
#include "support/ScriptRecorder.h"
#include "ui/window/WindowUI.h"

namespace {

using Mode = BattleModuleData::GameMode;

// Ad service calls and analytics log lines go into one list, events, so the tests can check which
// of the two came first.
class ApplicationEventTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    ApplicationEvent::AdsPause = [this](bool paused) { events.push_back(paused ? "ads pause" : "ads resume"); };
    ApplicationEvent::EnsureCreated();
    app = ApplicationEvent::Instance;
    // A fatal failure in SetUp makes the test framework skip the test body, so no test runs with a
    // null app.
    ASSERT_NE(app, nullptr);
    // Added after the object is created, so lines logged during its creation do not appear in
    // events.
    logId = engine::Log::AddListener([this](const std::string& text, const std::string&, engine::LogKind) {
      const std::string prefix = std::string(SdkManager::kLogTag) + std::string(SdkManager::kAnalyticsPrefix);
      // rfind with position 0 is a starts-with test. The prefix is cut off, which leaves texts
      // such as "send_event: eventId:app_start".
      if (text.rfind(prefix, 0) == 0) events.push_back(text.substr(prefix.size()));
    });
  }
  void TearDown() override {
    engine::Log::RemoveListener(logId);
    // The in-game flag is static and would otherwise carry over into the next test.
    GameLogic::SetInGame(false);
    ServicesTest::TearDown();
  }
  // The default of -1 tells "never stored" apart from a stored 0.
  int StoredPlayTime() const { return PlayerPrefsEncrypt::GetInt("PlayerPrefsMgr_gametime", -1); }
  static void Step(float seconds) { engine::Engine::Instance().Step(seconds); }

  ApplicationEvent* app = nullptr;
  std::vector<std::string> events;
  int logId = 0;
};

TEST_F(ApplicationEventTest, FirstPauseNoticeReachesOnlyTheAdService) {
  int raised = 0;
  auto handler = [&](bool) { ++raised; };
  struct Owner {
  } owner;
  // The address of owner and the name "test" identify the subscription; the struct needs no
  // content.
  ApplicationEvent::OnAppPause.Add(engine::Callback<void(bool)>(&owner, "test", handler));
  PlayerPrefsMgr::Instance().gametime.value = 42;
  engine::Application::SetPaused(true);
  EXPECT_EQ(events, std::vector<std::string>{"ads pause"});
  EXPECT_EQ(raised, 0);
  // The counter was 42 in memory, but the first pause does not write it.
  EXPECT_EQ(StoredPlayTime(), -1);
  EXPECT_TRUE(app->isPause);

  events.clear();
  engine::Application::SetPaused(false);
  engine::Application::SetPaused(true);
  // The ad service is told first on both the resume and the second pause; the analytics line
  // follows. From here on each notice also reaches OnAppPause, which gives the two raises, and the
  // second pause stores the 42.
  EXPECT_EQ(events, (std::vector<std::string>{"ads resume", "send_event: eventId:app_start", "ads pause",
                                              "send_app_end: duration:0"}));
  EXPECT_EQ(raised, 2);
  EXPECT_TRUE(app->isPause);
  EXPECT_EQ(StoredPlayTime(), 42);
}

TEST_F(ApplicationEventTest, ComingBackDuringARunAsksTheScriptsUnlessTheRunCannotTakeIt) {
  std::vector<std::string> scripts;
  roomfall::test::ScriptRecorder recorder([&](const std::string& line) { scripts.push_back(line); });
  struct Case {
    const char* name;
    bool inGame;
    Mode mode;
    bool paused;
    bool message;
  };
  // Only the first row expects the message; each other row changes one condition that must
  // suppress it.
  const Case cases[] = {
      {"a main run", true, Mode::eLevel, false, true},
      {"the score duel", true, Mode::eMatchDefenceTime, false, false},
      {"a window holds the pause", true, Mode::eLevel, true, false},
      {"outside a run", false, Mode::eLevel, false, false},
  };
  engine::Application::SetPaused(true);  // the first notice
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scripts.clear();
    events.clear();
    GameLogic::SetInGame(c.inGame);
    GameLogic::BattleData().SetMode(c.mode, BattleModuleData::BattleSource::eWorld);
    // The game's own pause is held only around the application's pause and resume, then released
    // so the next case starts without it.
    if (c.paused) GameLogic::SetPause(true);
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    if (c.paused) GameLogic::SetPause(false);
    EXPECT_EQ(scripts, c.message ? std::vector<std::string>{"script {\"funcid\":8}"} : std::vector<std::string>{});
    ASSERT_FALSE(events.empty());
    // The app_start line comes last in every case, whether or not the scripts were asked.
    EXPECT_EQ(events.back(), "send_event: eventId:app_start");
  }
}

TEST_F(ApplicationEventTest, QuitWritesTheCounterThenTheAppEndThenSetsTheFlag) {
  PlayerPrefsMgr::Instance().gametime.value = 17;
  // Starts as true so that the later EXPECT_FALSE fails if the app-end line is never logged.
  bool flagAtAppEnd = true;
  const int id = engine::Log::AddListener([&](const std::string& text, const std::string&, engine::LogKind) {
    if (text.find("send_app_end") != std::string::npos) {
      flagAtAppEnd = ApplicationEvent::bQuit;
      // Checked inside the log callback, at the moment the line is written, to prove the counter
      // was stored before it.
      EXPECT_EQ(StoredPlayTime(), 17);
    }
  });
  engine::Application::Quit();
  engine::Log::RemoveListener(id);
  EXPECT_EQ(events, std::vector<std::string>{"send_app_end: duration:0"});
  EXPECT_FALSE(flagAtAppEnd);
  EXPECT_TRUE(ApplicationEvent::bQuit);
  EXPECT_EQ(StoredPlayTime(), 17);
}

TEST_F(ApplicationEventTest, PlayTimeCountsOneSecondAFrameOnlyDuringARun) {
  PlayerPrefsMgr::PrefDataInt& counter = PlayerPrefsMgr::Instance().gametime;
  // Outside a run the late step counts nothing.
  for (int i = 0; i < 200; ++i) Step(1.0f / 60);
  EXPECT_EQ(counter.value, 0);

  GameLogic::SetInGame(true);
  Step(0.25f);  // the first frame of a run counts its second
  EXPECT_EQ(counter.value, 1);
  // The whole second the run is in now; the loop below steps until it changes.
  const int second = app->currentgametime;
  // Frames within the same whole second add nothing.
  while (app->currentgametime == second) {
    const int before = counter.value;
    Step(0.05f);
    // Checked again after the step because the step itself may cross into the next second. That
    // crossing frame is the one that adds, and the total of 2 after the loop covers it.
    if (app->currentgametime == second) {
      EXPECT_EQ(counter.value, before);
    }
  }
  EXPECT_EQ(counter.value, 2);
  // A frame after a 5-second stall adds exactly one.
  Step(5.0f);
  // The counter follows changes of the whole second, not the time that passed, so five seconds in
  // one frame add 1 and not 5.
  EXPECT_EQ(counter.value, 3);
  // Counting goes on while a window holds the game's pause.
  GameLogic::SetPause(true);
  Step(1.0f);
  GameLogic::SetPause(false);
  EXPECT_EQ(counter.value, 4);
  // In memory only, until a flush.
  EXPECT_EQ(StoredPlayTime(), -1);
}

TEST_F(ApplicationEventTest, OnlyMainCheckRunsAtTheNextLateStep) {
  std::vector<std::string> notes;
  roomfall::test::RecordingFacade::Install([&](const std::string& name, const std::any&) { notes.push_back(name); });
  int onlyMain = 0;
  struct Owner {
  } owner;
  ApplicationEvent::OnOnlyMain.Add(engine::Callback<void()>(&owner, "hub", [&] { ++onlyMain; }));
  // Counts how often a notification was sent; the comparison is evaluated first, so each match
  // adds 1.
  auto count = [&](const char* name) {
    int n = 0;
    for (const std::string& s : notes) n += s == name;
    return n;
  };

  // A close leaving [1, 6] triggers nothing.
  app->OnWindowClose(WindowID::WindowID_Setting, {WindowID::WindowID_Main, WindowID::WindowID_Setting});
  Step(1.0f / 60);
  EXPECT_EQ(onlyMain, 0);
  EXPECT_EQ(count("MainUI_UpdatePage"), 0);

  // A close leaving [1]: raised at the next late step, once.
  app->OnWindowClose(WindowID::WindowID_Setting, {WindowID::WindowID_Main});
  // Closing only marks the check as due; nothing is raised inside the call.
  EXPECT_EQ(onlyMain, 0);
  Step(1.0f / 60);
  // The second frame shows that the mark is used up by the first.
  Step(1.0f / 60);
  EXPECT_EQ(onlyMain, 1);
  EXPECT_EQ(count("MainUI_UpdatePage"), 1);

  // Another window opening before the late step cancels it; the main one does not.
  app->OnWindowClose(WindowID::WindowID_Setting, {WindowID::WindowID_Main});
  app->OnWindowOpen(WindowID::WindowID_Main, {WindowID::WindowID_Main});
  EXPECT_TRUE(app->bCheckOnlyMain);
  app->OnWindowOpen(WindowID::WindowID_Setting, {WindowID::WindowID_Main, WindowID::WindowID_Setting});
  // Opening the main window left the mark alone, and opening the settings window clears it, so the
  // next late step has nothing to raise.
  EXPECT_FALSE(app->bCheckOnlyMain);
  EXPECT_FALSE(app->bOnlyMain);
  Step(1.0f / 60);
  EXPECT_EQ(onlyMain, 1);
  EXPECT_EQ(count("MainUI_UpdatePage"), 1);

  // A tutorial that starts takes the place of the event; the page update is still sent.
  HoldManager::Guide().Card_Init();
  ASSERT_NE(HoldManager::Guide().mCard, nullptr);
  // With process at 1 the tutorial takes over at the next check, so onlyMain stays at 1 while the
  // page update count rises to 2.
  HoldManager::Guide().mCard->process = 1;
  app->OnWindowClose(WindowID::WindowID_Setting, {WindowID::WindowID_Main});
  Step(1.0f / 60);
  EXPECT_EQ(onlyMain, 1);
  EXPECT_EQ(count("MainUI_UpdatePage"), 2);

  // Removal matches by owner and name, so an empty function is enough. It is needed because the
  // event is static while owner and the counters are locals of this test.
  ApplicationEvent::OnOnlyMain.Remove(engine::Callback<void()>(&owner, "hub", [] {}));
  EXPECT_FALSE(ApplicationEvent::OnOnlyMain.HasSubscribers());
}

TEST_F(ApplicationEventTest, NoticeOpensOnceTwoDaysAfterTheFirstSetUp) {
  // Never stored: the span from tick 0 is far above two days.
  EXPECT_TRUE(ApplicationEvent::CheckNotice());
  // The first successful check records that the notice was shown, so asking again at the same time
  // says no.
  EXPECT_FALSE(ApplicationEvent::CheckNotice());

  // Clears that record too, so the second half starts like a fresh install.
  PlayerPrefsEncrypt::DeleteAll();
  SdkManager::set_first_setup_time();
  // Two days are 172,800 seconds; one tick less must still refuse. The single tick added below
  // reaches the limit exactly, which counts as enough.
  now += 2LL * 24 * 3600 * Zek::Util::DateTime::kTicksPerSecond - 1;
  EXPECT_FALSE(ApplicationEvent::CheckNotice());
  now += 1;
  EXPECT_TRUE(ApplicationEvent::CheckNotice());
}

TEST_F(ApplicationEventTest, SignInMessagesOnlyLogAndCount) {
  LogCapture log;
  SdkManager::GameCenter_add_login_count();
  app->on_gamecenter_change("false");
  // One explicit add and one "false" message bring the count to 2; the "true" message below leaves
  // it there.
  EXPECT_EQ(SdkManager::GameCenter_get_login_count(), 2);
  app->on_gamecenter_change("true");
  EXPECT_EQ(SdkManager::GameCenter_get_login_count(), 2);
  app->on_login_callback("g1");
  EXPECT_TRUE(log.Contains("授权 on_gamecenter_change = false"));
  EXPECT_TRUE(log.Contains("授权 on_login_callback = g1"));
  EXPECT_FALSE(log.Contains("success!!!"));
}

}  // namespace
