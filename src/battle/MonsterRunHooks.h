// MonsterRunHooks: the run's answers to the monsters' hooks (the run record,
// the room sequencer, buffs, counts), filled when the game installs.
#pragma once

class MonsterRunHooks {
 public:
  static void Install();
};
