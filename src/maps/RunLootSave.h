// The hand-over of a run's loot to the local save: the gold and the bag
// items the hero collected go in through the save's own operations (gold
// through Modify_Gold, items through the bag), so the save writes them.
#pragma once

class BattleModuleData;

class RunLootSave {
 public:
  // Adds the run's collected gold and equipment to the save and marks the
  // changed files for writing, once per run; the run's tear-down calls it.
  static void CommitRun(BattleModuleData& run);
  // The game is ending: a run that ended without its tear-down (the game
  // over still showing) hands its loot over now; a run in progress keeps it
  // in its snapshot for the resume.
  static void CommitEndedRun(BattleModuleData& run);
};
