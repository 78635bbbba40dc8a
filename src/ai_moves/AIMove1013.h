// Move 1013: a leap to a random free cell near the entity that re-arms it
// with its own weapon and fires four bullets on landing.
#pragma once

#include "ai_moves/AIMoveHopBase.h"

class AIMove1013 : public AIMoveHopBase {
 public:
  explicit AIMove1013(EntityBase* entity) : AIMoveHopBase(entity, "AIMove1013", 6, 1) {}

  bool bPlaySkill = false;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnLand();
};
