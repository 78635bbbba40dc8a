// Weapons of boss 5027 besides its sweeping fans: the wave fired from random
// room points at the target, its plain volley (whose bullet bounces back
// from walls in three), and the fan fired from a ring ahead of it.
#pragma once

#include <any>
#include <vector>

#include "ai/AIProperties.h"
#include "attacks/weapons/TunedWeapon.h"
#include "weapons/WeaponBase.h"

class Weapon5405 : public TunedWeapon<WeaponBase, AIProperties::Comps::AIProperty5027> {
 public:
  AIProperties::Comps::AIProperty5027* AIProperty() { return Property(); }

 protected:
  void OnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;
};

class Weapon5409 : public WeaponBase {};

class Weapon5411 : public TunedWeapon<WeaponBase, AIProperties::Comps::AIProperty5027> {
 public:
  AIProperties::Comps::AIProperty5027* AIProperty() { return Property(); }

 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};
