// MonsterRunHooks: the run's answers to the entities' and the combat rules'
// hooks the monster kinds ask (the run's kind, the entity pool, buffs, the
// boss bar), filled when the game installs.
#pragma once

class MonsterRunHooks {
 public:
  static void Install();
};
