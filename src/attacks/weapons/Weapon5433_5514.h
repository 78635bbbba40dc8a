// Single extra attacks of bosses and elites: aimed waves of splitting shots,
// a fan that stops turning once fired, cross bursts behind red line warnings
// (four and eight ways), a three-step sweep of rebounding splitters and a
// shield-charged fan of an elite.
#pragma once

#include <memory>
#include <vector>

#include "attacks/weapons/ClipEventWeapon.h"
#include "attacks/weapons/Weapon1002_1010.h"
#include "platform/core/MathTypes.h"
#include "weapons/WeaponBase.h"

namespace AIProperties::Comps {
class AIProperty3041;
class AIProperty5002;
class AIProperty5009;
}  // namespace AIProperties::Comps

// Turns toward the target every tick until its fan of five 5314 shots leaves.
class Weapon5433 : public Weapon1003 {
 public:
  ~Weapon5433() override;
  bool isStop = false;

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;
  void OnUpdate(float delta);

 private:
  void StopUpdate();
  bool updating_ = false;
};

// Five aimed 1211 shots, 0.2 s apart.
class Weapon5434 : public WeaponBase {
 protected:
  void OnInstall() override {}
  void OnUnInstall() override {}
  void OnAttack(const std::vector<std::any>& args) override;
};

// attackCount aimed 1220 shots, 0.2 s apart; the boss's tuning sets the count.
class Weapon5435 : public WeaponBase {
 public:
  int32_t attackCount = 5;
  AIProperties::Comps::AIProperty5002* property5002 = nullptr;

 protected:
  void OnInstall() override {}
  void OnUnInstall() override {}
  void OnAttack(const std::vector<std::any>& args) override;
};

// One 5437 shot at the target, or three 45 degrees apart when the boss's
// tuning asks for more.
class Weapon5437 : public WeaponBase {
 public:
  AIProperties::Comps::AIProperty5009* property = nullptr;
  bool isMoreBullet = false;

 protected:
  void OnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;
};

// Three 5438 splitters at -perAngle, 0 and +perAngle from the target, 0.2 s apart.
class Weapon5438 : public WeaponBase {
 public:
  float perAngle = 30;

 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// One 5440 shot at the target.
class Weapon5440 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// Fans of ten 5467 shots on the body's "Sk1_Atk1_Start" event.
class Weapon5467 : public ClipEventWeapon<> {
 protected:
  void OnInit() override;
  void OnInstall() override;
  void OnAtk01();
};

// A fan warning while the attack winds up, then up to four 5493 shots 10
// degrees apart, as many as the elite's shield charged.
class Weapon5493 : public WeaponBase {
 public:
  engine::Vector3 dir;
  AIProperties::Comps::AIProperty3041* property3041 = nullptr;

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;
};

// Cross bursts behind red line warnings: `ways` shots around the shooter,
// then the same turned by half a step after `middleWait`.
class WeaponCrossBurst : public WeaponBase {
 public:
  float startAngle = 0;
  float curAngle = 0;

 protected:
  WeaponCrossBurst(int32_t ways, float middleWait) : ways_(ways), middleWait_(middleWait) {}
  void OnInstall() override;
  void OnUnInstall() override {}
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  void Lines(float first) const;
  void Burst(float first);
  int32_t ways_;
  float middleWait_;
};

class Weapon5506 : public WeaponCrossBurst {
 public:
  Weapon5506() : WeaponCrossBurst(4, 0.3f) {}
};

class Weapon5514 : public WeaponCrossBurst {
 public:
  Weapon5514() : WeaponCrossBurst(8, 1.0f) {}
};

// Four muzzle shots on the diagonals, 1 s after their warnings.
class Weapon5507 : public WeaponBase {
 public:
  float startAngle = 45;

 protected:
  void OnInstall() override;
  void OnUnInstall() override {}
  void OnAttack(const std::vector<std::any>& args) override;
};
