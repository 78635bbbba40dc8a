// Weapons of the later elites: the bouncing splitter and the speed-ramped
// stream that their clips' events fire, the spinning lob under a red
// circle, the beam warned by an aim line, and the shots on "Fire01" (one
// at the target, or two either side of it).
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "ai/AIProperties.h"
#include "attacks/weapons/ClipEventWeapon.h"
#include "attacks/weapons/TunedWeapon.h"
#include "platform/core/MathTypes.h"
#include "weapons/RedLineCtrl.h"
#include "weapons/WeaponBase.h"

// "FX_Create" places the create effect at bullet node 0, "Bullet_Create"
// fires the ball along the facing.
class Weapon5358 : public TunedWeapon<ClipEventWeapon<>, AIProperties::Comps::AIProperty3047> {
 protected:
  void OnInit() override;
};

// "FX01"/"FX02" flash at bullet node 0; "Fire01"/"Fire02" fire the stream,
// each bullet a step faster than the one before.
class Weapon5360 : public TunedWeapon<ClipEventWeapon<>, AIProperties::Comps::AIProperty3052> {
 public:
  void Stream();

 protected:
  void OnInit() override;
};

// The spinning lob at the hero under a red circle.
class Weapon5363 : public TunedWeapon<WeaponBase, AIProperties::Comps::AIProperty3053> {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// An aim line at where the target stood at install, then the beam there.
class Weapon5367 : public WeaponBase {
 public:
  std::unique_ptr<RedLineCtrl> mRedLinesCtrl;
  engine::Vector3 targetPos;
  engine::Vector3 dir;

 protected:
  void OnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;
  void OnUnInstall() override;

 private:
  void RemoveLine();
};

// "Fire01" fires Fire: one shot at the target's position.
class Weapon5368 : public ClipEventWeapon<> {
 public:
  virtual void Fire();

 protected:
  void OnInit() override;
};

// Two shots 10 degrees either side of the target.
class Weapon5389 : public Weapon5368 {
 public:
  void Fire() override;
};
