// A flying-bird effect that follows a target: each frame it turns its up
// axis toward the target (plus an offset and a sideways scatter), flies
// along that axis and tells its animator which way it faces. Scenes and
// templates carry it; nothing else calls it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

class SeagullFollowController : public engine::Component {
 public:
  // The animator float that takes the facing.
  static constexpr const char* kFacing = "Facing";

  void Start() override;
  void Update() override;

  float speed = 1;
  // How fast the bird turns: the spherical step per second of frame time.
  float dampTime = 2;
  engine::Transform* targetTransform = nullptr;
  float scatter = 0;
  float scatterSpeed = 1;
  float orthoCamScale = 1;
  bool isUseOffset = false;
  engine::Vector3 offset;
  engine::Animator* animator = nullptr;
};
