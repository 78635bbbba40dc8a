// What the scripts can call. Each module adds one binding function, which
// declares its classes and statics with engine::LuaBinding; the script client
// runs them all before its machine opens. A module registers from a static
// initialiser of its own source (the libraries are linked whole):
//
//   const bool kSaveBindings = ScriptBindings::Add("LocalSave", [] {
//     engine::LuaBinding::Class<LocalSaveScript>("LocalSave").Static("InitData", &LocalSave::InitData);
//   });
//
// The framework's own functions sit in the global table "Framework" (log,
// scene loading); its classes keep their own names (GameDebugger, GameLogic,
// DDALogic, DevicePerformanceUtil).
#pragma once

#include <string>

class ScriptBindings {
 public:
  using Registrar = void (*)();

  // Adds (or replaces) the binding function of `module`; returns true so that
  // it can initialise a constant.
  static bool Add(const std::string& module, Registrar registrar);
  // Runs every binding function, the framework's first.
  static void RegisterAll();
};
