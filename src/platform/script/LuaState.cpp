#include "platform/script/LuaState.h"

#include <luajit.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/core/FileIO.h"
#include "platform/core/Log.h"

#ifndef ROOMFALL_LUA_CPATH
#define ROOMFALL_LUA_CPATH ""
#endif

namespace engine {
namespace {

// Registry key under which a state keeps its LuaState.
const char kStateKey = 0;
// The registry key of the protected calls' message handler, made once: a C
// function pushed anew would be a new closure (an allocation) every call.
const char kTracebackKey = 0;

// Instructions between two runs of the count hook.
constexpr int kHookStep = 1000;

std::atomic<bool>& Interrupted() {
  static std::atomic<bool> flag{false};
  return flag;
}

// Compiled chunks are refused: scripts load as text only.
bool IsBinaryChunk(std::string_view code) { return !code.empty() && code[0] == '\x1b'; }

// Modules the scripts may ask for that this build does not carry (no Debian
// package offers them, or they would give scripts raw sockets).
const char* const kUnavailableModules[] = {"pb", "struct", "socket.core", "mime.core"};

bool ValidModuleName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
              c == '-' || c == '/';
    if (!ok) return false;
  }
  return true;
}

// The message handler of every protected call: the error text followed by
// debug.traceback from the failing function.
int TracebackHandler(lua_State* L) {
  if (!lua_isstring(L, 1)) {
    if (luaL_callmeta(L, 1, "__tostring") && lua_isstring(L, -1)) {
      lua_replace(L, 1);
    } else {
      lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
      lua_replace(L, 1);
    }
  }
  lua_getfield(L, LUA_GLOBALSINDEX, "debug");
  if (lua_istable(L, -1)) {
    lua_getfield(L, -1, "traceback");
    if (lua_isfunction(L, -1)) {
      lua_pushvalue(L, 1);
      lua_pushinteger(L, 2);
      lua_call(L, 2, 1);
      return 1;
    }
  }
  lua_settop(L, 1);
  luaL_traceback(L, L, lua_tostring(L, 1), 1);
  return 1;
}

// A relative name that stays inside its folder; `why` says what is wrong.
bool PlainRelativeName(const std::string& relative, std::string& why) {
  std::filesystem::path rel(relative);
  if (relative.empty() || rel.is_absolute() || rel.has_root_name()) {
    why = "not a relative script name";
    return false;
  }
  for (const auto& part : rel) {
    if (part == "..") {
      why = "a script name may not leave its folder";
      return false;
    }
  }
  return true;
}

}  // namespace

std::shared_ptr<LuaStateCore> LuaStateCore::Of(lua_State* L) {
  LuaState* state = LuaState::From(L);
  return state ? state->core_ : nullptr;
}

LuaState* LuaState::From(lua_State* L) {
  if (L == nullptr) return nullptr;
  lua_pushlightuserdata(L, const_cast<char*>(&kStateKey));
  lua_rawget(L, LUA_REGISTRYINDEX);
  auto* state = static_cast<LuaState*>(lua_touserdata(L, -1));
  lua_pop(L, 1);
  return state;
}

LuaState::Limits& LuaState::DefaultLimits() {
  static Limits limits;
  return limits;
}

void LuaState::Interrupt(bool on) { Interrupted().store(on, std::memory_order_relaxed); }

void* LuaState::Allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize) {
  auto* state = static_cast<LuaState*>(self);
  if (newSize == 0) {
    std::free(block);
    state->memoryUsed_ -= block ? oldSize : 0;
    return nullptr;
  }
  const std::size_t before = block ? oldSize : 0;
  // Past the cap the allocation fails, which the script sees as "not enough
  // memory"; the count hook turns a slower climb into an error before that.
  if (state->limits_.memoryBytes > 0 && newSize > before &&
      state->memoryUsed_ + (newSize - before) > state->limits_.memoryBytes) {
    return nullptr;
  }
  void* moved = std::realloc(block, newSize);
  if (moved != nullptr) state->memoryUsed_ = state->memoryUsed_ - before + newSize;
  return moved;
}

void LuaState::CountHook(lua_State* L, lua_Debug*) {
  LuaState* state = From(L);
  if (state == nullptr) return;
  state->executed_ += kHookStep;
  const bool over = Interrupted().load(std::memory_order_relaxed) ||
                    (state->limits_.instructions > 0 && state->executed_ > state->limits_.instructions);
  // Once over, the hook runs at every instruction: a script's own pcall
  // cannot hold the error, which fires again as soon as it returns.
  if (over) lua_sethook(L, &LuaState::CountHook, LUA_MASKCOUNT, 1);
  if (Interrupted().load(std::memory_order_relaxed)) luaL_error(L, "script stopped: the game is quitting");
  if (state->limits_.instructions > 0 && state->executed_ > state->limits_.instructions) {
    luaL_error(L, "script ran past its budget of %d instructions",
               static_cast<int>(std::min<std::uint64_t>(state->limits_.instructions, INT32_MAX)));
  }
  // A climb towards the cap stops here with a traceback, before allocations fail.
  if (state->limits_.memoryBytes > 0 && state->memoryUsed_ > state->limits_.memoryBytes / 10 * 9) {
    lua_gc(L, LUA_GCCOLLECT, 0);
    if (state->memoryUsed_ > state->limits_.memoryBytes / 10 * 9) {
      luaL_error(L, "script memory past its cap of %d MB", static_cast<int>(state->limits_.memoryBytes >> 20));
    }
  }
}

LuaState::LuaState() : limits_(DefaultLimits()), core_(std::make_shared<LuaStateCore>()) {
  // LuaJIT is built in 64-bit GC mode here, so a state may have its own
  // allocator: it counts the bytes held, for the memory cap.
  lua_State* L = lua_newstate(&LuaState::Allocate, this);
  if (L == nullptr) {
    Log::Error("cannot create the script state");
    return;
  }
  core_->L = L;
  lua_pushlightuserdata(L, const_cast<char*>(&kStateKey));
  lua_pushlightuserdata(L, this);
  lua_rawset(L, LUA_REGISTRYINDEX);
  luaL_openlibs(L);
  lua_pushlightuserdata(L, const_cast<char*>(&kTracebackKey));
  lua_pushcfunction(L, &TracebackHandler);
  lua_rawset(L, LUA_REGISTRYINDEX);
  if (limits_.instructions > 0) {
    // Compiled traces do not run the count hook (opening the jit library
    // turned the compiler on, so this comes after).
    luaJIT_setmode(L, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_OFF);
  }
  lua_sethook(L, &LuaState::CountHook, LUA_MASKCOUNT, kHookStep);
  OpenModules();
  LuaObjects::Open(L);
  lua_settop(L, 0);
}

LuaState::~LuaState() { Dispose(); }

void LuaState::Dispose() {
  if (!core_ || core_->L == nullptr) return;
  lua_State* L = core_->L;
  // References see the state as gone before the collector runs the __gc of
  // the last objects.
  core_->L = nullptr;
  lua_close(L);
}

void LuaState::OpenModules() {
  lua_State* L = core_->L;
  lua_getglobal(L, "package");
  // Script files come only through our loader; C modules only from the
  // configured folder (cjson, lpeg).
  lua_pushstring(L, "");
  lua_setfield(L, -2, "path");
  lua_pushstring(L, ROOMFALL_LUA_CPATH);
  lua_setfield(L, -2, "cpath");

  // Our searcher goes right after the preload one.
  lua_getfield(L, -1, "loaders");
  int count = static_cast<int>(lua_objlen(L, -1));
  for (int i = count; i >= 2; --i) {
    lua_rawgeti(L, -1, i);
    lua_rawseti(L, -2, i + 1);
  }
  lua_pushlightuserdata(L, this);
  lua_pushcclosure(L, &LuaState::Searcher, 1);
  lua_rawseti(L, -2, 2);
  lua_pop(L, 1);

  lua_getfield(L, -1, "preload");
  for (const char* name : kUnavailableModules) {
    lua_pushlightuserdata(L, this);
    lua_pushcclosure(L, &LuaState::Unavailable, 1);
    lua_setfield(L, -2, name);
  }
  lua_pop(L, 2);

  // The scripts' own loaders take text only, never compiled chunks.
  luaL_loadbufferx(L,
                   "local load_ = load\n"
                   "load = function(chunk, name, mode, env) return load_(chunk, name, 't', env) end\n"
                   "loadstring = function(text, name) return load_(text, name, 't') end\n",
                   std::strlen("local load_ = load\n"
                               "load = function(chunk, name, mode, env) return load_(chunk, name, 't', env) end\n"
                               "loadstring = function(text, name) return load_(text, name, 't') end\n"),
                   "=textonly", "t");
  lua_call(L, 0, 0);

  // cjson, cjson.safe and lpeg are loaded at once, so they sit in package.loaded.
  for (const char* name : {"cjson", "cjson.safe", "lpeg"}) {
    lua_getglobal(L, "require");
    lua_pushstring(L, name);
    std::string error, traceback;
    if (!ProtectedCall(1, 0, error, traceback)) {
      ReportOnce("module '" + std::string(name) + "' could not be loaded from " ROOMFALL_LUA_CPATH ": " + error);
    }
  }
}

int LuaState::Unavailable(lua_State* L) {
  auto* self = static_cast<LuaState*>(lua_touserdata(L, lua_upvalueindex(1)));
  {
    std::string message = "module '" + std::string(luaL_optstring(L, 1, "?")) + "' is not available in this build";
    self->ReportOnce(message);
    lua_pushlstring(L, message.data(), message.size());
  }
  return lua_error(L);
}

void LuaState::ReportOnce(const std::string& message) {
  if (reported_.insert(message).second) Log::Warning(message);
}

void LuaState::SetContentRoot(const std::filesystem::path& root) { AddSearchPath(root / "scripts"); }

void LuaState::AddSearchPath(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, ec);
  searchPaths_.push_back(ec ? folder.lexically_normal() : canonical);
}

void LuaState::SetDecryptHook(std::string tag, DecryptHook hook) {
  decryptTag_ = std::move(tag);
  decrypt_ = std::move(hook);
}

void LuaState::SetFileReader(FileReader reader) { reader_ = std::move(reader); }

std::optional<std::filesystem::path> LuaState::Resolve(const std::string& relative, std::string& why) const {
  if (!PlainRelativeName(relative, why)) return std::nullopt;
  std::filesystem::path rel(relative);
  for (const auto& root : searchPaths_) {
    // A link inside the folder must not lead out of it either.
    std::optional<std::filesystem::path> candidate = FileIO::ResolveInside(root, rel);
    if (!candidate) continue;
    std::error_code ec;
    if (std::filesystem::is_regular_file(*candidate, ec)) return candidate;
  }
  why = "no file '" + relative + "' in the script folders";
  return std::nullopt;
}

LuaState::ScriptText LuaState::ReadScriptText(const std::string& relative, std::string& code, bool& compiledAllowed,
                                              std::string& why) const {
  compiledAllowed = false;
  if (!PlainRelativeName(relative, why)) return ScriptText::Missing;
  if (reader_) {
    if (std::optional<SuppliedScript> supplied = reader_(relative)) {
      code = std::move(supplied->code);
      compiledAllowed = supplied->compiledAllowed;
      return ScriptText::Read;
    }
  }
  std::optional<std::filesystem::path> path = Resolve(relative, why);
  if (!path) return ScriptText::Missing;
  std::string cause;
  std::optional<std::string> text = FileIO::ReadText(*path, &cause);
  if (!text) {
    why = "cannot read script file '" + relative + "': " + cause;
    return ScriptText::Unreadable;
  }
  code = std::move(*text);
  return ScriptText::Read;
}

bool LuaState::LoadScript(lua_State* L, const std::string& relative) {
  std::string code;
  std::string why;
  bool compiledAllowed = false;
  if (ReadScriptText(relative, code, compiledAllowed, why) != ScriptText::Read) {
    lua_pushlstring(L, why.data(), why.size());
    return false;
  }
  return LoadText(L, relative, std::move(code), compiledAllowed);
}

bool LuaState::LoadText(lua_State* L, const std::string& relative, std::string code, bool compiledAllowed) {
  if (decrypt_ && !decryptTag_.empty() && code.compare(0, decryptTag_.size(), decryptTag_) == 0) {
    std::optional<std::string> plain = decrypt_(std::string_view(code).substr(decryptTag_.size()));
    if (!plain) {
      std::string text = "cannot decipher script file '" + relative + "'";
      lua_pushlstring(L, text.data(), text.size());
      return false;
    }
    code = std::move(*plain);
  }
  const bool compiled = IsBinaryChunk(code);
  if (compiled && !compiledAllowed) {
    std::string text = "script file '" + relative + "' is compiled code; scripts load as text only";
    lua_pushlstring(L, text.data(), text.size());
    return false;
  }
  std::string chunk = "@" + relative;
  return luaL_loadbufferx(L, code.data(), code.size(), chunk.c_str(), compiled ? "b" : "t") == 0;
}

int LuaState::Searcher(lua_State* L) {
  auto* self = static_cast<LuaState*>(lua_touserdata(L, lua_upvalueindex(1)));
  int results = self->Search(L);
  // Raised only here, once the C++ objects of the search are gone.
  return results < 0 ? lua_error(L) : results;
}

int LuaState::Search(lua_State* L) {
  if (lua_type(L, 1) != LUA_TSTRING) {
    lua_pushstring(L, "\n\tno script for a module name that is not a string");
    return 1;
  }
  std::string module = lua_tostring(L, 1);
  if (!ValidModuleName(module)) {
    lua_pushfstring(L, "\n\tno script for '%s' (not a module name)", module.c_str());
    return 1;
  }
  std::string relative = module;
  for (char& c : relative) {
    if (c == '.') c = '/';
  }
  relative += ".lua";
  std::string code;
  std::string why;
  bool compiledAllowed = false;
  const ScriptText found = ReadScriptText(relative, code, compiledAllowed, why);
  if (found == ScriptText::Missing) {
    lua_pushfstring(L, "\n\t%s", why.c_str());
    return 1;
  }
  if (found == ScriptText::Read && LoadText(L, relative, std::move(code), compiledAllowed)) return 1;
  if (found == ScriptText::Unreadable) lua_pushlstring(L, why.data(), why.size());
  // Found but broken: that is an error, not a miss.
  std::string text = "error loading module '" + module + "' from file '" + relative + "':\n\t" +
                     (lua_isstring(L, -1) ? lua_tostring(L, -1) : "?");
  lua_pushlstring(L, text.data(), text.size());
  return -1;
}

bool LuaState::ProtectedCall(int nargs, int nresults, std::string& error, std::string& traceback) {
  lua_State* L = core_->L;
  int functionIndex = lua_gettop(L) - nargs;
  lua_pushlightuserdata(L, const_cast<char*>(&kTracebackKey));
  lua_rawget(L, LUA_REGISTRYINDEX);
  lua_insert(L, functionIndex);
  // Each call from the game gets the whole instruction budget.
  if (callDepth_ == 0) {
    executed_ = 0;
    lua_sethook(L, &LuaState::CountHook, LUA_MASKCOUNT, kHookStep);
  }
  ++callDepth_;
  int status = lua_pcall(L, nargs, nresults, functionIndex);
  --callDepth_;
  if (status == 0) {
    lua_remove(L, functionIndex);
    return true;
  }
  std::string text = lua_isstring(L, -1) ? lua_tostring(L, -1) : "(error without a message)";
  std::size_t split = text.find("\nstack traceback:");
  if (split == std::string::npos) {
    error = text;
  } else {
    error = text.substr(0, split);
    traceback = text.substr(split + 1);
  }
  lua_pop(L, 2);  // the message and the handler
  return false;
}

void LuaState::Report(const std::string& error, const std::string& traceback) const {
  Log::Exception("script error: " + error, traceback);
}

bool LuaState::PushGlobal(std::string_view name) const {
  lua_State* L = this->L();
  // Raw look-ups: a strict-globals metatable must not raise here, outside any
  // protected call.
  lua_pushvalue(L, LUA_GLOBALSINDEX);
  std::size_t start = 0;
  while (true) {
    std::size_t dot = name.find('.', start);
    std::string_view part = name.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    if (!lua_istable(L, -1)) {
      lua_pop(L, 1);
      lua_pushnil(L);
      return false;
    }
    lua_pushlstring(L, part.data(), part.size());
    lua_rawget(L, -2);
    lua_remove(L, -2);
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return !lua_isnil(L, -1);
}

LuaResult<void> LuaState::DoFile(std::string_view name) {
  LuaResult<void> result;
  if (!isOpen()) return LuaResult<void>::Failure("the script state is closed");
  lua_State* L = this->L();
  int top = lua_gettop(L);
  std::string relative(name);
  if (relative.size() < 4 || relative.compare(relative.size() - 4, 4, ".lua") != 0) relative += ".lua";
  if (!LoadScript(L, relative)) {
    result.error = lua_isstring(L, -1) ? lua_tostring(L, -1) : "cannot load script file";
    lua_settop(L, top);
    Report(result.error, {});
    return result;
  }
  if (!ProtectedCall(0, 0, result.error, result.traceback)) Report(result.error, result.traceback);
  lua_settop(L, top);
  return result;
}

LuaResult<void> LuaState::DoString(std::string_view code, std::string_view chunkName) {
  LuaResult<void> result;
  if (!isOpen()) return LuaResult<void>::Failure("the script state is closed");
  lua_State* L = this->L();
  int top = lua_gettop(L);
  std::string chunk(chunkName);
  if (luaL_loadbufferx(L, code.data(), code.size(), chunk.c_str(), "t") != 0) {
    result.error = lua_isstring(L, -1) ? lua_tostring(L, -1) : "cannot load the chunk";
    lua_settop(L, top);
    Report(result.error, {});
    return result;
  }
  if (!ProtectedCall(0, 0, result.error, result.traceback)) Report(result.error, result.traceback);
  lua_settop(L, top);
  return result;
}

LuaResult<LuaRef> LuaState::Require(std::string_view module) {
  if (!isOpen()) return LuaResult<LuaRef>::Failure("the script state is closed");
  lua_State* L = this->L();
  int top = lua_gettop(L);
  lua_getfield(L, LUA_GLOBALSINDEX, "require");
  lua_pushlstring(L, module.data(), module.size());
  LuaResult<LuaRef> result;
  if (!ProtectedCall(1, 1, result.error, result.traceback)) {
    Report(result.error, result.traceback);
  } else {
    result.value = LuaRef::FromStack(L, -1);
  }
  lua_settop(L, top);
  return result;
}

LuaRef LuaState::GetFunction(std::string_view name) const {
  if (!isOpen()) return {};
  lua_State* L = this->L();
  PushGlobal(name);
  LuaRef out;
  if (lua_isfunction(L, -1)) out = LuaRef::FromStack(L, -1);
  lua_pop(L, 1);
  return out;
}

LuaRef LuaState::NewTable() {
  if (!isOpen()) return {};
  lua_State* L = this->L();
  lua_newtable(L);
  LuaRef out = LuaRef::FromStack(L, -1);
  lua_pop(L, 1);
  return out;
}

std::string LuaState::Traceback() const {
  if (!isOpen()) return {};
  lua_State* L = this->L();
  int top = lua_gettop(L);
  std::string out;
  lua_getfield(L, LUA_GLOBALSINDEX, "debug");
  if (lua_istable(L, -1)) {
    lua_getfield(L, -1, "traceback");
    if (lua_isfunction(L, -1) && lua_pcall(L, 0, 1, 0) == 0 && lua_isstring(L, -1)) out = lua_tostring(L, -1);
  }
  lua_settop(L, top);
  return out;
}

}  // namespace engine
