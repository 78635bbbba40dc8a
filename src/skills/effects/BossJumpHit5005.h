// BossJumpHit5005: the contact component of a boss's landing-hit object: an
// entity of the other team that touches it takes a body hit of the first
// registration argument times the boss's attack.
#pragma once

#include <cstdint>

#include "skills/effects/SkillAloneAttrGoodBase.h"

class BossJumpHit5005 : public SkillAloneAttrGoodBase {
 public:
  void TriggerEnter(EntityBase* entity) override;

  static constexpr int32_t kExtraAttack = 20;
  static constexpr int32_t kSound = 4100001;
};
