// Weapon ids that only point at another weapon's behaviour: the survivor
// enemies' laser hand and fan, and a summoning weapon.
#pragma once

#include "attacks/weapons/Weapon1002_1010.h"
#include "attacks/weapons/Weapon1024_1086.h"
#include "weapons/WeaponCallBase.h"

class Weapon4004 : public Weapon1024 {
 public:
  Weapon4004() { AttackEffect = "WeaponHand4004Effect"; }
};

class Weapon4006 : public Weapon1004 {};
class Weapon4501 : public WeaponCallBase {};
