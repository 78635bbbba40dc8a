// A moving trap's rail: the far end it runs to, a local position under the
// goods parent. The trap's motion grows here.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

class Goods2001 : public engine::Component {
 public:
  engine::Vector3 endPosition;
  void SetEndPosition(engine::Vector3 end) { endPosition = end; }
};
