// The links that only the whole game can fill: the entities' and the run
// snapshot's hooks whose answers live in subsystems above them. Each fill is
// one step of GameInstall's list.
#pragma once

namespace app {

class GameWiring {
 public:
  // The entities' services that the battle answers.
  static void EntityServices();
  // A resumed run's rebuild of its hero.
  static void RunSnapshot();
  // What the entities' steps feed into the run record.
  static void RunRecord();
};

}  // namespace app
