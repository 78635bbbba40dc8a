// The script message channel: a message into the scripts' entry (decoded as
// JSON there, as the game's entry does), a message with a reply, and building
// a message text.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "framework/startup/LuaClient.h"
#include "framework/startup/LuaConst.h"
#include "framework/startup/LuaMessage.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace {

// Times calls into a Lua script client and the building of a message text. The two call benchmarks
// each keep a ClientScope alive, which writes small stand-alone scripts to a temporary directory
// and starts a client on them. Their message is built once before the loop, so the loop covers
// only the call, the script's JSON decode and the reply.
class ClientScope {
 public:
  ClientScope() {
    engine::Log::SetConsole(false);
    // The process id keeps two bench processes from overwriting or deleting each other's scripts.
    root_ = std::filesystem::temp_directory_path() / ("roomfall-bench-startup-" + std::to_string(getpid()));
    std::filesystem::create_directories(root_ / "scripts" / "Tool");
    std::ofstream(root_ / "scripts" / "Tool" / "utils.lua") << R"(
      local cjson = require("cjson")
      function luaFuncLoader(text, value)
        local message = cjson.decode(text)
        if message.funcid == 14 then return value + 1 end
      end)";
    std::ofstream(root_ / "scripts" / "StartScene.lua") << "function StartMain() end";
    LuaConst::Configure(root_.string(), root_.string());
    engine::Engine::Instance().Reset();
    // Added last, so the script paths and both script files are in place before the client exists.
    engine::GameObject::Create("Client")->AddComponent<LuaClient>();
  }
  ~ClientScope() {
    engine::Engine::Instance().Reset();
    std::filesystem::remove_all(root_);
  }

 private:
  std::filesystem::path root_;
};

void BM_PlainMessage(benchmark::State& state) {
  ClientScope scope;
  const std::string text = LuaMessage::Plain(LuaMessageId::eRefreshHP);
  for (auto _ : state) LuaClient::loadLuaFunc(text);
}
BENCHMARK(BM_PlainMessage);

void BM_MessageWithReply(benchmark::State& state) {
  ClientScope scope;
  const std::string text = LuaMessage::Plain(LuaMessageId::eHPNode);
  int reply = 0;
  for (auto _ : state) {
    // One variable is both the value sent and the place for the reply, so when the script's funcid
    // 14 branch answers, it climbs by one per call: 0, 1, 2.
    LuaClient::loadLuaFunc(text, reply, reply);
    benchmark::DoNotOptimize(reply);
  }
}
BENCHMARK(BM_MessageWithReply);

void BM_AnimationEventText(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(LuaMessage::UIAniEvent("\"open\"", "3"));
}
BENCHMARK(BM_AnimationEventText);

}  // namespace
