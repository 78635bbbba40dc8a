// The summoning bullet: it arcs from where it starts to an end point along
// the arc curve and, when it ends there, has its monster shooter's AI
// summon one monster of the shooter's call id at that point.
#pragma once

#include "platform/anim/AnimationCurve.h"
#include "platform/core/MathTypes.h"
#include "weapons/BulletBase.h"

class BulletCallBase : public BulletBase {
 public:
  // Records the current position as the start and as the point on the
  // straight path, and the end point.
  void SetEndPos(engine::Vector3 endpos);

  engine::Vector3 endpos;
  float height = 2;
  engine::AnimationCurve curve;
  engine::Vector3 startpos;
  engine::Vector3 straightpos;
  float percent = 0;
  bool bShowCallEffect = true;

 protected:
  void AwakeInit() override;
  void OnUpdate() override;
  void OnOverDistance() override;
};
