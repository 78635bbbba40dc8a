// One script virtual machine (LuaJIT): its standard libraries (without the
// functions that run commands, load native code or lift the instruction
// budget), the modules the scripts may require, the loader that finds script files under the
// configured folders (deciphering tagged files through a hook), and calls
// into the scripts with typed arguments and a typed first result. Every
// script error is reported once, through the engine log, with its traceback;
// the call then answers the error and the stack is as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/script/LuaBinding.h"
#include "platform/script/LuaRef.h"
#include "platform/script/LuaResult.h"
#include "platform/script/LuaStateCore.h"
#include "platform/script/LuaValue.h"

namespace engine {

class LuaState {
 public:
  // Bounds on what scripts may take, so that a script that never returns or
  // allocates without end becomes a script error (with its traceback)
  // instead of a hung game. Read when a state is made; 0 turns one off.
  struct Limits {
    // Virtual-machine instructions one call from the game may run, counted
    // in steps of a thousand. Counting needs the interpreter, so the JIT
    // compiler is off while it is set.
    std::uint64_t instructions = 200'000'000;
    // Bytes the state may hold.
    std::size_t memoryBytes = std::size_t{1} << 30;
  };
  static Limits& DefaultLimits();
  // Makes every running script of every state fail at its next count (a
  // stop signal); safe to call from a signal handler. Cleared with false.
  static void Interrupt(bool on);

  // Turns the bytes after the tag into script text; nothing when they cannot
  // be deciphered.
  using DecryptHook = std::function<std::optional<std::string>(std::string_view body)>;
  // A script file as a reader supplies it. Scripts load as text only; a
  // reader that has checked where the bytes come from (a signed update) may
  // let this one file be a compiled chunk.
  struct SuppliedScript {
    std::string code;
    bool compiledAllowed = false;
  };
  // Supplies a script file by its relative name ("Tool/utils.lua"), or
  // nothing to leave it to the search folders.
  using FileReader = std::function<std::optional<SuppliedScript>(const std::string& relative)>;

  LuaState();
  ~LuaState();
  LuaState(const LuaState&) = delete;
  LuaState& operator=(const LuaState&) = delete;

  // Closes the machine; references into it turn invalid, calls answer errors.
  void Dispose();
  bool isOpen() const { return core_ && core_->L != nullptr; }
  lua_State* L() const { return core_ ? core_->L : nullptr; }

  // --- where scripts come from ---
  // Script files live in <root>/scripts; the folder is added to the search
  // path. More folders may be added; earlier ones win.
  void SetContentRoot(const std::filesystem::path& root);
  void AddSearchPath(const std::filesystem::path& folder);
  const std::vector<std::filesystem::path>& searchPaths() const { return searchPaths_; }
  // Files that start with `tag` are passed (without it) to `hook` first.
  void SetDecryptHook(std::string tag, DecryptHook hook);
  // Asked first for every script file (DoFile and require); the search
  // folders serve only the names it answers nothing for. Tagged text it
  // answers still goes through the decrypt hook. Files of the search folders
  // and every chunk a script loads itself are text only.
  void SetFileReader(FileReader reader);

  // --- running scripts ---
  // A relative file name under a search folder ("Tool/utils.lua"; ".lua" may
  // be left out). Names that leave the folders are refused.
  LuaResult<void> DoFile(std::string_view name);
  LuaResult<void> DoString(std::string_view code, std::string_view chunkName = "=DoString");
  // The script's require; the result is the module's value.
  LuaResult<LuaRef> Require(std::string_view module);

  // The global function named `name` ("a.b" walks tables); empty when absent.
  LuaRef GetFunction(std::string_view name) const;
  LuaRef NewTable();
  // Raw set of table[key] = value.
  template <typename K, typename V>
  void SetField(const LuaRef& table, const K& key, const V& value);

  // Calls a global function, or a referenced one, with the arguments; the
  // first result is read as R (no value for nil or for no result).
  template <typename R = void, typename... Args>
  LuaResult<R> Call(std::string_view function, const Args&... args);
  template <typename R = void, typename... Args>
  LuaResult<R> Call(const LuaRef& function, const Args&... args);
  // The same without the report: the caller reports (the looper does, once
  // for a repeating error).
  template <typename R = void, typename... Args>
  LuaResult<R> CallQuiet(const LuaRef& function, const Args&... args);

  // The text of debug.traceback() at this moment; the stack is left as it was.
  std::string Traceback() const;

  // Reports `message` once per state (the first time it is seen).
  void ReportOnce(const std::string& message);

  // The LuaState that owns `L`, or null.
  static LuaState* From(lua_State* L);

 private:
  friend struct LuaStateCore;

  template <typename R, typename... Args>
  LuaResult<R> Invoke(const std::string& what, bool report, const Args&... args);
  // Calls the function under `nargs` arguments with a traceback handler;
  // false with result filled on an error.
  bool ProtectedCall(int nargs, int nresults, std::string& error, std::string& traceback);
  void Report(const std::string& error, const std::string& traceback) const;
  bool PushGlobal(std::string_view name) const;

  void OpenModules();
  // Takes from the scripts what would let one run a command, load native
  // code, or undo its instruction budget (see kClosedFunctions).
  void CloseUnsafeFunctions();
  static int Searcher(lua_State* L);
  int Search(lua_State* L);
  static int Unavailable(lua_State* L);
  static int Closed(lua_State* L);
  // Loads a script file (relative name) as a function on the stack; false
  // with an error text pushed instead.
  bool LoadScript(lua_State* L, const std::string& relative);
  // The script's text from the reader or the search folders; `why` says why
  // there is none. `compiledAllowed` is set only by a reader that allows it.
  enum class ScriptText { Missing, Unreadable, Read };
  ScriptText ReadScriptText(const std::string& relative, std::string& code, bool& compiledAllowed,
                            std::string& why) const;
  // Loads text read for `relative`, as LoadScript does; a compiled chunk
  // only when `compiledAllowed`.
  bool LoadText(lua_State* L, const std::string& relative, std::string code, bool compiledAllowed);
  std::optional<std::filesystem::path> Resolve(const std::string& relative, std::string& why) const;

  static void CountHook(lua_State* L, lua_Debug* ar);
  static void* Allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize);

  Limits limits_;
  std::size_t memoryUsed_ = 0;
  std::uint64_t executed_ = 0;
  int callDepth_ = 0;
  std::shared_ptr<LuaStateCore> core_;
  std::vector<std::filesystem::path> searchPaths_;
  std::string decryptTag_;
  DecryptHook decrypt_;
  FileReader reader_;
  std::set<std::string> reported_;
};

template <typename K, typename V>
void LuaState::SetField(const LuaRef& table, const K& key, const V& value) {
  lua_State* L = this->L();
  if (L == nullptr) return;
  table.Push(L);
  if (lua_type(L, -1) == LUA_TTABLE) {
    LuaValue<std::decay_t<K>>::Push(L, key);
    LuaValue<std::decay_t<V>>::Push(L, value);
    lua_rawset(L, -3);
  }
  lua_pop(L, 1);
}

template <typename R, typename... Args>
LuaResult<R> LuaState::Invoke(const std::string& what, bool report, const Args&... args) {
  // The function is on the top of the stack, above `top` slots.
  LuaResult<R> result;
  lua_State* L = this->L();
  int base = lua_gettop(L) - 1;
  if (lua_type(L, -1) != LUA_TFUNCTION) {
    result.error = "no function '" + what + "'";
    lua_settop(L, base);
    if (report) Report(result.error, {});
    return result;
  }
  (LuaValue<std::decay_t<Args>>::Push(L, args), ...);
  if (!ProtectedCall(static_cast<int>(sizeof...(Args)), 1, result.error, result.traceback)) {
    lua_settop(L, base);
    if (report) Report(result.error, result.traceback);
    return result;
  }
  if constexpr (!std::is_void_v<R>) {
    if (!lua_isnil(L, -1)) {
      R value{};
      std::string problem;
      if (LuaValue<std::decay_t<R>>::Read(L, -1, value, problem)) {
        result.value = std::move(value);
      } else {
        result.error = "bad result from '" + what + "' (" + problem + ")";
        if (report) Report(result.error, {});
      }
    }
  }
  lua_settop(L, base);
  return result;
}

template <typename R, typename... Args>
LuaResult<R> LuaState::Call(std::string_view function, const Args&... args) {
  if (!isOpen()) return LuaResult<R>::Failure("the script state is closed");
  PushGlobal(function);
  return Invoke<R>(std::string(function), true, args...);
}

template <typename R, typename... Args>
LuaResult<R> LuaState::Call(const LuaRef& function, const Args&... args) {
  if (!isOpen()) return LuaResult<R>::Failure("the script state is closed");
  function.Push(L());
  return Invoke<R>("(function)", true, args...);
}

template <typename R, typename... Args>
LuaResult<R> LuaState::CallQuiet(const LuaRef& function, const Args&... args) {
  if (!isOpen()) return LuaResult<R>::Failure("the script state is closed");
  function.Push(L());
  return Invoke<R>("(function)", false, args...);
}

}  // namespace engine
