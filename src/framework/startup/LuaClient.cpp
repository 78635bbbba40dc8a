/*
 * Runs the script machine from creation to shutdown. Awake opens the machine, attaches the looper,
 * runs the start scripts and subscribes to scene loads; messages from the rest of the program then
 * enter through the static functions, which find the client through Instance and the entry through
 * Receiver. The static functions rely on luaState_ being non-null, and Close clears it before the
 * machine is disposed of, so late calls are dropped.
 */
#include "framework/startup/LuaClient.h"

#include <filesystem>
#include <utility>

#include "framework/resources/HotUpdateFiles.h"
#include "framework/startup/LuaConst.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

LuaClient::~LuaClient() = default;

LuaClient* LuaClient::Instance() { return instance_.Get(); }

void LuaClient::Awake() {
  instance_ = engine::Ref<LuaClient>(this);
  // The flag is static, so a failure left by an earlier client has to be cleared here.
  startMainFailed_ = false;
  OpenMachine();
  // The unopened machine object stays in luaState_, so Close still has something to dispose of,
  // while subscribed_ stays false and no looper exists.
  if (!luaState_->isOpen()) {
    startMainFailed_ = true;
    engine::Log::Error("LuaClient: the script machine could not be created; no script runs");
    return;
  }
  loop_ = std::make_unique<engine::LuaLooper>(*luaState_);
  RunStartScripts();
  engine::SceneManager::sceneLoaded().Add({this, &LuaClient::OnSceneLoaded});
  subscribed_ = true;
}

void LuaClient::OpenMachine() {
  // Classes are declared before the machine opens, so it installs them all.
  ScriptBindings::RegisterAll();
  luaState_ = std::make_unique<engine::LuaState>();
  if (!luaState_->isOpen()) return;
  luaState_->SetContentRoot(LuaConst::dataPath());
  // Script copies in the hot-update folders run only with a good signature
  // (and only they may be compiled code); the content's script folder serves
  // every name they do not hold.
  luaState_->SetFileReader(HotUpdateFiles::Reader());
  if (LuaConst::openLuaDebugger) OpenDebuggerHook();
  // Start with an empty stack, whatever the set-up steps above left on it.
  lua_settop(luaState_->L(), 0);
}

void LuaClient::OpenDebuggerHook() {
  std::error_code ec;
  // The error_code form does not throw; a folder that is missing or cannot be read gives false,
  // and the start goes on without the debugger.
  if (!std::filesystem::is_directory(LuaConst::zbsDir(), ec)) {
    engine::Log::Warning("ZeroBraneStudio not install or LuaConst.zbsDir not right");
    return;
  }
  luaState_->AddSearchPath(LuaConst::zbsDir());
  luaState_->DoString("DebugServerIp = 'localhost'", "@LuaClient");
}

// The order matters: the utils script has to define the message entry before it is fetched, and
// the start script has to run before its scene hook and "StartMain" are looked up. DoFile results
// are not examined here; a missing "StartMain" shows in startMainFailed_.
void LuaClient::RunStartScripts() {
  luaState_->DoFile(kUtilsScript);
  // Fetched once, right here: a later script cannot provide the entry.
  luaFuncLoader_ = luaState_->GetFunction("luaFuncLoader");
  luaState_->DoFile(kStartScript);
  levelLoaded_ = luaState_->GetFunction("OnLevelWasLoaded");
  engine::LuaResult<void> started = luaState_->Call<void>("StartMain");
  if (!started.ok()) startMainFailed_ = true;
}

void LuaClient::GameMain() {
  LuaClient* client = Instance();
  if (client == nullptr || client->luaState_ == nullptr) {
    engine::Log::Error("LuaClient.GameMain: there is no script client");
    return;
  }
  engine::LuaState& state = *client->luaState_;
  state.DoFile(kMainScript);
  // Taken before "Main" is called, so a scene load reported while "Main" runs already reaches the
  // new hook.
  client->levelLoaded_ = state.GetFunction("OnLevelWasLoaded");
  state.Call<void>("Main");
}

engine::LuaState* LuaClient::GetMainState() {
  LuaClient* client = Instance();
  if (client == nullptr) {
    engine::Log::Error("LuaClient.GetMainState: there is no script client");
    return nullptr;
  }
  return client->luaState_.get();
}

void LuaClient::OnSceneLoaded(int buildIndex) {
  if (luaState_ == nullptr || !levelLoaded_.isFunction()) return;
  luaState_->Call<void>(levelLoaded_, buildIndex);
}

// Two separate once-only flags: the one for a missing client is static and lasts for the whole
// run, the one for a missing entry belongs to the client, so a new client may report again.
LuaClient* LuaClient::Receiver(std::string_view json) {
  LuaClient* client = Instance();
  if (client == nullptr || client->luaState_ == nullptr) {
    if (!reportedNoClient_) {
      reportedNoClient_ = true;
      engine::Log::Warning("LuaClient: no script client; script messages are dropped (first: " + std::string(json) +
                           ")");
    }
    return nullptr;
  }
  if (!client->luaFuncLoader_.isFunction()) {
    if (!client->reportedNoEntry_) {
      client->reportedNoEntry_ = true;
      engine::Log::Warning(std::string("LuaClient: ") + kUtilsScript +
                           " did not define 'luaFuncLoader'; script messages are dropped (first: " + std::string(json) +
                           ")");
    }
    return nullptr;
  }
  return client;
}

void LuaClient::loadLuaFunc(std::string_view json) {
  if (LuaClient* client = Receiver(json)) client->luaState_->Call<void>(client->luaFuncLoader_, json);
}

void LuaClient::loadLuaFunc(std::string_view json, StickTouchCallback& reply) {
  // Cleared first, so that a dropped message or a result that is no function cannot leave the
  // caller's previous callback in place.
  reply = {};
  if (LuaClient* client = Receiver(json)) {
    engine::LuaResult<engine::LuaRef> result = client->luaState_->Call<engine::LuaRef>(client->luaFuncLoader_, json);
    if (result.value && result.value->isFunction()) reply.function = std::move(*result.value);
  }
}

void LuaClient::OnApplicationQuit() { Close(); }

void LuaClient::OnDestroy() { Close(); }

void LuaClient::Close() {
  // Quit and destruction both lead here; the second call finds the machine gone and returns.
  if (luaState_ == nullptr) return;
  if (subscribed_) {
    engine::SceneManager::sceneLoaded().Remove({this, &LuaClient::OnSceneLoaded});
    subscribed_ = false;
  }
  if (luaState_->isOpen()) {
    // Called while luaState_ and Instance are still set, so messages sent during the quit hook
    // still get through.
    engine::LuaRef quit = luaState_->GetFunction("OnApplicationQuit");
    if (quit.isFunction()) luaState_->Call<void>(quit);
  }
  profiler_.Reset();
  // From here on Receiver sees a null machine. The object itself does not move, so the looper's
  // reference to it holds until loop_ is reset; script references and looper must go before
  // Dispose because they depend on the machine.
  std::unique_ptr<engine::LuaState> state = std::move(luaState_);
  levelLoaded_.Reset();
  luaFuncLoader_.Reset();
  loop_.reset();
  state->Dispose();
  state.reset();
  // A newer client may have taken the static reference in its own Awake; only the current holder
  // clears it.
  if (instance_.Get() == this) instance_ = nullptr;
}
