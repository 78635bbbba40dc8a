// A fresh engine, a script state over a temporary script folder, and a log
// recorder, for the script runtime tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/script/LuaState.h"

namespace engine::test {

struct LogLine {
  std::string text;
  std::string stack;
  LogKind kind;
};

// Gives each test its own state and folder. The recorder keeps what the engine logs in `lines`;
// tests clear it themselves when they want to count from a certain point.
class ScriptFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Instance().Reset();
    Log::SetConsole(false);
    // Added before the state is created, so messages from its construction are recorded too.
    listener_ = Log::AddListener([this](const std::string& text, const std::string& stack, LogKind kind) {
      lines.push_back({text, stack, kind});
    });
    // The process id and the test name keep test processes running side by side out of each
    // other's files.
    root = std::filesystem::temp_directory_path() /
           ("roomfall-lua-" + std::to_string(getpid()) + "-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "scripts");
    lua = std::make_unique<LuaState>();
    lua->SetContentRoot(root);
  }
  void TearDown() override {
    // The state closes first, while its files and the listener are still there, because closing
    // may log.
    lua.reset();
    Engine::Instance().Reset();
    std::filesystem::remove_all(root);
    Log::RemoveListener(listener_);
    Log::SetConsole(true);
  }

  void WriteScript(const std::string& relative, const std::string& text) {
    std::filesystem::path path = root / "scripts" / relative;
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps bytecode and line ends exactly as given.
    std::ofstream(path, std::ios::binary) << text;
  }

  // Lines of one kind whose text holds `part`.
  int Count(LogKind kind, const std::string& part) const {
    int n = 0;
    // The comparison yields 0 or 1, which is added to the count.
    for (const auto& line : lines) n += line.kind == kind && line.text.find(part) != std::string::npos;
    return n;
  }
  int Errors() const {
    int n = 0;
    for (const auto& line : lines) n += line.kind == LogKind::Exception || line.kind == LogKind::Error;
    return n;
  }

  std::filesystem::path root;
  std::unique_ptr<LuaState> lua;
  std::vector<LogLine> lines;

 private:
  int listener_ = 0;
};

}  // namespace engine::test
