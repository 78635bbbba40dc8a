// A spreading plane effect: the child "Plane" grows from nothing by `speed`
// per second on the ground axes, and the object removes itself once
// `wavetime` seconds of the driver's frame time have passed.
#pragma once

#include "platform/core/Component.h"

namespace engine {
class Transform;
}

class WaveControl : public engine::Component {
 public:
  float speed = 5;
  float wavetime = 2;
  float currenttime = 0;

  void Start() override;
  void Update() override;

 private:
  engine::Transform* child = nullptr;
};
