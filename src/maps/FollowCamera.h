// Keeps a flat object facing the same way as the battle camera, after every
// frame's updates.
#pragma once

#include "platform/core/Component.h"

namespace engine {
class Camera;
}

class FollowCamera : public engine::Component {
 public:
  engine::Camera* mainCamera = nullptr;

 protected:
  void Awake() override;
  void LateUpdate() override;
};
