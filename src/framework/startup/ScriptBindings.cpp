/*
 * Collects what the program exposes to scripts and compares it with what was promised. Static
 * initialisers fill two tables, one of binding functions by module and one of expected names by
 * class; RegisterAll later runs the binding functions and then checks each expected name against
 * the bound classes. A name that is promised but not bound is logged, and the start goes on. The
 * small structs wrap engine and game calls in static functions that the binding can take by
 * address.
 */
#include "framework/startup/ScriptBindings.h"

#include <cctype>
#include <map>
#include <set>
#include <string>

#include "framework/links/GameLogic.h"
#include "framework/startup/DDALogic.h"
#include "framework/startup/DevicePerformanceUtil.h"
#include "framework/startup/GameDebugger.h"
#include "framework/startup/LuaBehaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/script/LuaBinding.h"

namespace {

std::map<std::string, ScriptBindings::Registrar>& Registrars() {
  // Created on first use, because the order of static initialisers across source files is not
  // fixed, and never deleted, so it stays valid during program exit as well.
  static auto* registrars = new std::map<std::string, ScriptBindings::Registrar>;  // filled from static initialisers
  return *registrars;
}

// The script-facing "Framework" table.
struct FrameworkScript {
  static void Log(std::string text) { engine::Log::Info(text); }
  static void LogWarning(std::string text) { engine::Log::Warning(text); }
  static void LogError(std::string text) { engine::Log::Error(text); }
  static bool LoadScene(int buildIndex) { return engine::SceneManager::LoadScene(buildIndex); }
  static bool LoadSceneByName(std::string name) { return engine::SceneManager::LoadScene(name); }
  static int ActiveSceneIndex() { return engine::SceneManager::GetActiveScene().buildIndex; }
};

struct GameDebuggerScript {
  static void Log(std::string text) { GameDebugger::Log(text); }
  static void LogTag(std::string tag, std::string text) { GameDebugger::Log(std::string_view(tag), text); }
  static void SetEnable(bool enable) { GameDebugger::enable = enable; }
};

struct GameLogicScript {
  static void SetDebugQualityLevel(int level) { Zek::link::GameLogic::SetDebugQualityLevel(level); }
  static void setDebugLogView(bool show) { Zek::link::GameLogic::setDebugLogView(show); }
  static void PlayBattle_Main() { Zek::link::GameLogic::PlayBattle_Main(); }
};

// The values are plain static variables, so each needs a setter function to be writable from
// scripts; there are no getters, so scripts cannot read them back through this table.
struct DDALogicScript {
  static void SetIsMonsterAI(bool v) { DDALogic::IsMonsterAI = v; }
  static void SetIsBossAI(bool v) { DDALogic::IsBossAI = v; }
  static void SetMonsterATK(float v) { DDALogic::MonsterATK = v; }
  static void SetMonsterHP(float v) { DDALogic::MonsterHP = v; }
  static void SetBossATK(float v) { DDALogic::BossATK = v; }
  static void SetBossHP(float v) { DDALogic::BossHP = v; }
};

struct DevicePerformanceScript {
  static int GetDevicePerformanceLevel() {
    // Converted to int so that scripts receive a plain number instead of an enumeration.
    return static_cast<int>(DevicePerformanceUtil::GetDevicePerformanceLevel());
  }
};

void FrameworkBindings() {
  using engine::LuaBinding;
  LuaBinding::Class<FrameworkScript>("Framework")
      .Static("Log", &FrameworkScript::Log)
      .Static("LogWarning", &FrameworkScript::LogWarning)
      .Static("LogError", &FrameworkScript::LogError)
      .Static("LoadScene", &FrameworkScript::LoadScene)
      .Static("LoadSceneByName", &FrameworkScript::LoadSceneByName)
      .Static("ActiveSceneIndex", &FrameworkScript::ActiveSceneIndex);
  LuaBinding::Class<GameDebuggerScript>("GameDebugger")
      .Static("Log", &GameDebuggerScript::Log)
      .Static("LogTag", &GameDebuggerScript::LogTag)
      .Static("SetEnable", &GameDebuggerScript::SetEnable);
  LuaBinding::Class<GameLogicScript>("GameLogic")
      .Static("SetDebugQualityLevel", &GameLogicScript::SetDebugQualityLevel)
      .Static("setDebugLogView", &GameLogicScript::setDebugLogView)
      .Static("PlayBattle_Main", &GameLogicScript::PlayBattle_Main);
  LuaBinding::Class<DDALogicScript>("DDALogic")
      .Static("SetIsMonsterAI", &DDALogicScript::SetIsMonsterAI)
      .Static("SetIsBossAI", &DDALogicScript::SetIsBossAI)
      .Static("SetMonsterATK", &DDALogicScript::SetMonsterATK)
      .Static("SetMonsterHP", &DDALogicScript::SetMonsterHP)
      .Static("SetBossATK", &DDALogicScript::SetBossATK)
      .Static("SetBossHP", &DDALogicScript::SetBossHP);
  LuaBinding::Class<DevicePerformanceScript>("DevicePerformanceUtil")
      .Static("GetDevicePerformanceLevel", &DevicePerformanceScript::GetDevicePerformanceLevel);

  // What a script-driven component's instance reaches.
  LuaBinding::Class<engine::GameObject>("GameObject")
      .Method("name", &engine::GameObject::name)
      .Method("SetActive", &engine::GameObject::SetActive)
      .Method("activeSelf", &engine::GameObject::activeSelf);
  LuaBinding::Class<engine::Transform>("Transform").Method("gameObject", &engine::Transform::gameObject);
  LuaBinding::Class<LuaBehaviour>("LuaBehaviour")
      .Method("gameObject", &LuaBehaviour::gameObject)
      .Method("enabled", &LuaBehaviour::enabled)
      .Method("SetEnabled", &LuaBehaviour::SetEnabled);
}

std::map<std::string, ScriptBindings::FaceNames>& FaceTable() {
  static auto* faces = new std::map<std::string, ScriptBindings::FaceNames>;  // filled from static initialisers
  return *faces;
}

}  // namespace

// Appends to the class's list, so several calls can each declare a part; a name given twice is
// kept twice. For "Add  -- sum\nRemove" the scan takes "Add" at 0 to 3, skips the blanks, finds
// "--" at 5, jumps to the line end at 11 and then takes "Remove".
bool ScriptBindings::Face(const std::string& className, std::string_view names) {
  FaceNames& face = FaceTable()[className];
  size_t at = 0;
  while (at < names.size()) {
    // The cast is needed because std::isspace is undefined for negative char values.
    if (std::isspace(static_cast<unsigned char>(names[at]))) {
      ++at;
    } else if (names.substr(at, 2) == "--") {
      const size_t end = names.find('\n', at);
      // Stops on the line end itself, which the blank branch then consumes; a comment on the last
      // line ends the scan.
      at = end == std::string_view::npos ? names.size() : end;
    } else {
      // A word runs to the next blank, so "--" starts a comment only at the beginning of a word:
      // "a--b" is one name.
      size_t end = at;
      while (end < names.size() && !std::isspace(static_cast<unsigned char>(names[end]))) ++end;
      face.emplace_back(names.substr(at, end - at));
      at = end;
    }
  }
  return true;
}

const std::map<std::string, ScriptBindings::FaceNames>& ScriptBindings::Faces() { return FaceTable(); }

namespace {

// The class binds the name itself, or an object of it reaches the name
// through a bound base (a base's methods and fields; its class functions stay
// on the base's own table).
bool ScriptBindingsBindsName(const engine::LuaClassInfo& info, const std::string& name, bool own, int depth = 0) {
  // The class itself is depth 0, so bases up to 16 levels up are still searched.
  if (depth > 16) return false;  // a chain that long is a declaration loop
  if (info.methods.contains(name) || info.fields.contains(name)) return true;
  // The recursion passes own as false, so a static function of a base does not satisfy the face of
  // a derived class, while a base's method or field does.
  if (own && (info.statics.contains(name) || info.staticFields.contains(name))) return true;
  for (const auto& link : info.bases) {
    if (link.base != nullptr && ScriptBindingsBindsName(*link.base, name, false, depth + 1)) return true;
  }
  return false;
}

}  // namespace

ScriptBindings::FaceNames ScriptBindings::Unbound(const std::string& className) {
  auto it = FaceTable().find(className);
  // A class without a declared face gives an empty list, the same answer as a class whose names
  // are all bound.
  if (it == FaceTable().end()) return {};
  // Null when no class of that name is bound; every name of the face then counts as missing.
  const engine::LuaClassInfo* info = engine::LuaObjects::FindNamed(className);
  FaceNames missing;
  for (const std::string& name : it->second) {
    if (info == nullptr || !ScriptBindingsBindsName(*info, name, true)) missing.push_back(name);
  }
  return missing;
}

bool ScriptBindings::Add(const std::string& module, Registrar registrar) {
  // Assignment, not insertion: a second Add for the same module replaces the first function, and
  // which one stays then depends on initialisation order.
  Registrars()[module] = registrar;
  return true;
}

void ScriptBindings::RegisterAll() {
  FrameworkBindings();
  // The map is sorted by module name, so the functions run in that order and not in the order they
  // were added. A null function is skipped.
  for (const auto& [module, registrar] : Registrars()) {
    if (registrar) registrar();
  }
  // Static, so that a second client's start does not repeat lines already logged.
  static std::set<std::string> reported;
  // The check has to wait until all binding functions have run, since a face and its bindings, or
  // the bases it relies on, may come from different modules.
  for (const auto& [className, names] : Faces()) {
    for (const std::string& name : Unbound(className)) {
      // insert(...).second is true only for a new entry, so a name listed twice in a face is also
      // logged once.
      if (reported.insert(className + "." + name).second)
        engine::Log::Error("script face " + className + " lacks '" + name + "'");
    }
  }
}
