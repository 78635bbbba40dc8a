// The extending beam: after a short wait it grows toward the hero by 0.4
// per moving step up to the first wall (17 at most), then shrinks back and
// ends; touching an entity makes it shrink at once.
#pragma once

#include "platform/core/MathTypes.h"
#include "weapons/BulletBase.h"

class Bullet1117 : public BulletBase {
 public:
  void UpdateBoxColloder(engine::Vector3 size) override;
  // Gives the box length l along z, reaching forward from the bullet.
  void UpdateBoxColloder(float l);
  float Length() const { return length_; }

  float prevWaitTime = 0.5f;
  float scaleDir = 1;
  float scaleSpeed = 0.4f;
  float startTime = 0;
  bool needRun = false;
  engine::BoxCollider* mBoxCollider = nullptr;
  float alldis = 17;

 protected:
  void OnInit() override;
  void OnUpdate() override;
  void OnHitHero(EntityBase* entity) override;
  void OnDeInit() override;

 private:
  float length_ = 0;
};
