/*
 * Keeps the two root folders and derives every script path from them on each call, so a later
 * Configure or a changed appVersion shows in the next result.
 */
#include "framework/startup/LuaConst.h"

#include <utility>

namespace {
// A function-local static is built on first use, so static initialisers elsewhere can call this.
std::string& DataPath() {
  static std::string path = "content";
  return path;
}
std::string& PersistentPath() {
  static std::string path = ".";
  return path;
}
}  // namespace

void LuaConst::Configure(std::string dataPath, std::string persistentDataPath) {
  DataPath() = std::move(dataPath);
  PersistentPath() = std::move(persistentDataPath);
}

const std::string& LuaConst::dataPath() { return DataPath(); }
const std::string& LuaConst::persistentDataPath() { return PersistentPath(); }

std::string LuaConst::luaDir() { return DataPath() + "/scripts"; }
std::string LuaConst::toluaDir() { return DataPath() + "/scripts/ToLua"; }
std::string LuaConst::luaResDir() { return PersistentPath() + "/Lua"; }
// With the default settings this gives "./update/1.0/res".
std::string LuaConst::updateLoadPath() { return PersistentPath() + "/update/" + appVersion + "/res"; }
std::string LuaConst::zbsDir() { return luaResDir() + "/mobdebug/"; }
