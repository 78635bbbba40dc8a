// Effects that watch the hits their owner deals and answer its ice and fire
// hits: ice hits lay the frost slow, frost-slowed targets take a tenth more,
// and every few fire hits drop a burning rock on the struck enemy.
#pragma once

#include <cstdint>

#include "entities/HitStruct.h"
#include "skills/effects/SkillAloneBase.h"

// Sees every hit its owner makes while it is installed; each effect below
// answers the hit in its own OnMakeHitWithData.
class SkillAloneHitWatch : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  virtual HitStruct OnMakeHitWithData(HitStruct hit, EntityBase* target) = 0;

 private:
  HitStruct Forward(HitStruct hit, EntityBase* target) { return OnMakeHitWithData(hit, target); }
  bool hooked_ = false;
};

// An ice damage hit of the owner lays buff 2021 on its target, unless the
// hit is that buff's own damage.
class SkillAlone6001 : public SkillAloneHitWatch {
 public:
  HitStruct OnMakeHitWithData(HitStruct hit, EntityBase* target) override;
};

// A damage hit of the owner on a target under buff 2021 is 1.1 times as
// strong.
class SkillAlone6100 : public SkillAloneHitWatch {
 public:
  HitStruct OnMakeHitWithData(HitStruct hit, EntityBase* target) override;
};

// Counts the owner's fire damage hits (not those of its own rock); every
// `maxCount`-th one drops rock 1165 on the struck enemy.
class SkillAlone6101 : public SkillAloneHitWatch {
 public:
  using SkillAloneHitWatch::OnInstall;
  void OnInstall() override;
  HitStruct OnMakeHitWithData(HitStruct hit, EntityBase* target) override;

  int32_t maxCount = 5;
  int32_t index = 0;

  static constexpr int32_t kRockWeapon = 1165;
};
