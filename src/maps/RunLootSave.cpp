#include "maps/RunLootSave.h"

#include "battle/BattleModuleData.h"
#include "save/LocalSave.h"

void RunLootSave::CommitRun(BattleModuleData& run) {
  if (run.LootCommitted()) return;
  run.SetLootCommitted();
  if (!LocalSave::HasInstance()) return;
  // The save pays the loot and ends the run's snapshot as one durable step;
  // a run that gathered nothing leaves the save untouched.
  LocalSave::Instance().PayRunEnd(run.GetGold(), run.GetEquips());
}

void RunLootSave::CommitEndedRun(BattleModuleData& run) {
  if (run.RunOver()) CommitRun(run);
}
