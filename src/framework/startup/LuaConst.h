// Settings of the script runtime: where the scripts are, the folders a
// development build would read updated scripts from, and the module switches.
// The two roots come from the application (its content folder and its data
// folder) and must be set before the script client starts.
#pragma once

#include <string>

class LuaConst {
 public:
  // The application's content folder and its persistent data folder.
  static void Configure(std::string dataPath, std::string persistentDataPath);
  static const std::string& dataPath();
  static const std::string& persistentDataPath();

  // The shipped script folder: the content folder + "/scripts" (the script
  // state's search folder).
  static std::string luaDir();
  static std::string toluaDir();
  static inline const std::string osDir = "Android";
  // Folders of updated scripts. Nothing loads scripts from them: only the
  // shipped folder is searched.
  static std::string luaResDir();
  static std::string updateLoadPath();
  static std::string zbsDir();

  // The version folder name of updateLoadPath.
  static inline std::string appVersion = "1.0";
  // Socket modules are not offered to the scripts (they would give scripts
  // raw network access); the remote debugger hook is off.
  static inline bool openLuaSocket = false;
  static inline bool openLuaDebugger = false;
};
