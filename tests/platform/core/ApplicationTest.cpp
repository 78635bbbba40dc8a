// Application focus, pause and quit reach components and listeners; system
// information gives usable values.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "Probe.h"
#include "platform/core/Application.h"
#include "platform/core/Assert.h"
#include "platform/core/GameObject.h"
#include "platform/core/SystemInfo.h"

using engine::Application;
using engine::GameObject;
using engine::Ref;
using ::testing::ElementsAre;

// Probes write to the journal through a pointer, so it belongs to the fixture and outlives objects
// that remain when a test body ends.
class ApplicationTest : public EngineTest {
 protected:
  probe::Journal j;
};

TEST_F(ApplicationTest, FocusAndPauseReachEnabledComponentsAndListeners) {
  GameObject::Create("a")->AddComponent<probe::Probe>(&j, "a");
  GameObject::Create("off")->AddComponent<probe::Probe>(&j, "off")->SetEnabled(false);
  std::vector<bool> heard;
  engine::Callback<void(bool)> listener(this, "focus", [&](bool f) { heard.push_back(f); });
  Application::focusChanged() += listener;
  // Drops whatever creating the probes journalled, leaving only the focus and pause calls to
  // compare.
  j.clear();

  Application::SetFocus(false);
  Application::SetFocus(false);  // no change, no call
  Application::SetPaused(true);
  Application::SetFocus(true);
  // Focus starts out true, which makes the first SetFocus(false) a change. The pause reaches the
  // component but not the focus listener, which hears two values.
  EXPECT_THAT(j, ElementsAre("a.Focus:0", "a.Pause:1", "a.Focus:1"));
  EXPECT_THAT(heard, ElementsAre(false, true));
  // The event is static and the listener writes to a local vector, so it must be removed before
  // the test returns.
  Application::focusChanged() -= listener;
}

// Quit only records the request: the frame carries on through LateUpdate before the quit hook
// runs. Later frames still update components, and the request stays set until the engine is reset.
TEST_F(ApplicationTest, QuitDuringAFrameRunsTheHooksAtItsEnd) {
  GameObject::Create("a")->AddComponent<probe::Probe>(&j, "a");
  class Quitter : public engine::Component {
   public:
    void Update() override { Application::Quit(); }
  };
  GameObject::Create("q")->AddComponent<Quitter>();
  Steps(1);
  EXPECT_TRUE(Application::quitRequested());
  EXPECT_FALSE(Application::isPlaying());
  EXPECT_THAT(j, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Quit"));
  j.clear();
  Steps(1);
  EXPECT_THAT(j, ElementsAre("a.FixedUpdate", "a.Update", "a.LateUpdate")) << "the quit hooks run once";
  engine::Engine::Instance().Reset();
  EXPECT_FALSE(Application::quitRequested());
  EXPECT_TRUE(Application::isPlaying());
}

TEST_F(ApplicationTest, SystemInformationIsUsable) {
  EXPECT_GE(engine::SystemInfo::processorCount(), 1);
  EXPECT_GT(engine::SystemInfo::systemMemorySize(), 0);
  EXPECT_EQ(engine::SystemInfo::graphicsDeviceVendorID(), 0);
  engine::SystemInfo::SetGraphicsDeviceVendorID(0x10de);
  EXPECT_EQ(engine::SystemInfo::graphicsDeviceVendorID(), 0x10de);
  // The value is static, so it is put back to 0 for later tests.
  engine::SystemInfo::SetGraphicsDeviceVendorID(0);
  engine::SystemInfo::SetGraphicsMemorySize(-5);
  EXPECT_EQ(engine::SystemInfo::graphicsMemorySize(), 1024);
}

TEST_F(ApplicationTest, LogSwitchAndAssertKinds) {
  // Fails on purpose. The test goes on afterwards, so a failed assert logs its expression and
  // message without ending the process; with NDEBUG defined the log is not checked.
  ENGINE_ASSERT(1 + 1 == 3, "arithmetic");
#ifndef NDEBUG
  ASSERT_EQ(Count(engine::LogKind::Assert), 1);
  EXPECT_NE(lines_[0].text.find("1 + 1 == 3"), std::string::npos);
  EXPECT_NE(lines_[0].text.find("arithmetic"), std::string::npos);
#endif
  // The checks below read the first line, so earlier output has to go. Switching the log off
  // silences Info but not Error.
  lines_.clear();
  engine::Log::SetEnabled(false);
  engine::Log::Info("quiet");
  engine::Log::Error("still heard");
  engine::Log::SetEnabled(true);
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_EQ(lines_[0].text, "still heard");
  EXPECT_EQ(static_cast<int>(lines_[0].kind), 0);
}
