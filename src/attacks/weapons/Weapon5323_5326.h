// Dash strikes with riding blades: weapons 5323 and 5324 (5326 is 5324 for
// the sprinters) lunge forward during the attack's wind-up and, at their
// clip's events, put hit bullets on bullet nodes of the body, where they ride.
#pragma once

#include <any>
#include <cstddef>
#include <vector>

#include "attacks/weapons/ClipEventWeapon.h"
#include "weapons/WeaponSprintBase.h"

namespace engine {
class Transform;
}
class BulletBase;

// The lunge and riding bullets common to both: the dash of the base starts
// with the wind-up, shows no dash model, and the attack itself does nothing.
class RidingBladeWeapon : public ClipEventWeapon<WeaponSprintBase> {
 protected:
  void OnInstall() override;
  void OnAttackStartStart() override;
  void OnAttack(const std::vector<std::any>& /*args*/) override {}
  // The body's bullet node `index`, or the shooter when the body has none.
  engine::Transform* Node(size_t index) const;
};

class Weapon5323 : public RidingBladeWeapon {
 protected:
  void OnInit() override;
  // "Attack01_1": one bullet from bullet node 0 toward the world origin,
  // height ignored, glued to the node.
  void MyAttack1_1();
};

class Weapon5324 : public RidingBladeWeapon {
 protected:
  void OnInit() override;
  // "Attack02_1" and "Attack02_2": one bullet from bullet node 1 (node 2)
  // along the node's forward direction, then SetBullet.
  void MyAttack2_1();
  void MyAttack2_2();
  // Glues a following bullet to the node; other bullets are left as they fly.
  virtual void SetBullet(BulletBase* bullet, engine::Transform* node);

 private:
  void FromNode(size_t index);
};

class Weapon5326 : public Weapon5324 {};
