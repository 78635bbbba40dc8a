// The survivor crowd move's base: while it runs, crowd avoidance walks its
// entity toward the hero (or toward `targetPos`) and ends the move when its
// time is up or the entity is close enough. The crowd moves derive from it.
#pragma once

#include "platform/core/MathTypes.h"

class EntityBase;

class AIMoveInSurvivorBase {
 public:
  // duration in seconds (0 or less: no time limit), stopDistance in units
  // (0 or less: none); before the arguments apply they are 5 and -1.
  AIMoveInSurvivorBase(EntityBase* entity, float duration, float stopDistance, bool randomOffset);
  virtual ~AIMoveInSurvivorBase() = default;

  // Marks the move to end on its next update.
  virtual void ExcuteEnd() { ended = true; }
  bool Ended() const { return ended; }

  EntityBase* entity = nullptr;
  float duration = 5.0f;
  float stopDistance = -1.0f;
  bool randomOffset = false;
  // Battle time (the driver's clock) when the move started.
  float startTime = 0.0f;
  // A fixed goal point instead of the hero.
  bool isMoveTarget = false;
  engine::Vector3 targetPos;

 protected:
  bool ended = false;
};
