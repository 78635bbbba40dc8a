// The ordinary monster volleys: fans and rings fired at once, straight and
// turning bursts on the weapon's queue, and the two weapon-hand variants
// that show or hide the hand around the shot.
#pragma once

#include <vector>

#include "weapons/WeaponBase.h"

// An elite fires 3 shots at -45, 0 and 45; any other shooter the default volley.
class Weapon1002 : public WeaponBase {
 protected:
  bool RearmsAsNew() const override { return typeid(*this) == typeid(Weapon1002); }
  void OnAttack(const std::vector<std::any>& args) override;
};

// The hand shows while the attack winds up and hides 1 s later; bullets land
// on the target itself. An elite fires -10, 10, 0.
class Weapon1003 : public WeaponBase {
 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;
};

class Weapon1004 : public WeaponBase {
 protected:
  bool RearmsAsNew() const override { return typeid(*this) == typeid(Weapon1004); }
  void OnAttack(const std::vector<std::any>& args) override;
};

class Weapon1005 : public WeaponBase {
 protected:
  bool RearmsAsNew() const override { return typeid(*this) == typeid(Weapon1005); }
  void OnAttack(const std::vector<std::any>& args) override;
};

// Four shots turning a quarter each, 0.04 s apart on the queue.
class Weapon1006 : public WeaponBase {
 protected:
  bool RearmsAsNew() const override { return typeid(*this) == typeid(Weapon1006); }
  void OnAttack(const std::vector<std::any>& args) override;
};

// Two volleys 0.2 s apart; each shot of a volley adds its own random angle.
class Weapon1008 : public WeaponBase {
 protected:
  bool RearmsAsNew() const override { return typeid(*this) == typeid(Weapon1008); }
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  void Volley();
};

// The hand hides right after the shot leaves and shows again 0.5 s later.
class Weapon1009 : public WeaponBase {
 protected:
  bool RearmsAsNew() const override { return typeid(*this) == typeid(Weapon1009); }
  void OnInstall() override;
  void OnUnInstall() override;
};

class Weapon1010 : public WeaponBase {
 protected:
  bool RearmsAsNew() const override { return typeid(*this) == typeid(Weapon1010); }
  void OnAttack(const std::vector<std::any>& args) override;
};
