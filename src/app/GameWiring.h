// The links that only the whole game can fill: the battle's questions to the
// stage tables, and the hero's and monsters' hooks whose answers live in
// subsystems above them. Each fill is one step of GameInstall's list.
#pragma once

namespace app {

class GameWiring {
 public:
  // The map builder's outside steps.
  static void MapBuilder();
  // The entities' services that the battle and the framework answer.
  static void EntityServices();
  // A resumed run's rebuild of its hero.
  static void RunSnapshot();
  // The monsters' questions to the run.
  static void MonsterHooks();
  // The hero's questions to the run.
  static void HeroHooks();
  // The hero's and the monsters' way to the run's registry.
  static void BattleEntities();
  // The run's registry of skill contact objects and the hero's role.
  // What the entities' steps and deaths feed into the run record.
  static void RunRecord();
};

}  // namespace app
