// MonsterRunHooks: the run's answers to the monsters' and the combat rules'
// hooks (the run record, the room sequencer, buffs, counts), filled when the
// game installs.
#pragma once

class MonsterRunHooks {
 public:
  static void Install();
};
