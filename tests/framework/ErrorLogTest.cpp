// The error log capture: the delayed start that sets the engine log switch
// from "logEnabled", what each kind of entry leaves in `message`, and the
// tweening warnings forwarded to the crash-report hub.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "LogCapture.h"
#include "framework/errorlog/ErrorLog.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

class ErrorLogTest : public FrameworkTest {
 protected:
  // The preferences file and the log switch are static state shared by the whole test program, so
  // SetUp puts both in a known condition and TearDown does so again, whatever a test did to them.
  void SetUp() override {
    FrameworkTest::SetUp();
    engine::PlayerPrefs::SetFile({});
    engine::Log::SetEnabled(true);
  }
  void TearDown() override {
    engine::Log::SetEnabled(true);
    FrameworkTest::TearDown();
    engine::PlayerPrefs::SetFile({});
  }
  ErrorLog* Place() {
    obj = engine::GameObject::Create("ErrorLog");
    return obj->AddComponent<ErrorLog>();
  }
  // 5.5 s at 1/60 s is 330 frames; a few more for the routine pass.
  static void PastStartDelay() { Steps(335); }

  // Kept in the fixture so that a test can still reach the object after Place() has returned only
  // the component, for example to deactivate it.
  engine::Ref<engine::GameObject> obj;
};

TEST_F(ErrorLogTest, LogSwitchFollowsLogEnabledAfterTheDelay) {
  struct Case {
    const char* name;
    bool set;
    int value;
    bool enabled;
  };
  // Only the exact value 1 leaves the log on. The row with 2 shows that not just any non-zero
  // number counts, and the row with no stored value shows that a missing key means off.
  const std::vector<Case> cases = {
      {"absent", false, 0, false}, {"zero", true, 0, false}, {"one", true, 1, true}, {"two", true, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Engine::Instance().Reset();
    engine::PlayerPrefs::SetFile({});
    // Forced on for each row, so a row that expects the log off passes only when the component
    // itself switched it off.
    engine::Log::SetEnabled(true);
    if (c.set) PlayerPrefsEncrypt::SetInt("logEnabled", c.value);
    ErrorLog* log = Place();
    Steps(300);  // 5 s: still waiting, log untouched
    EXPECT_TRUE(engine::Log::Enabled());
    EXPECT_FALSE(log->Listening());
    // These 335 frames come on top of the 300 above, 635 in all or about 10.6 s, so the checks
    // don't hang on the exact frame at which the wait ends.
    PastStartDelay();
    EXPECT_EQ(engine::Log::Enabled(), c.enabled);
    EXPECT_TRUE(log->Listening());
  }
}

TEST_F(ErrorLogTest, WaitsLongerWhileTheGameIsPaused) {
  PlayerPrefsEncrypt::SetInt("logEnabled", 0);
  ErrorLog* log = Place();
  // The wait counts scaled time: at scale 0 the same 335 frames bring it no nearer to its end.
  // Back at scale 1 it completes, and the stored 0 then switches the log off.
  engine::Time::SetTimeScale(0);
  PastStartDelay();
  EXPECT_FALSE(log->Listening());
  EXPECT_TRUE(engine::Log::Enabled());
  engine::Time::SetTimeScale(1);
  PastStartDelay();
  EXPECT_TRUE(log->Listening());
  EXPECT_FALSE(engine::Log::Enabled());
}

TEST_F(ErrorLogTest, EachKindLeavesItsLineOrEmpties) {
  // The value must be 1 here, because with the log off no entry would reach the component after
  // the delay.
  PlayerPrefsEncrypt::SetInt("logEnabled", 1);
  ErrorLog* log = Place();
  PastStartDelay();
  ASSERT_TRUE(engine::Log::Enabled());
  struct Case {
    engine::LogKind kind;
    const char* expected;  // null: empty
  };
  // The lines are compared in full, so the leading spaces and the lower-case "assert" are part of
  // what is expected.
  const std::vector<Case> cases = {
      {engine::LogKind::Error, "      receive an Error log,condition=boom,stackTrace=at x"},
      {engine::LogKind::Assert, "      receive an assert log,condition=boom,stackTrace=at x"},
      {engine::LogKind::Exception, "      receive an Exception log,condition=boom,stackTrace=at x"},
      {engine::LogKind::Log, nullptr},
      {engine::LogKind::Warning, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    engine::Log::Error("earlier");  // something to replace or empty
    engine::Log::Write(c.kind, "boom", "at x");
    EXPECT_EQ(log->message(), c.expected ? c.expected : "");
  }
}

TEST_F(ErrorLogTest, TweenWarningIsReportedAndItsErrorLineKept) {
  PlayerPrefsEncrypt::SetInt("logEnabled", 1);
  ErrorLog* log = Place();
  PastStartDelay();
  // Created after the delay, so the error count at the end covers only what this test logs.
  LogCapture capture;
  engine::Log::Write(engine::LogKind::Warning, "Tween.SetLoops: the tween has already started", "trace");
  ASSERT_TRUE(capture.Contains("ErrName:Tween Msg:Tween.SetLoops: the tween has already started"));
  // The forwarded report is itself an error entry and comes back to the same component. Its line
  // has to survive, although a warning otherwise empties the message.
  EXPECT_NE(log->message().find("      receive an Error log,condition=ErrName:Tween"), std::string::npos);
  engine::Log::Info("plain");
  EXPECT_EQ(log->message(), "");
  engine::Log::Warning("an ordinary warning");
  // Still the one error from the tweening warning: an ordinary warning is not forwarded.
  EXPECT_EQ(capture.Count(engine::LogKind::Error), 1);
}

TEST_F(ErrorLogTest, LogOffDeliversNothingAndDisableStopsListening) {
  PlayerPrefsEncrypt::SetInt("logEnabled", 0);
  ErrorLog* log = Place();
  PastStartDelay();
  ASSERT_FALSE(engine::Log::Enabled());
  engine::Log::Error("unheard");
  EXPECT_EQ(log->message(), "");

  // No second delay is needed: the component has been listening all along and only the switch kept
  // entries from it.
  engine::Log::SetEnabled(true);
  engine::Log::Error("heard");
  EXPECT_NE(log->message().find("heard"), std::string::npos);
  obj->SetActive(false);
  EXPECT_FALSE(log->Listening());
  engine::Log::Error("after disable");
  EXPECT_EQ(log->message().find("after disable"), std::string::npos);
}

TEST(LogDataTest, ShowDrawsOutputThenStack) {
  logdata d = logdata::Init("out", "stack");
  std::vector<std::string> labels;
  // Show draws nothing itself but hands each text to the callback, so a test can collect the texts
  // without a GUI.
  d.Show([&](const std::string& t) { labels.push_back(t); });
  EXPECT_EQ(labels, (std::vector<std::string>{"out", "stack"}));
  EXPECT_EQ(logdata{}.output, "");
}

}  // namespace
