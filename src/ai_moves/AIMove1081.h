// Move 1081: a leap to a random free cell near the entity, on the move's own
// clock, that renews its weapon from its character row on landing and fires
// a ring of eight bullets.
#pragma once

#include "ai_moves/AIMoveTimedArc.h"

class AIMove1081 : public AIMoveTimedArc {
 public:
  explicit AIMove1081(EntityBase* entity);

  bool bPlaySkill = false;

 protected:
  void OnInitBase() override;
  void OnAirborne() override;
  void OnLanding() override;
  void OnEnd() override;
};
