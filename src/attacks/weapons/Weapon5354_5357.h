// Weapons of boss 5024: the high leap onto the hero that lands in a ring of
// bullets, the bomb lobbed at where the hero just was, and the beam at where
// the hero was a moment ago. Each reads its numbers from the boss's tuning
// component and fires nothing without it.
#pragma once

#include <any>
#include <vector>

#include "ai/AIProperties.h"
#include "attacks/weapons/TunedWeapon.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponJump.h"

class Weapon5354
    : public TunedWeapon<GameFunctional::FunctionalWeapons::WeaponJump, AIProperties::Comps::AIProperty5024> {
 public:
  // The landing: an effect and fire1Count bullets 360 / fire1Count (whole
  // degrees) apart from the boss's facing.
  void Ring();

 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

class Weapon5355 : public TunedWeapon<WeaponBase, AIProperties::Comps::AIProperty5024> {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

class Weapon5357 : public TunedWeapon<WeaponBase, AIProperties::Comps::AIProperty5024> {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};
