// The hand-over of a run's loot to the local save: the gold and the bag
// items the hero collected go in at the run's end, through the save's
// payment of a run's end (LocalSave::PayRunEnd), which writes them and ends
// the run's snapshot as one durable step.
#pragma once

class BattleModuleData;

class RunLootSave {
 public:
  // Adds the run's collected gold and equipment to the save, once per run:
  // at the run's end (its game over, a challenge decided, the run left from
  // the pause window), else at the tear-down.
  static void CommitRun(BattleModuleData& run);
  // The game is ending: a run that ended without its tear-down (the game
  // over still showing) hands its loot over now; a run in progress keeps it
  // in its snapshot for the resume.
  static void CommitEndedRun(BattleModuleData& run);
};
