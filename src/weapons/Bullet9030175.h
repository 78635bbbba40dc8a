// The drones' orbiting blade: it circles the hero at 4.5 m, about 400
// degrees in its one second, and then stops hitting.
#pragma once

#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "weapons/BulletBase.h"

class Bullet9030175 : public BulletBase {
 public:
  float rotateSpeed = 400;
  float radius = 4.5f;
  engine::Vector3 center;
  float timer = 0;
  float time = 1;
  engine::Ref<engine::GameObject> curEff;
  float angle = 0;

 protected:
  void OnInit() override;
  void OnDeInit() override;

 private:
  engine::Routine Orbit();
  engine::RoutineHandle orbit_{};
};
