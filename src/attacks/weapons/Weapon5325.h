// Boss 5010's twin throw: after a glance toward where the hero was 0.2 s
// ago, one bullet from each of bullet nodes 3 and 4 along that node's facing.
#pragma once

#include <vector>

#include "weapons/WeaponBase.h"

class Weapon5325 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};
