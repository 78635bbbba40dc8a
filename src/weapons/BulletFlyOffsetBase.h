// A bullet that drifts sideways while it flies its row's flight, to the
// left for a positive offset and to the right for a negative one, until it
// has drifted the whole offset; then it flies straight on.
#pragma once

#include "weapons/BulletBase.h"

class BulletFlyOffsetBase : public BulletBase {
 public:
  // Replaces the signed side offset and the side speed.
  void SetOffset(float x, float speed);

  // Signed side offset and side speed (template values).
  float offsetposx = 0;
  float speed = 0;
  float symbol = 1;
  float offsetcurrent = 0;
  // Magnitudes in use.
  float offsetLength = 0;
  float sideSpeed = 0;

 protected:
  void OnInit() override;
  void OnUpdate() override;

 private:
  void Derive();
};
