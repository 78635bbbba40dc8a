// WeaponLinks: the weapons' answers to the entities' and the moves' links
// (the plain weapon, the moves' landing bullets and warning circles), filled
// when the game installs.
#pragma once

class WeaponLinks {
 public:
  static void Install();
};
