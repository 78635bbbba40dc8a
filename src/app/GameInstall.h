// GameInstall: the one written order in which the game's subsystems fill the
// links they answer, run after every engine reset (the resets only put
// defaults back). GameApp installs the whole game; a test of one subsystem
// installs the subsystems' own fills without the whole game's wiring.
#pragma once

namespace app {

class GameInstall {
 public:
  enum class Scope {
    Subsystems,  // steps 1 to 7: what the subsystems fill of each other
    WholeGame,   // every step
  };
  static void Install(Scope scope = Scope::WholeGame);
  // Makes Install(scope) the engine's install step, run after every reset.
  static void SetAsEngineInstall(Scope scope = Scope::WholeGame);
};

}  // namespace app
