// A buff for the owner at every kill, and one more consecutive volley now
// and then, at most once in 2.5 s, with the fire muzzle flare.
#pragma once

#include <cstdint>

#include "skills/effects/SkillAloneBase.h"

class EntityBase;

// Each kill gives the owner buff `buffId` (skill argument 0 when it is a
// whole number), the killed entity as its source.
class SkillAlone2002 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  int32_t buffId = 2077;

 private:
  void OnKill(EntityBase* killed);
  bool hooked_ = false;
};

// By chance `rate`, an attack at least `interval` seconds after the last
// such gets one more consecutive volley; the next attack or the end of this
// one takes it back.
class SkillAlone2023 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  void FireOnce();
  void FireOver() { TakeBack(); }
  float lastExcuteTime = 0;
  float rate = 0.5f;
  float interval = 2.5f;
  bool isAdd = false;

 private:
  void TakeBack();
  bool hooked_ = false;
};
