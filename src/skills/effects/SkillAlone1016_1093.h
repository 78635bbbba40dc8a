// Element effects that make bullets of their own: the ice burst round the
// owner every few seconds, the ice splash an ice hit may set off where it
// landed, and the fire shot that follows each attack toward the target.
#pragma once

#include <cstdint>

#include "entities/HitStruct.h"
#include "platform/core/MathTypes.h"
#include "skills/effects/SkillAloneBase.h"

class EntityBase;

// Every `updateTime` seconds an ice ring (bullet 1000180) grows round the
// owner, worth (2 + "IceSkillMaxDamagePlus") times its base attack.
class SkillAlone1016 : public SkillAloneBase {
 public:
  static constexpr int32_t kRing = 1000180;
  // Stops its clock even when dropped without an uninstall.
  ~SkillAlone1016() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  void Tick();

  int64_t clockindex = 0;
  float updateTime = 6;
  float initDamageRate = 2;
};

// An ice hit of the owner may splash (bullet 5490, never set off by
// another splash): by chance 0.3 + "IceSkill2Percent", as wide as
// 1 + "IceSkill2Range", worth 0.5 + "IceSkill2HitRatio" of the hero's
// attack. With the hero's skill 1000176 the splash also strikes the hit
// entity, which is chilled (buff 2182, or 2183 with skill 1150010).
class SkillAlone1089 : public SkillAloneBase {
 public:
  static constexpr int32_t kSplash = 5490;
  static constexpr int32_t kWideSkill = 1000176;
  static constexpr int32_t kDeepSkill = 1150010;
  static constexpr int32_t kChill = 2182;
  static constexpr int32_t kDeepChill = 2183;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  HitStruct OnMakeHitWithData(HitStruct hit, EntityBase* target);

  float range = 1;
  float hitRatio = 0.5f;

 private:
  void Splash(EntityBase* target);
  bool hooked_ = false;
};

class SkillAlone1090 : public SkillAlone1089 {};

// At each of the owner's attacks with a target, a fire shot (bullet 1210)
// leaves the owner's left weapon toward it, worth 0.5 +
// "FireSkill6DamageRatio" of the owner's attack.
class SkillAlone1093 : public SkillAloneBase {
 public:
  static constexpr int32_t kShot = 1210;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  // The heading from `from` toward `to`: the angle from +z, negative on the
  // -x side.
  static float HeadingToward(engine::Vector3 from, engine::Vector3 to);

 private:
  void OnAttack();
  bool hooked_ = false;
};
