// Boss 5008's attacks: the grid shot (its bullet lays the warned grid), the
// sweeps placed at offsets from the boss, and the rain that warns random
// points one after another and then drops a bullet on each in that order.
#pragma once

#include <vector>

#include "attacks/weapons/ClipEventWeapon.h"
#include "platform/core/MathTypes.h"
#include "weapons/WeaponBase.h"

namespace AIProperties::Comps {
class AIProperty5008;
}

class Weapon5333 : public WeaponBase {};

// One sweeping bullet heading +z from (B.x - skill2_offsetX, B.z - skill2_offsetZ).
class Weapon53341 : public WeaponBase {
 public:
  AIProperties::Comps::AIProperty5008* aiProperty5008 = nullptr;

 protected:
  void OnInit() override;
  void OnAttack(const std::vector<std::any>& args) override;
  // One bullet heading +z from the boss's position moved by `offset`.
  void FireAt(engine::Vector3 offset);
};

// As 53341, on the other side: B.z + skill2_offsetZ.
class Weapon53342 : public Weapon53341 {
 protected:
  void OnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;
};

// The clip's event "Atk04_1" fires one bullet from B.x - skill3_offsetNear;
// on a body whose clips raise no such event the attack moment fires it.
class Weapon53351 : public ClipEventWeapon<Weapon53341> {
 public:
  virtual void Atk04();

 protected:
  void OnInit() override;
  void OnInstall() override {}
  void OnAttack(const std::vector<std::any>& args) override;
  virtual const char* EventName() const { return "Atk04_1"; }

 private:
  bool fromClip_ = false;
};

// "Atk04_2" fires from B.x - skill3_offsetFar.
class Weapon53352 : public Weapon53351 {
 public:
  void Atk04() override;

 protected:
  const char* EventName() const override { return "Atk04_2"; }
};

// bulletCount red circles at random room points, frequence apart; the
// attack drops one bullet on each point in the same order.
class Weapon5336 : public WeaponBase {
 public:
  AIProperties::Comps::AIProperty5008* aiProperty5008 = nullptr;
  std::vector<engine::Vector3> targetPosList;
  std::vector<engine::Vector3> points;
  void AttackBullet();

 protected:
  void OnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;
  void OnUnInstall() override;
};
