// Move 1015: a short hop onto the first path cell toward the hero, or onto a
// free side cell when there is no path.
#pragma once

#include "ai_moves/AIMoveHopBase.h"

class AIMove1015 : public AIMoveHopBase {
 public:
  explicit AIMove1015(EntityBase* entity) : AIMoveHopBase(entity, "AIMove1015", 3, 0.8f) {}

 protected:
  void OnInitBase() override;
  void OnUpdate() override { MoveOnClock(); }
  // A free cell of the four beside the entity's, or its own point.
  void RandomItem(float& x, float& z) const;
};
