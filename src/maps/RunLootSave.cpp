#include "maps/RunLootSave.h"

#include "battle/BattleModuleData.h"
#include "framework/util/Utils.h"
#include "save/LocalSave.h"
#include "save/equip/EquipData.h"

void RunLootSave::CommitRun(BattleModuleData& run) {
  if (run.LootCommitted()) return;
  run.SetLootCommitted();
  // A run that gathered nothing leaves the save untouched.
  if (run.GetGold() <= 0 && run.GetEquips().empty()) return;
  LocalSave& save = LocalSave::Instance();
  if (run.GetGold() > 0) save.Modify_Gold(run.GetGold(), false);
  if (save.mEquip == nullptr) return;
  // Items rolled in the run are new to the bag: each takes its own unique id.
  for (auto one : run.GetEquips()) {
    if (one.UniqueID.empty()) one.UniqueID = Zek::Util::Utils::GenerateUUID();
    save.mEquip->AddEquipInternal(std::move(one));
  }
  save.mEquip->Refresh();
}

void RunLootSave::CommitEndedRun(BattleModuleData& run) {
  if (run.RunOver()) CommitRun(run);
}
