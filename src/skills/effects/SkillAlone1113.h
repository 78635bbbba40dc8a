// SkillAlone1113: bullet hits whose hitter faces within an angle band of the
// owner's own facing (hits from behind, for a band around 0) are softened.
#pragma once

#include "entities/HittedData.h"
#include "platform/core/MathTypes.h"
#include "skills/effects/SkillAloneBase.h"

// Arguments: 0 min angle, 1 max angle (degrees, both exclusive), 2 damage
// rate; the hit ratio of a hit in the band becomes 1 - rate, never below 0.
class SkillAlone1113 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  void HitFormBehindAction(HittedData& hitted, engine::Vector3 hitterForward);

  float minAngle = 0;
  float maxAngle = 0;
  float damageRate = 0;
  bool bInit = false;
};
