// The first drone weapon of the weapon-skill family: before each attack it
// tells its entity that a volley is about to be made, so that a skill may
// swap the bullet it fires; then it fires the bow's volley.
#pragma once

#include "weapons/Weapon1001.h"

class Weapon9030000 : public Weapon1001 {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};
