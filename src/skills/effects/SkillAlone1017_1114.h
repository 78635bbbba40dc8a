// Element effects that need no bullet of their own: element counts with
// their protective looks, the melee hitter frozen back, the poison burst of
// the front bullet, buffs that follow the ice and wound marks, attack that
// grows with the distance to the target, and harder bullet hits while the
// owner holds an element.
#pragma once

#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "skills/effects/SkillAloneBase.h"

class BulletBase;
struct HittedData;

// An ice source with an ice (or thunder) guard look; a melee hitter that
// takes HP from the owner gets buff 2024.
class SkillAlone1017 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  engine::Ref<engine::GameObject> obj;

 private:
  void OnHitted();
  bool hooked_ = false;
};

// The first bullet of each forward volley bursts poison on up to every enemy
// within 6, at most once in 6 s: 5 times the attack value on the first, one
// less on each next, at least once.
class SkillAlone1085 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  void OnFrontBulletHit(BulletBase* bullet);
  float timer = -1000;
  float ratio = 5;

 private:
  bool hooked_ = false;
};

// An ice source; while the current target carries buff 2055 each bullet hit
// gives the owner `buffId`, and once the mark is gone the target loses it.
class SkillAlone1091 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

 protected:
  virtual int32_t BuffId() const { return 2059; }

 private:
  void OnHitTarget();
  bool hooked_ = false;
};

// As 1091 with buff 2060.
class SkillAlone1092 : public SkillAlone1091 {
 protected:
  int32_t BuffId() const override { return 2060; }
};

// An ice source; each attack sets an attack bonus of `mul` percent per whole
// unit of distance past 4 to the current target (steps 0 to 4), taking the
// previous one back first.
class SkillAlone1097 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  void OnAttack();
  // The distance step for a distance: whole part past 4, clamped to 0..4;
  // -1 when the distance is not past 4.
  static int32_t Step(float distance);
  float mul = 10;
  int32_t var_index = 0;

 private:
  bool applied_ = false;  // a step (perhaps 0) is applied
  bool hooked_ = false;
};

// A thunder source with its sound and look.
class SkillAlone1100 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  engine::Ref<engine::GameObject> effect;

 private:
  bool applied_ = false;
};

// A fire guard look on the owner's body.
class SkillAlone1101 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  engine::Ref<engine::GameObject> obj;
};

// Each bullet hit marks the current target with buff 2055 once it has taken
// ten hurts of the frost wound 2019 or the fire wound 2020.
class SkillAlone1105 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

 private:
  void OnHitTarget();
  bool hooked_ = false;
};

// While the owner holds element skill argument 0 (0 to 4), each of its
// bullet hits strikes with 1 + skill argument 1 of its value.
class SkillAlone1114 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  void OnBulletHit(const HittedData& hitted);
  int32_t elementId = 0;
  float rate = 0;
  bool bInit = false;  // hooks made
};
