// BoxCameraCtrl: the camera that films the chest of the chest windows; it
// widens itself once, on creation, by the screen's width factor.
#pragma once

#include "platform/core/Component.h"

namespace engine {
class Camera;
}

class BoxCameraCtrl : public engine::Component {
 public:
  void Awake() override;

  engine::Camera* mCamera = nullptr;
};
