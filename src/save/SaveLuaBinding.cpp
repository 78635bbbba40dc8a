#include "save/SaveLuaBinding.h"

#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"
#include "save/LocalSave.h"
#include "save/net/NetSaveBinding.h"
#include "tables/generated/LocalModelManager.h"

namespace {

// The save and its link to the request sender start together: from then on
// replies and the request queue read and write the real save.
void InitSaveData() {
  LocalSave::Instance().InitData();
  Zek::Net::NetSaveBinding::Install(LocalSave::Instance());
}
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
