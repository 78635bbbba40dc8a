// GradualChange: makes a sprite renderer 40 % opaque when it starts.
#pragma once

#include "platform/core/Component.h"

namespace engine {
class SpriteRenderer;
}

class GradualChange : public engine::Component {
 public:
  engine::SpriteRenderer* sprite = nullptr;

  void Start() override;
};
