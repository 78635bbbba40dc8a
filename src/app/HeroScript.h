// HeroScript: the hero's answers to the revive prompt, as the scripts call
// them on the battle's hero: revive (or end the run when no revive is left)
// and give up.
#pragma once

namespace app {

class HeroScript {
 public:
  // Revives the battle's hero; false without one.
  static bool DoReborn();
  // Ends the run for the fallen hero; false without one.
  static bool Reborn_DeadEnd();
};

}  // namespace app
