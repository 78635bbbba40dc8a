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

#include <map>
#include <string>
#include <string_view>
#include <vector>

class ScriptBindings {
 public:
  using Registrar = void (*)();
  // Every name a class shows the scripts (its operations, fields and class
  // functions), as the class's design lists them.
  using FaceNames = std::vector<std::string>;

  // Adds (or replaces) the binding function of `module`; returns true so that
  // it can initialise a constant.
  static bool Add(const std::string& module, Registrar registrar);
  // Runs every binding function, the framework's first; then reports, once
  // per name, every name of a face that its class does not bind.
  static void RegisterAll();

  // Declares (part of) the face of the script class `className`: the names
  // in `names`, separated by blanks, with "--" starting a comment up to the
  // end of its line. A binding source declares it beside its binding
  // function; returns true as Add does.
  static bool Face(const std::string& className, std::string_view names);
  static const std::map<std::string, FaceNames>& Faces();
  // The names of the face of `className` that the bound class lacks (all of
  // them when the class is not bound), in the face's order.
  static FaceNames Unbound(const std::string& className);
};
