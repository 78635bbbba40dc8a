// A star gate's pairing data: the gate id (2016 to 2026) and the gate the
// hero is sent to. The layout pass pairs gates of the same id.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class GoodStarGate : public engine::Component {
 public:
  int GoodId = 0;
  engine::Ref<engine::Transform> destination;

  // The goods object the gate belongs to (the gate sits at "child/gate").
  engine::Transform* getParentTransform() const;
};
