// Move 1024: the low quick hop to a cell on a ring around the entity, over
// stones and water, with a short stand after landing.
#pragma once

#include "ai_moves/AIMoveBase.h"

class AIMove1024 : public AIMoveBase {
 public:
  AIMove1024(EntityBase* entity, int32_t range);

  EntityBase* target = nullptr;
  engine::Vector3 dir;
  float g = 0.5f;
  float endx = 0, endz = 0;
  float perendx = 0, perendz = 0;
  float delaytime = 0;  // take-off on the scaled clock
  float starttime = 0;
  float alltime = 0.35f;
  float halftime = 0;
  engine::Vector3 startpos;
  int32_t range = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override { MoveNormal(); }
  void OnEnd() override;
  void MoveNormal();
  void OnFly(float t);
  void UpdateDirection();
};
