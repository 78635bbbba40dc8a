// Keeps its object at a node's world position plus a fixed offset, every
// frame while it has a node to follow (the hero's target marker base follows
// the marker this way).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace engine {
class Transform;
}

class TargetOffset : public engine::Component {
 public:
  void Update() override;
  void SetTarget(engine::Transform* node);

  engine::Ref<engine::GameObject> targetParemt;  // the node followed
  engine::Vector3 offset;
};
