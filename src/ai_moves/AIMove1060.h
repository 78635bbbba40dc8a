// Move 1060: a straight walk along a grid line toward the hero, optionally
// past it; it is put on the line's end at ground height on arrival and ends
// facing its start point.
#pragma once

#include <cstdint>

#include "ai_moves/AIMoveBase.h"
#include "platform/core/Ref.h"

class AIMove1060 : public AIMoveBase {
 public:
  AIMove1060(EntityBase* entity, int32_t steplen, bool overtarget);

  EntityBase* target = nullptr;
  engine::Vector3 startPos;
  engine::Vector3 targetPos;
  int32_t stepLen = 0;
  bool overTarget = false;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  // However the walk ends (arrival, a stun, the AI): the move target is
  // cleared and the controller stopped, so no later offset is cut at the
  // line's end and the entity does not walk on.
  void OnEnd() override;
  void UpdateDirection();
  void AIMoveStart() { StartCtrl(); }
  void AIMoving() { SteerCtrl(); }
  void AIMoveEnd();

 private:
  engine::Ref<EntityBase> targetRef_;
};
