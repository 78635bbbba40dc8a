// ScriptRecorder: the game's script client started on a scripts folder of
// its own whose message entry hands every message to the test as
// "script <json>" (and " <value>" when there is one).
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>
#include <utility>

#include <gtest/gtest.h>

#include "framework/startup/LuaClient.h"
#include "framework/startup/LuaConst.h"
#include "platform/core/GameObject.h"
#include "platform/script/LuaState.h"

namespace roomfall::test {

// The sink is one static shared by the process, so keep a single recorder alive at a time: a
// second takes over the messages, and destroying either clears the sink.
class ScriptRecorder {
 public:
  using Sink = std::function<void(const std::string&)>;
  // Make it inside a running test; the folder name needs current_test_info(), which is null
  // outside one.
  explicit ScriptRecorder(Sink sink) {
    Seen() = std::move(sink);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("roomfall-scripts-" + std::to_string(getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "scripts" / "Tool");
    std::ofstream(dir_ / "scripts" / "Tool" / "utils.lua") << R"(
      function luaFuncLoader(text, value)
        if value == nil then recordScript(text) else recordScript(text .. " " .. tostring(value)) end
      end)";
    std::ofstream(dir_ / "scripts" / "StartScene.lua") << "function StartMain() end\n";
    LuaConst::Configure(dir_.string(), (dir_ / "data").string());
    engine::GameObject::Create("LuaClient")->AddComponent<LuaClient>();
    lua_State* L = LuaClient::GetMainState()->L();
    // luaFuncLoader looks recordScript up when it is called, so setting it after the client exists
    // is enough, as long as no message comes earlier.
    lua_pushcfunction(L, &RecordScript);
    lua_setglobal(L, "recordScript");
  }
  ~ScriptRecorder() {
    // The sink may capture the test's locals, so it must not outlive them.
    Seen() = {};
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  ScriptRecorder(const ScriptRecorder&) = delete;
  ScriptRecorder& operator=(const ScriptRecorder&) = delete;

 private:
  // Static because a lua_CFunction carries no object pointer.
  static Sink& Seen() {
    static Sink sink;
    return sink;
  }
  static int RecordScript(lua_State* L) {
    // Text "open" with value 3 arrives as "open 3" and is handed on as "script open 3"; nil gives
    // "script ".
    const char* text = lua_tostring(L, 1);
    if (Seen()) Seen()("script " + std::string(text != nullptr ? text : ""));
    return 0;
  }

  std::filesystem::path dir_;
};

}  // namespace roomfall::test
