// AnimationScrollTexture: scrolls the main texture of its object's renderer
// by a fixed speed per second of scaled time, wrapping each offset into
// [0, 1).
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace engine {
class Material;
}

class AnimationScrollTexture : public engine::Component {
 public:
  std::shared_ptr<engine::Material> mRenderMat;
  float SpeedX = 0.25f;
  float SpeedY = 0.25f;
  float offsetX = 0;
  float offsetY = 0;
  engine::Vector2 offset;

 protected:
  void Awake() override;
  void Update() override;
};
