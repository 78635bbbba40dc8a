// The links that only the whole game can fill: the entities' and the map
// builder's hooks whose answers live in subsystems above them. Each fill is
// one step of GameInstall's list.
#pragma once

namespace app {

class GameWiring {
 public:
  // The map builder's outside steps.
  static void MapBuilder();
  // A resumed run's rebuild of its hero.
  static void RunSnapshot();
};

}  // namespace app
