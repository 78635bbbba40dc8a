// WeaponLinks: the weapons' answers to the entities' and the entity view's
// links (the plain weapon, the shooterless bullet), filled when the game
// installs.
#pragma once

class WeaponLinks {
 public:
  static void Install();
};
