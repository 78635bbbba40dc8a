// Move 1049: a leap onto the hero's point along a table curve, with the hit
// colliders as triggers and a slowed skill animation, that leaves a landing
// effect until the move ends.
#pragma once

#include "ai_moves/AIMoveBase.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class AIMove1049 : public AIMoveBase {
 public:
  explicit AIMove1049(EntityBase* entity);

  EntityBase* target = nullptr;
  float startTime = 0;
  float delaytime = 0;
  float jumptime = 0;
  float endtime = 0;
  bool bjumpend = false;
  // The lift over the leap's fraction, kept with the move.
  engine::AnimationCurve curve;
  engine::Vector3 startpos;
  engine::Vector3 endpos;
  float height = 5;
  float skillspeed = 0.2f;
  engine::Ref<engine::GameObject> obj;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
  void AIMoveStart();
  void AIMoving(float elapsed);

 private:
  // The trigger and animation speed this run changed.
  bool changed_ = false;
  // Off the ground: a run ended now comes down where it is.
  bool inFlight_ = false;
};
