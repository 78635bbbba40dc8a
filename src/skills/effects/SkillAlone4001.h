// SkillAlone4001: an object that circles the owner on its attribute ring and
// hurts the enemies it touches, with its contact component. The object
// stays through room changes and leaves the ring with the skill.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "skills/effects/SkillAloneAttrGoodBase.h"
#include "skills/effects/SkillAloneBase.h"

class SkillAlone4001 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  // Skill arguments: 0 the object's name suffix, 1 and 2 the two numbers
  // its contact component is registered with.
  void OnInstall() override;
  void OnUninstall() override;

  engine::Ref<engine::GameObject> obj;

  static constexpr float kRingRadius = 3.5f;
};

// An enemy touching the circling object takes a skill hit of ten times the
// owner's attack.
class SkillAlone4001GoodCtrl01 : public SkillAloneAttrGoodBase {
 public:
  void TriggerEnter(EntityBase* entity) override;

  static constexpr float kAttackTimes = 10.0f;
};
