// MonsterRunHooks: the run's answers to the entities' hooks the monster
// kinds ask (the run's kind, the entity pool, buffs), filled when the game
// installs.
#pragma once

class MonsterRunHooks {
 public:
  static void Install();
};
