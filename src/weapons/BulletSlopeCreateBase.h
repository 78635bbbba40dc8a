// A bullet that falls to its end point with a growing shadow and there sets
// out new bullets around itself.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/MathTypes.h"
#include "weapons/BulletSlopeBase.h"

class BulletSlopeCreateBase : public BulletSlopeBase {
 public:
  int32_t DivideID = 0;
  int32_t DivideCount = 0;
  int32_t AngelOffset = 0;
  float Height = 0.3f;
  float ForwardLength = 0;
  std::optional<engine::Vector3> shadowScaleInit;
  float height = 0;

 protected:
  void OnInit() override;
  void OnUpdate() override;
  void OnOverDistance() override;
};
