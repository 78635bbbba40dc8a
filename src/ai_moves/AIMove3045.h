// Move 3045: a straight run to a random point 1.5 from the hero, at the move
// speed, that stops at the hero's distance at construction, at the point or
// after its time.
#pragma once

#include "ai_moves/AIMoveBase.h"

class AIMove3045 : public AIMoveBase {
 public:
  AIMove3045(EntityBase* entity, float durtime);

  float durTime = 0;
  EntityBase* target = nullptr;
  engine::Vector3 startPos, targetPos, direction;
  float startTime = 0, dis = 0, alldis = 0, movedis = 0, angle = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
};
