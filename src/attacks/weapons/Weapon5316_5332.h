// Weapons of the two-skill monsters: the strike repeated on a marked spot,
// the marked slam ahead, the volleys with a muzzle flash, the scatter fans
// announced by a fan warning on the ground, and the fan whose size the
// shooter's shield has charged.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "ai/AIProperties.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "weapons/WeaponBase.h"

namespace engine {
class GameObject;
}

// Marks the hero's spot at install and strikes it once, or three times for
// an elite, 0.264 s after the attack and 0.7 s apart.
class Weapon5316 : public WeaponBase {
 public:
  std::vector<std::string> fxs{"BulletCreate_5316_01"};
  std::vector<engine::Ref<engine::GameObject>> fxCache;
  int32_t frameDelay = 8;
  engine::Vector3 targetStartPos;

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  void AttackBullet();
  void Strike();
};

// A red rectangle 2 wide and 5 long ahead of the shooter, then the volley.
class Weapon5317 : public WeaponBase {
 protected:
  void OnInstall() override;
};

// The volley followed by a flash at the shooter.
class Weapon5318 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
  virtual int32_t FlashFx() const { return 6000017; }
};

class Weapon5331 : public Weapon5318 {
 protected:
  int32_t FlashFx() const override { return 6000019; }
};

// Bursts at random yaws inside the fan shown from install until the last
// burst's wait is over.
class Weapon5319 : public WeaponBase {
 public:
  int32_t bulletCount = 8;
  float tipEdge = 10;

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;
  virtual float FanAngle() const { return 90; }
  virtual int32_t StartFx() const { return 6000016; }
  virtual float BurstWait() const { return 0.04f; }
  virtual int32_t BurstShots() const { return 2; }
  virtual float HalfSpread() const { return 45; }

 private:
  void AttackBullet();
  void HideFan();
};

class Weapon5332 : public Weapon5319 {
 public:
  float attackAngle = 130;
  Weapon5332() { bulletCount = 10; }

 protected:
  float FanAngle() const override { return attackAngle; }
  int32_t StartFx() const override { return 6000030; }
  float BurstWait() const override { return 0.03f; }
  int32_t BurstShots() const override { return 3; }
  float HalfSpread() const override { return attackAngle / 2; }
};

// A fan toward the hero of as many bullets as the shield's charge gave,
// 10 degrees apart, turned to one side.
class Weapon5321 : public WeaponBase {
 public:
  engine::Vector3 dir;
  AIProperties::Comps::AIProperty3041* AIProperty() { return property3041.Get(m_Entity); }

 protected:
  void OnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  AIProperties::AIPropertyCache<AIProperties::Comps::AIProperty3041> property3041;
};
