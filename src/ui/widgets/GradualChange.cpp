// GradualChange: the sprite's alpha set once at start.
#include "ui/widgets/GradualChange.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/res/ComponentTypes.h"

void GradualChange::Start() {
  if (sprite == nullptr) return;
  sprite->color.a = 0.4f;
}

namespace {
const bool kGradualChangeRegistered = [] {
  engine::ComponentTypes::Register<GradualChange>("GradualChange").Field("sprite", &GradualChange::sprite);
  return true;
}();
}  // namespace
