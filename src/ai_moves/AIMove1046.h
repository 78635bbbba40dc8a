// Move 1046: a hop toward the hero onto the first cell of a path (a free
// neighbour cell without a path) that lands with a bullet.
#pragma once

#include "ai_moves/AIMoveTimedArc.h"

class AIMove1046 : public AIMoveTimedArc {
 public:
  explicit AIMove1046(EntityBase* entity);

 protected:
  void OnInitBase() override;
  void OnLanding() override;
};
