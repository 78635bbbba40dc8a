// Fan and ring volleys of ids 5001 to 5125: the whole attack leaves at once,
// as fixed fans, spread fans, rings, a ring fixed to the world or sprays
// whose bullets rebound off walls; a few take over another id, hold a skill
// while installed, throw returning bullets or aim behind warning lines.
#pragma once

#include <vector>

#include "attacks/weapons/Weapon1002_1010.h"
#include "attacks/weapons/Weapon1011_1117.h"
#include "attacks/weapons/Weapon1012_1105.h"
#include "attacks/weapons/Weapon1013_1104.h"
#include "attacks/weapons/Weapon1024_1086.h"
#include "weapons/BulletRedLineCtrl.h"
#include "weapons/WeaponBase.h"

class BulletBase;

// Shots at a fixed list of yaw offsets after the shot sound 2005001.
class WeaponSoundYawList : public WeaponYawList {
 public:
  explicit WeaponSoundYawList(std::initializer_list<float> yaws) : WeaponYawList(yaws) {}

 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are class names and constructor values
#define ATTACKS_SOUND_YAW_WEAPON(name, ...)                                     \
  class name : public WeaponSoundYawList {                                      \
   public:                                                                      \
    name() : WeaponSoundYawList({__VA_ARGS__}) {}                               \
                                                                                \
   protected:                                                                   \
    bool RearmsAsNew() const override { return typeid(*this) == typeid(name); } \
  };
// NOLINTEND(bugprone-macro-parentheses)

// n shots of a fan spread over a degrees.
class WeaponSpreadFan : public WeaponBase {
 public:
  WeaponSpreadFan(int32_t n, float a) : n_(n), a_(a) {}

 protected:
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  int32_t n_;
  float a_;
};

// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are class names and constructor values
#define ATTACKS_SPREAD_WEAPON(name, n, a)                                       \
  class name : public WeaponSpreadFan {                                         \
   public:                                                                      \
    name() : WeaponSpreadFan(n, a) {}                                           \
                                                                                \
   protected:                                                                   \
    bool RearmsAsNew() const override { return typeid(*this) == typeid(name); } \
  };
// NOLINTEND(bugprone-macro-parentheses)

ATTACKS_SOUND_YAW_WEAPON(Weapon5001, -30, 0, 30)
ATTACKS_SOUND_YAW_WEAPON(Weapon5002, -60, -30, 0, 30, 60)
ATTACKS_YAW_WEAPON(Weapon5010, 0, 45, 90, 135, 180, 225, 270, 315)
ATTACKS_SPREAD_WEAPON(Weapon5018, 9, 150)
ATTACKS_SOUND_YAW_WEAPON(Weapon5021, -30, -10, 10, 30, 50)
ATTACKS_YAW_WEAPON(Weapon5029, -25, 0, 25)
ATTACKS_YAW_WEAPON(Weapon5035, 0, 45, 90, 135, 180, 225, 270, 315)
ATTACKS_YAW_WEAPON(Weapon5050, -30, 0, 30)
ATTACKS_YAW_WEAPON(Weapon5056, -30, 0, 30)
ATTACKS_SOUND_YAW_WEAPON(Weapon5066, -30, -10, 10, 30, 50)
ATTACKS_SPREAD_WEAPON(Weapon5071, 5, 150)
ATTACKS_SPREAD_WEAPON(Weapon5083, 2, 60)
ATTACKS_YAW_WEAPON(Weapon5091, -30, 30)
ATTACKS_SPREAD_WEAPON(Weapon5094, 2, 120)
ATTACKS_YAW_WEAPON(Weapon5096, -40, 0, 40)
ATTACKS_YAW_WEAPON(Weapon5101, -30, 30)
ATTACKS_SPREAD_WEAPON(Weapon5104, 3, 240)
ATTACKS_SPREAD_WEAPON(Weapon5115, 3, 90)
ATTACKS_SPREAD_WEAPON(Weapon5116, 7, 180)
ATTACKS_SPREAD_WEAPON(Weapon5117, 3, 90)
ATTACKS_SPREAD_WEAPON(Weapon5118, 4, 90)
ATTACKS_YAW_WEAPON(Weapon5124, -45, 0, 45)
ATTACKS_SPREAD_WEAPON(Weapon5125, 6, 180)

// Seven shots 180/7 degrees apart from -77.14285.
class Weapon5009 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// Weapon 1013's held skill with the default volley.
class Weapon5012 : public Weapon1013 {};

// The held skill with shots at -45, 0 and 45.
class Weapon5013 : public Weapon5012 {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// Three returning bullets at 60, 0 and -60, each handed the weapon's cache hook.
class Weapon5016 : public Weapon1020 {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// Weapon 1020's boomerang with the held skill.
class Weapon5017 : public Weapon1020 {
 protected:
  void OnInstall() override;
  void OnUnInstall() override;
};

// A ring of 8 at world headings 0, 45 ... 315 whatever the facing.
class Weapon5038 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// Five shots 37.5 apart from -75, each rebounding off 6 walls.
class Weapon5055 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

class Weapon5057 : public Weapon1003 {};
class Weapon5063 : public Weapon1012 {};
class Weapon5123 : public Weapon5010 {};

// Three beams at 0, 45 and 90 with weapon 1024's hand effect.
class Weapon5036 : public Weapon1024 {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// Three shots over 90 degrees behind three growing aim lines.
class Weapon5073 : public Weapon1024 {
 public:
  int32_t percount = 3;
  BulletRedLineCtrls ctrl;

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;
};

// 5073 with its hand effect on bullet node 0.
class Weapon5074 : public Weapon5073 {
 protected:
  void OnInit() override;
};

// Five shots over 120 degrees, all turned by one random draw.
class Weapon5088 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// 5 to 7 shots, each at its own random yaw, rebounding off 2 walls.
class Weapon5105 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// The rebound-wall holder of a bullet just made: it rebounds off r walls.
void GiveRebounds(BulletBase* bullet, int32_t r);
