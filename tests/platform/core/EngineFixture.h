// Every core test starts from an empty engine with a fresh clock and a quiet
// console, and can collect log lines by kind.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

class EngineTest : public ::testing::Test {
 protected:
  struct Line {
    std::string text;
    std::string stack;
    engine::LogKind kind;
  };

  void SetUp() override {
    engine::Log::SetConsole(false);
    engine::Engine::Instance().Reset();
    listener_ =
        engine::Log::AddListener([this](const std::string& text, const std::string& stack, engine::LogKind kind) {
          lines_.push_back({text, stack, kind});
        });
  }
  void TearDown() override {
    engine::Engine::Instance().Reset();
    engine::Log::RemoveListener(listener_);
  }

  static void Steps(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Instance().Step();
  }
  int Count(engine::LogKind kind) const {
    int n = 0;
    for (const auto& l : lines_) n += l.kind == kind ? 1 : 0;
    return n;
  }

  std::vector<Line> lines_;
  int listener_ = 0;
};
