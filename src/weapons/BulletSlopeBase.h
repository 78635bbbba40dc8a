// Bullets that fly straight to a given end point and end there; and the
// curved end-point form that measures its arc without moving.
#pragma once

#include "platform/anim/AnimationCurve.h"
#include "platform/core/MathTypes.h"
#include "weapons/BulletBase.h"

class BulletSlopeBase : public BulletBase {
 public:
  void SetEndPos(engine::Vector3 endpos);

  engine::Vector3 endpos;

 protected:
  void OnInit() override {}
  // Straight toward the end point by the frame travel, never past it; ends
  // within 0.1 of it. The yaw stays.
  void OnUpdate() override;
};

class BulletSlopeCurveBase : public BulletBase {
 public:
  // Records the current position as the start together with the end point.
  void SetEndPos(engine::Vector3 endpos);

  engine::Vector3 endpos;
  engine::Vector3 dir;
  float height = 2;
  engine::AnimationCurve curve;
  engine::Vector3 temppos;
  engine::Vector3 curvepos;
  float percent = 0;
  engine::Vector3 startpos;

 protected:
  void AwakeInit() override;
  // Measures the next point, its progress and its arc offset; the bullet
  // itself stays where it is and ends within 0.1 of the end point.
  void OnUpdate() override;
};
