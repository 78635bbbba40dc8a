// Boss 5011's first skills: a flying lunge at the hero with a bullet on its
// body, a plain volley, and a scatter fan behind a fan-shaped warning,
// started by the attack clip's events.
#pragma once

#include <vector>

#include "attacks/weapons/ClipEventWeapon.h"
#include "platform/core/Ref.h"
#include "weapons/WeaponBase.h"
#include "weapons/WepaonSprint.h"

namespace AIProperties::Comps {
class AIProperty5011;
}
namespace engine {
class GameObject;
}

// Slides sprintDistance toward the hero at sprintSpeed, flying over stones.
class Weapon5339 : public WepaonSprint {
 public:
  AIProperties::Comps::AIProperty5011* AIProperty();

 protected:
  void OnInstall() override {}
  void OnAttack(const std::vector<std::any>& args) override;
  void OnUnInstall() override { WepaonSprint::OnUnInstall(); }

 private:
  AIProperties::Comps::AIProperty5011* _aiProperty5011 = nullptr;
};

class Weapon5340 : public WeaponBase {};

// "FX01" fires sk3_bulletCount shots, sk3_fireFrequence apart, each at a
// random offset within maxAngle of the boss's facing, then hides the fan;
// "FX02" and "FX03" only place their effects. On a body whose clips raise
// no "FX01" the attack moment starts the fan.
class Weapon5341 : public ClipEventWeapon<> {
 public:
  AIProperties::Comps::AIProperty5011* AIProperty();
  void Fx01();
  void Fx02();
  void Fx03();
  void AttackBullet();
  std::vector<engine::Ref<engine::GameObject>> fxs;

 protected:
  void OnInit() override;
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  void Fx(int32_t id);
  bool fromClip_ = false;
  void HideFan();
  AIProperties::Comps::AIProperty5011* _aiProperty5011 = nullptr;
};
