// Move 1080: a hop toward the hero onto the first cell of a path (a free
// neighbour cell without a path) that lands exactly on it and ends, however
// it ends, with a cross of four bullets.
#pragma once

#include "ai_moves/AIMoveTimedArc.h"

class AIMove1080 : public AIMoveTimedArc {
 public:
  explicit AIMove1080(EntityBase* entity);

 protected:
  void OnInitBase() override;
  void OnLanding() override;
  void OnEnd() override;
};
