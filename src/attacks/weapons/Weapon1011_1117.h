// Fixed fans, rings and placed shots: weapons whose whole attack leaves on
// the tick it fires, at fixed or once-drawn yaw offsets, at absolute
// headings, placed on the target, or with extra bullets of other ids.
#pragma once

#include <initializer_list>
#include <vector>

#include "attacks/weapons/Weapon1002_1010.h"
#include "weapons/WeaponBase.h"

// Shots at a fixed list of yaw offsets, in order.
class WeaponYawList : public WeaponBase {
 public:
  explicit WeaponYawList(std::initializer_list<float> yaws) : yaws_(yaws) {}
  const std::vector<float>& Yaws() const { return yaws_; }

 protected:
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  std::vector<float> yaws_;
};

#define ATTACKS_YAW_WEAPON(name, ...)                                           \
  class name : public WeaponYawList {                                           \
   public:                                                                      \
    name() : WeaponYawList({__VA_ARGS__}) {}                                    \
                                                                                \
   protected:                                                                   \
    bool RearmsAsNew() const override { return typeid(*this) == typeid(name); } \
  };

ATTACKS_YAW_WEAPON(Weapon1011, 0, 45, 90, 135, 180, 225, 270, 315)
ATTACKS_YAW_WEAPON(Weapon1028, 0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330)
ATTACKS_YAW_WEAPON(Weapon1033, -30, 0, 30)
ATTACKS_YAW_WEAPON(Weapon1036, 45, 0, -45)
ATTACKS_YAW_WEAPON(Weapon1051, 0, 60, 120, 180, 240, 300)
ATTACKS_YAW_WEAPON(Weapon1052, 0, 60, 120, 180, 240, 300)
ATTACKS_YAW_WEAPON(Weapon1053, 0, 180)
ATTACKS_YAW_WEAPON(Weapon1058, -45, 0, 45)
ATTACKS_YAW_WEAPON(Weapon1059, -20, 0, 20)
ATTACKS_YAW_WEAPON(Weapon1060, -62.5f, -37.5f, -12.5f, 12.5f, 37.5f, 62.5f)
ATTACKS_YAW_WEAPON(Weapon1093, -25, 25)
ATTACKS_YAW_WEAPON(Weapon1098, -45, -15, 15, 45)
ATTACKS_YAW_WEAPON(Weapon1103, -60, -30, 0, 30, 60)

class Weapon1084 : public Weapon1058 {};
class Weapon1085 : public Weapon1004 {};
class Weapon1107 : public Weapon1004 {};
class Weapon1108 : public Weapon1010 {};
class Weapon1109 : public Weapon1005 {};
class Weapon1110 : public Weapon1011 {};
// The elite fan of 1002: -45, 0, 45 for an elite, else the default volley.
class Weapon1032 : public Weapon1002 {};
class Weapon1065 : public Weapon1002 {};

// One bullet placed on the target, where it strikes after its delay.
class Weapon1021 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// Four shots at the absolute headings 45, 135, 225 and 315.
class Weapon1040 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// Three shots, each from a random offset around the muzzle at a random turn.
class Weapon1047 : public WeaponBase {
 public:
  float startoffset = 0.5f;
  float rotateoffset = 15;

 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// A ring of 8 at a random start, 45 degrees apart.
class Weapon1088 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// A fan of 4 over 120 degrees, each shot starting 2 out along its direction.
class Weapon1099 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// Four bullets from around the shooter at the absolute headings 0, 90, 180, 270.
class Weapon1100 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// A fan of 3 over 90 degrees turned by a random angle.
class Weapon1101 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// The default volley, then bullet 5437 toward the target when the shooter's
// tuning asks for more bullets.
class Weapon1114 : public WeaponBase {
 public:
  bool isMoreBullet = false;

 protected:
  void OnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;
};

// The border of a len x len square of shots flying straight ahead.
class Weapon1115 : public WeaponBase {
 public:
  int32_t len = 0;

 protected:
  void OnInit() override { len = 2; }
  void OnAttack(const std::vector<std::any>& args) override;
};

// Three bullets 1220 fanned around the direction to the target.
class Weapon1116 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// One straight shot from below the muzzle.
class Weapon1117 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};
