// A bullet that bursts around the full circle every few seconds of battle
// time while it flies, at most once per step.
#pragma once

#include <cstdint>

#include "weapons/BulletBase.h"

class BulletFlyDivideBase : public BulletBase {
 public:
  int32_t DivideID = 0;
  int32_t DivideCount = 0;
  int32_t AngelOffset = 0;
  bool DependBulletAngle = false;
  float DivideTime = 0;
  bool ClearAttribute = true;
  float updatetime = 0;

 protected:
  void OnInit() override;
  void OnUpdate() override;

 private:
  void CreateDivideBullet();
};
