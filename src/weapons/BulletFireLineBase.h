// A fire line that does not fly: its hit box grows from the bullet's origin
// to its full length, stays, and then has no length; it may ride on the
// shooter's left hand and turn to the shooter's target.
#pragma once

#include "weapons/BulletBase.h"

namespace engine {
class BoxCollider;
}

class BulletFireLineBase : public BulletBase {
 public:
  float MaxLength = 7;
  float maxtime = 0.3f;
  float endtime = 0.8f;
  engine::BoxCollider* mBoxCollider = nullptr;
  float time = 0;
  float percent = 0;
  bool isMoveBullet = false;
  bool isBulletTrack = false;

 protected:
  void OnInit() override;
  void OnDeInit() override { BulletBase::OnDeInit(); }
  void OnUpdate() override;
  void OnBulletTrack() override;

 private:
  void SetLength(float length);
};
