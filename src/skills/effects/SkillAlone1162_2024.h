// Effects that ride on the owner's volleys with a shot of their own: a
// spinning ring launched round the owner now and then (plain and ice), and a
// homing shell fired once when the skill is learned.
#pragma once

#include <cstdint>

#include "skills/effects/SkillAloneBase.h"

class BulletBase;

// After a volley, by chance `rate` + "FullFireRate" and at most once in
// `kRest` seconds, a ring (bullet `bulletId`) spins round the owner, worth
// `hitratio` + "FullFireDamage" of its base attack, with the launch look
// `fxId`.
class SkillAloneFullFire : public SkillAloneBase {
 public:
  static constexpr float kRest = 6.2f;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  void FireOnce();

  float rate = 0.5f;
  float hitratio = 0.8f;
  float lastExcuteTime = 0;

 protected:
  virtual void Prepare(BulletBase* /*ring*/) {}
  int32_t fxId = 6100023;
  int32_t bulletId = 5472;

 private:
  void Launch();
  bool hooked_ = false;
};

class SkillAlone1162 : public SkillAloneFullFire {};

// The ice ring, which also stuns what it strikes.
class SkillAlone1169 : public SkillAloneFullFire {
 public:
  SkillAlone1169() {
    fxId = 6100024;
    bulletId = 5492;
  }

 protected:
  void Prepare(BulletBase* ring) override;
};

// Once, at install: a homing shell (bullet 90300810) from the owner's
// bullet node toward a random enemy in view, or ahead when none is.
class SkillAlone2024 : public SkillAloneBase {
 public:
  static constexpr int32_t kShell = 90300810;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
};
