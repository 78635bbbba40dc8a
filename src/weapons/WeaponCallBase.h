// A weapon whose shot is a summoning bullet flying to the owner's call
// point, where the bullet calls the owner's monster.
#pragma once

#include "weapons/WeaponBase.h"

class WeaponCallBase : public WeaponBase {
 public:
  void OnAttack(const std::vector<std::any>& args) override;
  // The bullet of the last summoning shot.
  BulletBase* lastCall = nullptr;
};
