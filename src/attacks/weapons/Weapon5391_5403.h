// Weapons of elites 3043 and 3066: the dash that carries a bullet on the
// elite's body, the scatter inside a fan warning that the clip's "FX01"
// starts, and the bullet that waits, then flies while it grows.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "ai/AIProperties.h"
#include "attacks/weapons/ClipEventWeapon.h"
#include "attacks/weapons/TunedWeapon.h"
#include "weapons/WeaponBase.h"
#include "weapons/WepaonSprint.h"

class Weapon5391 : public TunedWeapon<WepaonSprint, AIProperties::Comps::AIProperty3043> {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

class Weapon5394 : public TunedWeapon<ClipEventWeapon<>, AIProperties::Comps::AIProperty3043> {
 public:
  // The burst that "FX01" queues: the shots, then the fan hidden.
  void Burst();

 protected:
  void OnInit() override;
  void OnInstall() override;
  void OnUnInstall() override;

 private:
  void HideFan();
};

class Weapon5403 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};
