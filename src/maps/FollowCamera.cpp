// Turns an object to face the same way as the battle camera after every
// frame's updates.
#include "maps/FollowCamera.h"

#include "battle/GameNode.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/res/ComponentTypes.h"

namespace {
const bool kFollowCameraRegistered = [] {
  engine::ComponentTypes::Register<FollowCamera>("FollowCamera");
  return true;
}();
}  // namespace

void FollowCamera::Awake() {
  (void)kFollowCameraRegistered;
  mainCamera = GameNode::m_Camera();
}

void FollowCamera::LateUpdate() {
  if (mainCamera == nullptr) return;
  const engine::Transform* cam = mainCamera->gameObject()->transform();
  transform()->SetRotation(engine::Quaternion::LookRotation(cam->forward(), cam->up()));
}
