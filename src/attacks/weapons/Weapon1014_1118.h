// Weapons that move their shooter or mark where a straight attack reaches:
// wind-up dashes of other lengths and timings, a leaping dash on a curve,
// and weapons that show the length indicator up to the first wall.
#pragma once

#include <any>
#include <functional>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/MathTypes.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponSprintBase.h"

// Dashes 4 for an elite, else 2.
class Weapon1014 : public WeaponSprintBase {
 protected:
  void OnInit() override;
};

// As 1014 after a 0.4 s delay.
class Weapon1015 : public WeaponSprintBase {
 protected:
  void OnInit() override;
};

class Weapon1044 : public WeaponSprintBase {
 protected:
  void OnInit() override { distance = 4; }
};

class Weapon1091 : public WeaponSprintBase {
 protected:
  void OnInit() override;
};

// From delaytime into the wind-up the shooter leaps distance ahead in
// updatetime seconds, lifted on curve 100025 up to 3 high.
// It takes the dash's timing and points from the sprint base, without the
// dash model, and moves the shooter on its own curve.
class Weapon1082 : public WeaponSprintBase {
 public:
  Weapon1082();
  const engine::AnimationCurve* curve = nullptr;

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttackStartStart() override;
  void OnUpdate(float delta) override;
};

// Shows the shooter's length indicator toward its target up to the first
// wall (20 at most) during the attack.
class TargetLengthWeapon : public WeaponBase {
 public:
  // The ground distance from the shooter toward its target to the first
  // wall, 20 without one.
  float MeasureLength() const;

 protected:
  void OnInstall() override;
  void OnUnInstall() override;

 private:
  std::function<void()> endBefore_;
};

// One straight shot behind the indicator.
class Weapon1112 : public TargetLengthWeapon {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// The default volley behind the indicator.
class Weapon1118 : public TargetLengthWeapon {};
