#include "maps/RunLootSave.h"

#include "battle/BattleModuleData.h"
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
  for (const auto& one : run.GetEquips()) save.mEquip->AddEquipInternal(one);
  save.mEquip->Refresh();
}

void RunLootSave::CommitEndedRun(BattleModuleData& run) {
  if (run.RunOver()) CommitRun(run);
}
