// Weapons of boss 5026: a ring of lobbed shots round its aim, shots that
// rise at random room spots away from the hero, and a line of shots that
// crosses the room from its +x edge. Each reads the boss's tuning component
// (its own defaults where the boss carries none).
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "ai/AIProperties.h"
#include "attacks/weapons/ClipEventWeapon.h"
#include "attacks/weapons/TunedWeapon.h"
#include "platform/core/MathTypes.h"
#include "weapons/WeaponBase.h"

class Weapon5412 : public TunedWeapon<ClipEventWeapon<>, AIProperties::Comps::AIProperty5026> {
 public:
  void WeaponFx();
  void BodyFx();

 protected:
  void OnInit() override;
  void OnAttack(const std::vector<std::any>& args) override;
};

class Weapon5414 : public TunedWeapon<WeaponBase, AIProperties::Comps::AIProperty5026> {
 public:
  // The spots of the last attack.
  std::vector<engine::Vector3> points;

 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// Its wind-up and follow-through play half as fast again while installed.
class Weapon5416 : public TunedWeapon<ClipEventWeapon<>, AIProperties::Comps::AIProperty5026> {
 protected:
  void OnInit() override;
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  bool quickened_ = false;
};
