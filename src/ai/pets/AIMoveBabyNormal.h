// AIMoveBabyNormal: the pet's wander near its parent. Each leg lasts a drawn
// time in a random direction, cut short at the room's edge; a pet that has
// strayed beyond `fardis` heads back toward the parent for the longest leg.
// The wander pauses while the pet's attack plays.
#pragma once

#include <cstdint>

#include "ai_moves/AIMoveBase.h"
#include "platform/core/Ref.h"

class AIMoveBabyNormal : public AIMoveBase {
 public:
  AIMoveBabyNormal(EntityBase* entity, int32_t min, int32_t max, float fardis);

  engine::Ref<EntityBase> mParent;
  float Move_NextTime = 0;
  float Move_NextDurationTime = 0;
  float Move_NextX = 0, Move_NextY = 0;
  float Move_NextDurationTimeMin = 0, Move_NextDurationTimeMax = 0;
  int32_t min = 0, max = 0;
  float fardis = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
  virtual void RandomNextMove();
  void RandomNextMoveOnce();
};
