// The scripts' class "ZipUtility": Zip (paths, output [, password
// [, callbacks]]) and UnzipFile (zip file, output folder [, password
// [, callbacks]]), both answering true or false. The callbacks are a table of
// optional functions (OnPreZip / OnPreUnzip (entry) answering false to leave
// the entry out, OnPostZip / OnPostUnzip (entry), OnFinished (ok)); an entry
// goes as {name = , isDirectory = , size = }. Every path a script hands in
// lies in the game's data folder: a path elsewhere fails the call as a
// missing one does, with an error line naming it.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/compression/ZipUtility.h"
#include "framework/files/FileUtils.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/core/Log.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaFunction.h"
#include "platform/script/LuaVectorValue.h"

namespace {

// The functions of a script's callback table.
struct ZipUtilityScriptHooks {
  engine::LuaFunction pre, post, finished;
};

}  // namespace

namespace engine {

template <>
struct LuaByValue<ZipUtilityScriptHooks> : std::true_type {};

template <>
struct LuaValue<ZipUtilityScriptHooks> {
  static bool Read(lua_State* L, int index, ZipUtilityScriptHooks& out, std::string& problem) {
    if (lua_type(L, index) != LUA_TTABLE) {
      problem = detail::Expected(L, index, "callback table");
      return false;
    }
    const int at = index < 0 ? lua_gettop(L) + index + 1 : index;
    // Zip and unzip name their entry hooks apart; one table may serve both.
    const std::pair<const char*, LuaFunction*> slots[] = {{"OnPreZip", &out.pre},
                                                          {"OnPreUnzip", &out.pre},
                                                          {"OnPostZip", &out.post},
                                                          {"OnPostUnzip", &out.post},
                                                          {"OnFinished", &out.finished}};
    for (const auto& [name, slot] : slots) {
      lua_getfield(L, at, name);
      const int type = lua_type(L, -1);
      if (type == LUA_TFUNCTION) {
        *slot = LuaFunction::FromStack(L, -1);
      } else if (type != LUA_TNIL) {
        problem = std::string("callback ") + name + ": " + detail::Expected(L, -1, "function");
        lua_pop(L, 1);
        return false;
      }
      lua_pop(L, 1);
    }
    return true;
  }
};

template <>
struct LuaValue<ZipUtility::Entry> {
  static void Push(lua_State* L, const ZipUtility::Entry& entry) {
    lua_createtable(L, 0, 3);
    lua_pushlstring(L, entry.name.data(), entry.name.size());
    lua_setfield(L, -2, "name");
    lua_pushboolean(L, entry.isDirectory ? 1 : 0);
    lua_setfield(L, -2, "isDirectory");
    lua_pushnumber(L, static_cast<lua_Number>(entry.size));
    lua_setfield(L, -2, "size");
  }
};

}  // namespace engine

namespace {

// An entry hook's answer: false only when the function answers false (a
// failing function is reported by the script state and keeps the entry).
bool ZipUtilityScriptAsk(const engine::LuaFunction& f, const ZipUtility::Entry& entry) {
  if (!f.valid()) return true;
  auto result = f.Call<bool>(entry);
  return !result.ok() || result.value_or(true);
}
void ZipUtilityScriptTell(const engine::LuaFunction& f, const ZipUtility::Entry& entry) {
  if (f.valid()) f.Call<void>(entry);
}
void ZipUtilityScriptFinish(const engine::LuaFunction& f, bool ok) {
  if (f.valid()) f.Call<void>(ok);
}

class ZipUtilityScriptZip final : public ZipUtility::ZipCallback {
 public:
  explicit ZipUtilityScriptZip(ZipUtilityScriptHooks hooks) : hooks_(std::move(hooks)) {}
  bool OnPreZip(const ZipUtility::Entry& e) override { return ZipUtilityScriptAsk(hooks_.pre, e); }
  void OnPostZip(const ZipUtility::Entry& e) override { ZipUtilityScriptTell(hooks_.post, e); }
  void OnFinished(bool ok) override { ZipUtilityScriptFinish(hooks_.finished, ok); }

 private:
  ZipUtilityScriptHooks hooks_;
};

class ZipUtilityScriptUnzip final : public ZipUtility::UnzipCallback {
 public:
  explicit ZipUtilityScriptUnzip(ZipUtilityScriptHooks hooks) : hooks_(std::move(hooks)) {}
  bool OnPreUnzip(const ZipUtility::Entry& e) override { return ZipUtilityScriptAsk(hooks_.pre, e); }
  void OnPostUnzip(const ZipUtility::Entry& e) override { ZipUtilityScriptTell(hooks_.post, e); }
  void OnFinished(bool ok) override { ZipUtilityScriptFinish(hooks_.finished, ok); }

 private:
  ZipUtilityScriptHooks hooks_;
};

// A refused path fails the call as a missing one does: OnFinished (false)
// once, false. FileUtils names the refused path in the error line.
bool ZipUtilityScriptRefuse(ZipUtilityScriptHooks& hooks) {
  ZipUtilityScriptFinish(hooks.finished, false);
  return false;
}

bool ZipUtilityScriptZipFiles(std::vector<std::string> paths, std::string output, std::optional<std::string> password,
                              std::optional<ZipUtilityScriptHooks> hooks) {
  ZipUtilityScriptHooks given = hooks.value_or(ZipUtilityScriptHooks{});
  std::vector<std::filesystem::path> inside;
  for (const std::string& path : paths) {
    auto resolved = FileUtils::ResolveInData(path);
    if (!resolved) return ZipUtilityScriptRefuse(given);
    inside.push_back(*resolved);
  }
  std::optional<std::filesystem::path> target;
  if (!output.empty()) {
    target = FileUtils::ResolveInData(output);
    if (!target) return ZipUtilityScriptRefuse(given);
  }
  ZipUtilityScriptZip callback(std::move(given));
  return ZipUtility::Zip(inside, target.value_or(std::filesystem::path()), password, &callback);
}

bool ZipUtilityScriptUnzipFile(std::string zipFile, std::string outputFolder, std::optional<std::string> password,
                               std::optional<ZipUtilityScriptHooks> hooks) {
  ZipUtilityScriptHooks given = hooks.value_or(ZipUtilityScriptHooks{});
  std::optional<std::filesystem::path> source, folder;
  if (!zipFile.empty()) {
    source = FileUtils::ResolveInData(zipFile);
    if (!source) return ZipUtilityScriptRefuse(given);
  }
  if (!outputFolder.empty()) {
    folder = FileUtils::ResolveInData(outputFolder);
    if (!folder) return ZipUtilityScriptRefuse(given);
  }
  ZipUtilityScriptUnzip callback(std::move(given));
  return ZipUtility::UnzipFile(source.value_or(std::filesystem::path()), folder.value_or(std::filesystem::path()),
                               password, &callback);
}

const bool kZipUtilityFace = ScriptBindings::Face("ZipUtility", "Zip UnzipFile");

const bool kZipUtilityBindings = ScriptBindings::Add("ZipUtility", [] {
  engine::LuaBinding::Class<ZipUtility>("ZipUtility")
      .Static("Zip", &ZipUtilityScriptZipFiles)
      .Static("UnzipFile", &ZipUtilityScriptUnzipFile);
});

}  // namespace
