// Star gate pairing data.
#include "maps/GoodStarGate.h"

#include "platform/core/GameObject.h"
#include "platform/res/ComponentTypes.h"

namespace {
const bool kRegistered = [] {
  engine::ComponentTypes::Register<GoodStarGate>("GoodStarGate").Field("GoodId", &GoodStarGate::GoodId);
  return true;
}();
}  // namespace

engine::Transform* GoodStarGate::getParentTransform() const {
  (void)kRegistered;
  engine::Transform* t = transform();
  if (t->parent() != nullptr && t->parent()->parent() != nullptr) return t->parent()->parent();
  return t->parent() != nullptr ? t->parent() : t;
}
