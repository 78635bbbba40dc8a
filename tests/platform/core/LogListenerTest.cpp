// Log listeners coming and going while lines are being delivered, on the
// logging thread and from other threads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"

using engine::Log;
using engine::LogKind;

namespace {

class LogListenerTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetConsole(false); }
  void TearDown() override { Log::SetConsole(true); }
};

TEST_F(LogListenerTest, ListenerRemovedDuringADeliveryIsNotCalledAfterwards) {
  std::vector<std::string> heard;
  int later = 0;
  int remover = Log::AddListener([&](const std::string&, const std::string&, LogKind) {
    Log::RemoveListener(later);
    Log::RemoveListener(remover);  // itself, from inside its own call
  });
  later = Log::AddListener([&](const std::string& text, const std::string&, LogKind) { heard.push_back(text); });
  Log::Info("first");
  Log::Info("second");
  EXPECT_TRUE(heard.empty());
}

// A listener that logs in turn: the inner line is delivered whole, and the
// outer line and its stack reach the later listener unchanged afterwards.
TEST_F(LogListenerTest, ALineLoggedFromAListenerLeavesTheOuterLineWhole) {
  const std::string outer = "the outer line, longer than any short-string room";
  const std::string inner = "the inner line, logged from inside a listener";
  std::vector<std::string> heard;
  int echo = Log::AddListener([&](const std::string& text, const std::string&, LogKind) {
    if (text == outer) Log::Warning(inner);
  });
  int record = Log::AddListener(
      [&](const std::string& text, const std::string& stack, LogKind) { heard.push_back(text + "|" + stack); });
  Log::Exception(outer, "the outer stack");
  Log::Info("a later line");
  Log::RemoveListener(echo);
  Log::RemoveListener(record);
  EXPECT_THAT(heard, ::testing::ElementsAre(inner + "|", outer + "|the outer stack", "a later line|"));
}

TEST_F(LogListenerTest, RemoveWaitsForACallRunningOnAnotherThread) {
  std::atomic<bool> inCall{false}, release{false}, removed{false};
  int id = Log::AddListener([&](const std::string&, const std::string&, LogKind) {
    inCall = true;
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  std::thread logger([] { Log::Info("from a worker"); });
  while (!inCall) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::thread remover([&] {
    Log::RemoveListener(id);
    removed = true;
  });
  // The caller may free what the listener uses once RemoveListener returns,
  // so it must not return while the listener still runs.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(removed);
  release = true;
  logger.join();
  remover.join();
  EXPECT_TRUE(removed);
}

}  // namespace
