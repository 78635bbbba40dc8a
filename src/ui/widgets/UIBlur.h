// UIBlur: ramps the blur strength ("_Size") of a blurred backdrop's material
// from `startBlur` to `endBlur` over `blurTime` seconds of game time each
// time the backdrop is shown.
#pragma once

#include <memory>

#include "platform/core/Component.h"

namespace engine {
class Image;
class Material;
}  // namespace engine

class UIBlur : public engine::Component {
 public:
  std::shared_ptr<engine::Material> mMat;
  engine::Image* image = nullptr;
  bool bStartUpdate = false;
  float startBlur = 0;
  float endBlur = 4;
  float blurTime = 0.12f;
  float startTime = 0;
  float endTime = 0;
  int Shader_Size = 0;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
};
