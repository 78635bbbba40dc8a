// Move 1058: a flat hop to a point just short of the hero (in place when it
// is that near already).
#pragma once

#include "ai_moves/AIMoveTimedArc.h"

class AIMove1058 : public AIMoveTimedArc {
 public:
  explicit AIMove1058(EntityBase* entity);

  // The point `distance` short of `hero` on the line from `from`; `from`
  // itself when it is that near already.
  static engine::Vector3 getVecTagetPos(engine::Vector3 hero, engine::Vector3 from, float distance);

 protected:
  void OnInitBase() override;
  void OnLanding() override;
};
