// WeaponLinks: the weapons' answer to the entities' link (the plain weapon),
// filled when the game installs.
#pragma once

class WeaponLinks {
 public:
  static void Install();
};
