// The weapons of the survivor-mode bosses: the five-way fan of sweeping
// beams, the dash that fires to both sides as it goes and the waves of fans
// whose size the boss's tuning gives.
#pragma once

#include "ai/AIProperties.h"
#include "attacks/weapons/TunedWeapon.h"
#include "platform/core/MathTypes.h"
#include "weapons/WeaponBase.h"
#include "weapons/WepaonSprint.h"

class Weapon5443 : public WeaponBase {
 protected:
  void OnInstall() override {}
  void OnUnInstall() override {}
  void OnAttack(const std::vector<std::any>& args) override;
};

class Weapon5464 : public WepaonSprint {
 public:
  bool isStartAttack = false;
  float timer = 0;
  float shootFreq = 0.3f;
  engine::Vector3 randomPoint;
  void Tick(float delta);

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;
};

class Weapon5466 : public TunedWeapon<WeaponBase, AIProperties::Comps::AIProperty5016> {
 public:
  static constexpr float kStep = 20;
  AIProperties::Comps::AIProperty5016* property5016 = nullptr;

 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};
