// Effects that watch one condition of their owner (health under a threshold,
// standing still, a dodged hit, a killing blow on an elite or boss) and then
// change its attributes or give it a buff.
#pragma once

#include <cstdint>

#include "entities/HitStruct.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "skills/effects/SkillAloneBase.h"

class EntityBase;

// Attack speed while the owner's health is at or under `percent`.
class SkillAlone3002 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

  float percent = 0;
  int64_t speed = 0;
  bool bUse = false;

 private:
  void OnChangeHP(int64_t current, int64_t max, float ratio, int64_t change);
  void AddSpeed();
  void RemoveSpeed();
};

// Damage resistance, with a look, while the owner stands still.
class SkillAlone3003 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

  int64_t percent = 0;
  bool bUse = false;
  engine::Ref<engine::GameObject> obj;

 private:
  void OnMove(bool moving);
  void AddDefence();
  void RemoveDefence();
};

// Nothing beyond the base: the skill works through its row's attributes.
class SkillAlone3004 : public SkillAloneBase {};
class SkillAlone3005 : public SkillAloneBase {};

// Buff 7102 once, the first time the owner's health is at or under 30 %.
class SkillAlone8003 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

  int32_t buffId = 7102;
  bool IsDoneInvincible = false;

 private:
  bool hooked_ = false;  // set by the install that subscribed
  void OnChangeHP(int64_t current, int64_t max, float ratio, int64_t change);
};

// An attack bonus (kept for good) once, the first time the owner's health is
// at or under 30 %.
class SkillAlone8008 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

  bool IsDoneInvincible = false;

 private:
  void OnChangeHP(int64_t current, int64_t max, float ratio, int64_t change);
};

// Buff 7105 when the owner dodges a hit and does not hold it yet.
class SkillAlone8006 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

  int32_t buffId = 7105;

 private:
  HitStruct OnHittedWithData(HitStruct hit);
};

// Healing on a killing blow on an elite or a boss.
class SkillAlone8009 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

 private:
  HitStruct OnMakeHitWithData(HitStruct hit, EntityBase* target);
};
