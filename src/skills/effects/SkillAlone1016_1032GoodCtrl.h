// Contact components of skill objects: the blades' hits with a buff (01 to
// 04) and the debuffing area of a kill (1032). Each acts on the enemies of
// the owner its object was registered with.
#pragma once

#include "skills/effects/SkillAloneAttrGoodBase.h"

// Arguments [hit ratio, buff id]: a skill hit of the ratio times the owner's
// attack, the buff from the owner, and the struck entity's hit sound.
class SkillAlone1016GoodCtrl01 : public SkillAloneAttrGoodBase {
 public:
  void TriggerEnter(EntityBase* entity) override;
};
class SkillAlone1016GoodCtrl02 : public SkillAlone1016GoodCtrl01 {};
class SkillAlone1016GoodCtrl03 : public SkillAlone1016GoodCtrl01 {};

// Arguments [hit ratio, buff id]: the buff first, carrying the ratio, then a
// skill hit of the ratio times the owner's base attack; no sound.
class SkillAlone1016GoodCtrl04 : public SkillAlone1016GoodCtrl01 {
 public:
  void TriggerEnter(EntityBase* entity) override;
};

// Buff 1017 from the owner on every enemy that touches it.
class SkillAlone1032GoodCtrl : public SkillAloneAttrGoodBase {
 public:
  static constexpr int32_t kBuff = 1017;
  void TriggerEnter(EntityBase* entity) override;
};
