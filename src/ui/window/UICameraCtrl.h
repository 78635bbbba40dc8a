// UICameraCtrl: the one-time set-up of the UI camera: an orthographic size of
// half the UI height, and the camera placed at the middle of the UI in front
// of it. It removes itself once done.
#pragma once

#include "platform/core/Component.h"

namespace engine {
class Camera;
}  // namespace engine

class UICameraCtrl : public engine::Component {
 public:
  static constexpr float kDepth = -100.0f;

  void Start() override;

  engine::Camera* mCamera = nullptr;
};
