// Weapons 5208 to 5210: a plain weapon whose bullet sweeps around its
// shooter, a fan of five sweeping strikes, and aimed shots fired by the
// attack animation's events behind an aim line showing their two bends.
#pragma once

#include <memory>
#include <vector>

#include "attacks/weapons/ClipEventWeapon.h"
#include "framework/driver/FrameStep.h"
#include "platform/core/MathTypes.h"
#include "weapons/RedLineCtrl.h"
#include "weapons/WeaponBase.h"

class Weapon5208 : public WeaponBase {};

// Five strikes at -60 to 60, 30 apart.
class Weapon5209 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// "Aim04" shows the aim line and starts turning with the target,
// "AimTarget" remembers where the target stands and stops the turning, and
// each "Atk04" fires one rebounding shot from bullet node 3.
class Weapon5210 : public ClipEventWeapon<> {
 public:
  // The firing event's handler.
  // (Named apart from the framework's attack moment, which it must not replace.)
  virtual void AttackEvent();
  void Aim();
  void AimTarget();

  // Class-wide: whether aim lines are shown at all.
  static bool IsLineShow;
  bool isRotate = false;
  std::unique_ptr<RedLineCtrl> mLineCtrl;
  engine::Vector3 target;
  bool isFirstBullet = true;

 protected:
  void OnInit() override;
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;
  // One shot from bullet node 3 toward the aim point, height ignored.
  void FireAt(engine::Vector3 aim);
  void RemoveLine();

 private:
  void Step(float delta);
  Zek::Util::FrameStep step_{"Weapon5210"};
};

// Soldier 3044's lob: 5210's events with at most bulletCountLimit shots per
// weapon object.
class Weapon1235 : public Weapon5210 {
 public:
  int32_t bulletCountLimit = 1;
  int32_t bulletCount = 0;
  void AttackEvent() override;

 protected:
  void OnInit() override;
};
