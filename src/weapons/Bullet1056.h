// The rotating fire beam: it does not fly; it turns 5 degrees every step
// and keeps its line, end node and hit box as long as its range.
#pragma once

#include "weapons/BulletBase.h"

namespace engine {
class LineRenderer;
}

class Bullet1056 : public BulletBase {
 public:
  // The beam's length and hit ratio; the attack becomes the shooter's base
  // attack x the ratio, truncated.
  void InitData(float range, float hitratio);

  engine::Transform* mStartObj = nullptr;
  engine::Transform* mEndObj = nullptr;
  engine::LineRenderer* line = nullptr;
  float range = 0;
  float hitratio = 1;

 protected:
  void OnInit() override;
  void OnUpdate() override;

 private:
  void CheckBulletLength();
};
