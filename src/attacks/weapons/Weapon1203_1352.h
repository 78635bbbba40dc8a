// Weapons that throw: the weapon hand shows while the attack winds up and
// the bombs are lobbed at the hero, at its own spot or scattered around it.
#pragma once

#include <vector>

#include "weapons/WeaponBase.h"

// Shows the weapon hand at the start of the wind-up and hides it after wait
// seconds; with the target's own spot as the landing point when asked.
class WeaponWindUpHand : public WeaponBase {
 public:
  WeaponWindUpHand(float wait, bool onTarget) : wait_(wait), onTarget_(onTarget) {}

 protected:
  void OnInstall() override;
  void OnUnInstall() override;

 private:
  float wait_;
  bool onTarget_;
};

// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are class names and constructor values
#define ATTACKS_HAND_WEAPON(name, wait, onTarget) \
  class name : public WeaponWindUpHand {          \
   public:                                        \
    name() : WeaponWindUpHand(wait, onTarget) {}  \
  };
// NOLINTEND(bugprone-macro-parentheses)

ATTACKS_HAND_WEAPON(Weapon1203, 1, true)
ATTACKS_HAND_WEAPON(Weapon1205, 1, true)
ATTACKS_HAND_WEAPON(Weapon1225, 1, true)
ATTACKS_HAND_WEAPON(Weapon1226, 0.1f, false)

// The default volley on the target's own spot, with an empty wind-up step.
class Weapon1207 : public WeaponBase {
 protected:
  void OnInstall() override;
  void OnUnInstall() override;
};

// Three marked lobs (five for an elite) 0.1 to 0.2 s apart.
class Weapon1227 : public WeaponWindUpHand {
 public:
  Weapon1227() : WeaponWindUpHand(0.1f, false) {}

 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// One bomb on the target's spot; an elite adds one at 10.
class Weapon1330 : public WeaponWindUpHand {
 public:
  Weapon1330() : WeaponWindUpHand(0.001f, true) {}

 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// One bomb from the left bullet node toward the hatred target's position.
class Weapon1302 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// As 1302, toward a random point within 3 of the target.
class Weapon1352 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};
