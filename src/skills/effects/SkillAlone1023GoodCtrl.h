// SkillAlone1023GoodCtrl: the contact component of the burst left where a
// monster died: an enemy of its owner that touches it takes a skill hit of
// its ratio times the owner's attack value.
#pragma once

#include "skills/effects/SkillAloneAttrGoodBase.h"

class SkillAlone1023GoodCtrl : public SkillAloneAttrGoodBase {
 public:
  // Argument 0 is the ratio; without a registered owner or its ratio a
  // contact does nothing.
  void TriggerEnter(EntityBase* entity) override;
};
