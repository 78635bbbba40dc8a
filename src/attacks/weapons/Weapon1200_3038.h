// Volley weapons of ids 1200 to 1380: fixed fans and rings, random sprays,
// shots queued one after another, a ring that turns with every volley of its
// class, and the boss volleys with their own queues and warnings.
#pragma once

#include <memory>
#include <vector>

#include "attacks/weapons/CatalogueShots.h"
#include "attacks/weapons/Weapon1011_1117.h"
#include "framework/actions/ActionBasic.h"
#include "platform/core/Ref.h"
#include "weapons/WeaponBase.h"

namespace engine {
class GameObject;
}
namespace AIProperties::Comps {
class AIProperty5014;
}

// One straight shot; while exactly one install of the class has been counted
// it shows a marker as long as the way to the nearest outer wall.
class Weapon1200 : public WeaponBase {
 public:
  // Shared by every object of the class in the process; never reset.
  static int32_t index;

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  void AttackStart();
  void AttackEnd();
  AddedHook endHook_;
};

// One straight shot; an elite adds one at -15.
class Weapon1201 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// Three shots at -30, 0 and 30 after the shot sound.
class Weapon1211 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// A ring of 8, 45 degrees apart, then the shot sound.
class Weapon1212 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

class Weapon1202 : public Weapon1212 {};

// A ring of 12 turned 5 degrees further by every volley of any object of the
// class.
class Weapon1214 : public WeaponBase {
 public:
  // Shared by every object of the class in the process.
  static int32_t index;

 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// Four shots at once in [-25, 19], then 12 more one per tick in [-45, 44].
class Weapon1215 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// Six shots one per tick, each at 10 x a whole number in [-5, 5].
class Weapon1218 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// attackCount shots 30 degrees apart from -30.
class Weapon1220 : public WeaponBase {
 public:
  int32_t attackCount = 3;

 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

ATTACKS_YAW_WEAPON(Weapon1223, 90, 180, 270, 360)
ATTACKS_YAW_WEAPON(Weapon1224, 45, 90, 135, 180, 225, 270, 315, 360)
ATTACKS_YAW_WEAPON(Weapon1236, 0, 60, 120, 180, 240, 300)

// Boss 5014's circling stream: bulletCount pooled bullets 1301 from one
// point, each turned offsetAngle further, one every 0.06 s on its own queue.
class Weapon1301 : public WeaponBase {
 public:
  ~Weapon1301() override;
  ActionBasic* Queue() const { return mSpAction.get(); }

  float offsetAngle = 30;
  int32_t bulletCount = 150;

 protected:
  void OnInit() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  void StopQueue();
  void Unsubscribe();
  AIProperties::Comps::AIProperty5014* Property();
  std::unique_ptr<ActionBasic> mSpAction;
  AIProperties::Comps::AIProperty5014* property5014 = nullptr;
  engine::Ref<EntityBase> subscribed_;
};

// Four shots a quarter apart in a drawn order, each after its warning fan.
class Weapon1303 : public WeaponBase {
 public:
  std::vector<int32_t> randomIndex{0, 1, 2, 3};
  float angleOffset = 0;
  engine::Ref<engine::GameObject> targetRing;

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  void DropRing();
};

// An elite fires -20, 0 and 20; any other shooter the default volley.
class Weapon1311 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// The default volley; the bullet itself falls from the sky.
class Weapon1312 : public WeaponBase {};

// Five shots 0.1 s apart along one yaw drawn when the attack starts.
class Weapon1314 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// A fan of 9 from -80 to 80 at once, after the shot sound.
class Weapon1320 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// The same fan of 9, one shot every 0.1 s.
class Weapon1321 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// Boss 5006's eight rings of 12 bullets 1214, 0.4 s apart, each turned 5
// degrees further than the one before.
class Weapon1380 : public WeaponBase {
 public:
  ~Weapon1380() override;
  ActionBasic* Queue() const { return mSpAction.get(); }

  int32_t index = 1;

 protected:
  void OnInit() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  void Ring();
  void StopQueue();
  void Unsubscribe();
  std::unique_ptr<ActionBasic> mSpAction;
  engine::Ref<EntityBase> subscribed_;
};

// The default volley; the bullet itself falls near the hero.
class Weapon3038 : public WeaponBase {};
