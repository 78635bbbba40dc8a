// The links that only the whole game can fill: the battle's questions to the
// stage tables, and the hero's and monsters' hooks whose answers live in
// subsystems above them. Installed by the application after its engine
// reset, and by tests that run a whole chapter.
#pragma once

namespace app {

class GameWiring {
 public:
  static void Install();
};

}  // namespace app
