// Thrown weapons and install-time effects: boomerangs that hide the weapon
// hand and hold the attack's end until they are back in their pool, the
// lobbing variants of 1003 and 1009, a skill held with the weapon and a
// summoning shot.
#pragma once

#include <memory>
#include <vector>

#include "attacks/weapons/Weapon1002_1010.h"
#include "attacks/weapons/WeaponLife.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponCallBase.h"

// Grants skill 1100003 while installed; the attack is the default volley.
class Weapon1013 : public WeaponBase {
 protected:
  void OnInstall() override;
  void OnUnInstall() override;
};

// One boomerang; the attack ends when it is back in its pool, and a stun
// does not remove the weapon.
class Weapon1020 : public WeaponLife<> {
 public:
  // One boomerang at the yaw offset, through enemies, aimed with ParabolaSize.
  BulletBase* CreateBullet1020(float yaw);

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;
  // Hands `bullet`'s return to its pool on to the weapon's OnBulletCache,
  // once, and only while the weapon stands.
  void HookCache(BulletBase* bullet);
};

class Weapon1043 : public Weapon1020 {};
class Weapon1104 : public Weapon1020 {};

// The boomerang install; heads: 3 at once over 90, tails: 3 in a row 0.15 s apart.
class Weapon1096 : public Weapon1020 {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// 1003 whose default-volley bullets scatter within one cell of the target.
class Weapon1057 : public Weapon1003 {
 protected:
  void OnInit() override { ParabolaSize = 1; }
  void OnInstall() override {
    Weapon1003::OnInstall();
    ParabolaSize = 1;
  }
};

class Weapon1064 : public Weapon1003 {};
class Weapon1072 : public Weapon1009 {};
class Weapon1081 : public WeaponCallBase {};
