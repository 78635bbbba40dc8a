// Weapons of boss 5024: the high leap onto the hero that lands in a ring of
// bullets, the bomb lobbed at where the hero just was, and the beam at where
// the hero was a moment ago. Each reads its numbers from the boss's tuning
// component and fires nothing without it.
#pragma once

#include <any>
#include <vector>

#include "ai/AIProperties.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponJump.h"

class Weapon5354 : public GameFunctional::FunctionalWeapons::WeaponJump {
 public:
  AIProperties::Comps::AIProperty5024* Property();
  // The landing: an effect and fire1Count bullets 360 / fire1Count (whole
  // degrees) apart from the boss's facing.
  void Ring();

 protected:
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  AIProperties::AIPropertyCache<AIProperties::Comps::AIProperty5024> property5024_;
};

class Weapon5355 : public WeaponBase {
 public:
  AIProperties::Comps::AIProperty5024* Property();

 protected:
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  AIProperties::AIPropertyCache<AIProperties::Comps::AIProperty5024> property5024_;
};

class Weapon5357 : public WeaponBase {
 public:
  AIProperties::Comps::AIProperty5024* Property();

 protected:
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  AIProperties::AIPropertyCache<AIProperties::Comps::AIProperty5024> property5024_;
};
