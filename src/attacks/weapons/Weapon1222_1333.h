// Weapons that move their shooter as part of the attack: a dash with a
// sweeping blade, a per-frame dash, a warned dash, a leap that fires on
// landing and a blink that hides the body and reappears near the hero.
#pragma once

#include <memory>
#include <vector>

#include "attacks/weapons/CatalogueShots.h"
#include "attacks/weapons/ClipEventWeapon.h"
#include "attacks/weapons/WeaponLife.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "weapons/WeaponSprintBase.h"
#include "weapons/WepaonSprint.h"

namespace engine {
class GameObject;
class Tween;
}  // namespace engine

// A dash of 3 at speed 6 toward a point 10 ahead, with one blade bullet.
class Weapon1222 : public WepaonSprint {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// A per-frame dash of 10 starting 0.2 s into the wind-up and lasting 0.8 s.
class Weapon1234 : public WeaponSprintBase {
 protected:
  void OnInit() override;
};

// A red line toward the target, then a dash of 20 at 14 toward where the
// target stood when the attack began.
class Weapon1323 : public WepaonSprint {
 public:
  std::shared_ptr<engine::Tween> ownTween;

 protected:
  void OnAttack(const std::vector<std::any>& args) override;
  void OnUnInstall() override;
};

// A leap onto a point near the hero drawn at install; it fires on landing.
class Weapon1333 : public WeaponLife<> {
 public:
  ~Weapon1333() override;
  float totalRiseTime = 0.63f;
  int32_t fxs[3] = {6000007, 6000008, 6000009};
  std::vector<engine::Ref<engine::GameObject>> fxCache;
  engine::Vector3 targetPos;
  bool Airborne() const { return airborne_.Airborne(); }

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  void Leap(float riseTime);
  void Land();
  void Fx(int32_t id);
  std::shared_ptr<engine::Tween> leap_;
  LeapAirborne airborne_;
};

// The attack animation's events hide the body, move it near the hero and
// show it again.
class Weapon1319 : public ClipEventWeapon<> {
 public:
  engine::Vector3 flashPoint;
  void FlashStart();
  void FlashEnd();
  void FxFlashStart();
  void FxFlashEnd();

 protected:
  void OnInit() override;
};
