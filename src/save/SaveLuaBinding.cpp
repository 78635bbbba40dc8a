#include "save/SaveLuaBinding.h"

#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"
#include "save/LocalSave.h"
#include "tables/generated/LocalModelManager.h"

namespace {

void InitSaveData() { LocalSave::Instance().InitData(); }
void InitializeAllTables() { TableTool::LocalModelManager::Instance().InitializeAll(); }

}  // namespace

void RegisterSaveLuaBindings() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  engine::LuaBinding::Class<LocalSave>("LocalSave").Static("InitData", &InitSaveData);
  engine::LuaBinding::Class<TableTool::LocalModelManager>("LocalModelManager")
      .Static("InitializeAll", &InitializeAllTables);
}

// The script client registers every module's bindings before its machine
// opens; the save and the table registry are the scripts' initialisers.
namespace {
const bool kSaveBindings = ScriptBindings::Add("LocalSave", [] { RegisterSaveLuaBindings(); });
}  // namespace
