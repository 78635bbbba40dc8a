// Effects that ride on the owner's volleys: the weapon swapped to a special
// bullet for every few volleys (the fire grenade, whose period a skill tag
// shortens, and the poison grenade), and a laser fired with the volley after
// a full charge (plain and thunder).
#pragma once

#include <cstdint>

#include "skills/effects/SkillAloneBase.h"

class BulletBase;

// Every `fireMaxCount`-th volley from the next on fires `bulletid` instead
// of the weapon's own bullet.
class SkillAloneVolleySwap : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

  int32_t fireCount = 0;
  int32_t bulletid = 0;
  float hitratio = 1.2f;
  int32_t fireMaxCount = 5;

 protected:
  virtual void SetPeriod() {}

 private:
  void FireOnce();
  bool hooked_ = false;
};

// The fire grenade (bullet 1160); "GrenadeFireShootReduce" shortens its
// period.
class SkillAlone1160 : public SkillAloneVolleySwap {
 public:
  SkillAlone1160() { bulletid = 1160; }
  int32_t initFireMaxCount = 5;

 protected:
  void SetPeriod() override;
};

// The poison grenade (bullet 1170).
class SkillAlone1170 : public SkillAloneVolleySwap {
 public:
  SkillAlone1170() { bulletid = 1170; }
};

// The volley after a completed charge also fires the laser `bulletid` from
// above the owner, in the owner's facing.
class SkillAloneChargedLaser : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

  int32_t bulletid = 1164;
  bool isCharge = false;
  float hitratio = 1;

 protected:
  virtual void Prepare(BulletBase* /*laser*/) {}

 private:
  void OnCharged() { isCharge = true; }
  void FireOnce();
  bool hooked_ = false;
};

class SkillAlone1164 : public SkillAloneChargedLaser {
 public:
  SkillAlone1164() { bulletid = 1164; }
};

// The thunder laser.
class SkillAlone1172 : public SkillAloneChargedLaser {
 public:
  SkillAlone1172() { bulletid = 1172; }

 protected:
  void Prepare(BulletBase* laser) override;
};
