// The script client: owns the one script machine of the application, runs
// the start-up scripts, keeps the scripts' message entry "luaFuncLoader" and
// scene hook "OnLevelWasLoaded", and is every subsystem's channel toward the
// scripts (loadLuaFunc). Created by the first scene's launcher; lives until
// the application ends.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/script/LuaLooper.h"
#include "platform/script/LuaRef.h"
#include "platform/script/LuaState.h"

// A touch callback handed back by the scripts (the on-screen stick's hook).
struct StickTouchCallback {
  engine::LuaRef function;
  bool valid() const { return function.isFunction(); }
};

class LuaClient : public engine::Component {
 public:
  // Script files and entries of the start.
  static constexpr const char* kUtilsScript = "Tool/utils.lua";
  static constexpr const char* kStartScript = "StartScene.lua";
  static constexpr const char* kMainScript = "Main.lua";

  ~LuaClient() override;

  // The client; null before it is created and once it is destroyed.
  static LuaClient* Instance();
  // Runs "Main.lua" on the client's machine, takes its "OnLevelWasLoaded" in
  // place of the earlier one and calls "Main". Without a client: an error
  // line and nothing else.
  static void GameMain();
  // The machine of the client; null (with an error line) without a client.
  static engine::LuaState* GetMainState();

  // ---- Messages to the scripts ----------------------------------------------
  // Every form calls "luaFuncLoader" with the JSON text (and the value). While
  // there is no client or no entry the message is dropped; the first drop is
  // reported once. A script error is reported with its traceback and the
  // reply forms then answer the empty value.
  static void loadLuaFunc(std::string_view json);
  // The value may be a bool, a number, an enumeration, an object of a bound
  // class or a script value (engine::LuaRef).
  template <class V>
  static void loadLuaFunc(std::string_view json, const V& value);
  // The entry's first result read as R into `reply`; R{} when there is no
  // entry, no result or a result of another type.
  template <class V, class R>
  static void loadLuaFunc(std::string_view json, const V& value, R& reply);
  // A touch callback returned by the entry; empty when there is none.
  static void loadLuaFunc(std::string_view json, StickTouchCallback& reply);

  // True once a client's "StartMain" failed (missing or raising) in this run.
  static bool startMainFailed() { return startMainFailed_; }

  engine::LuaState* luaState() const { return luaState_.get(); }
  const engine::LuaRef& levelLoaded() const { return levelLoaded_; }
  const engine::LuaRef& luaFuncLoader() const { return luaFuncLoader_; }

 protected:
  // The whole script start runs here, when the component is created.
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  void OpenMachine();
  void RunStartScripts();
  void OpenDebuggerHook();
  void OnSceneLoaded(int buildIndex);
  // Ends the machine: the scene hook, "OnApplicationQuit", the references,
  // the looper, the machine and Instance, in this order. Runs once.
  void Close();
  // The receiver of a message, or null (the first drop is reported).
  static LuaClient* Receiver(std::string_view json);

  static inline engine::Ref<LuaClient> instance_;
  static inline bool startMainFailed_ = false;
  static inline bool reportedNoClient_ = false;

  std::unique_ptr<engine::LuaState> luaState_;
  std::unique_ptr<engine::LuaLooper> loop_;
  engine::LuaRef levelLoaded_;
  engine::LuaRef luaFuncLoader_;
  engine::LuaRef profiler_;
  bool subscribed_ = false;
  bool reportedNoEntry_ = false;
};

template <class V>
void LuaClient::loadLuaFunc(std::string_view json, const V& value) {
  if (LuaClient* client = Receiver(json)) client->luaState_->Call<void>(client->luaFuncLoader_, json, value);
}

template <class V, class R>
void LuaClient::loadLuaFunc(std::string_view json, const V& value, R& reply) {
  reply = R{};
  if (LuaClient* client = Receiver(json)) {
    engine::LuaResult<R> result = client->luaState_->Call<R>(client->luaFuncLoader_, json, value);
    if (result.value) reply = std::move(*result.value);
  }
}
