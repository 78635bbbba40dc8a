// A homing bullet: a limited turn per step toward the shooter's target, for
// a limited time when set, none after a rebound or an eject; at most two
// looks for a new target, and one speed-up after a delay.
#pragma once

#include "platform/core/Ref.h"
#include "weapons/BulletBase.h"

class BulletTrackBase : public BulletBase {
 public:
  engine::Ref<EntityBase> target;
  int32_t targetCount = 0;
  // Degrees per step.
  float curangle = 1;
  // Seconds of homing; 1 or less homes for the whole life.
  float trackTime = 0;
  float startTime = 0;
  float timeToIncreaseSpeed = 1;
  float addSpeedVal = 0;
  bool hasIncreasedSpeed = false;

 protected:
  void OnInit() override;
  void UpdateProcess() override;
  void OnBulletTrack() override;
};
