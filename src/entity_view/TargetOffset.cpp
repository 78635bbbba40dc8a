// TargetOffset: follows its node at the offset.
#include "entity_view/TargetOffset.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"

namespace {
// Registration happens in a constant's initialiser, so no explicit call is needed; the bool exists
// to run the lambda.
const bool kTargetOffsetRegistered = [] {
  engine::ComponentTypes::Register<TargetOffset>("TargetOffset").Field("offset", &TargetOffset::offset);
  return true;
}();
}  // namespace

void TargetOffset::SetTarget(engine::Transform* node) {
  // A null node leaves the reference empty, and Update then leaves the position alone.
  targetParemt = engine::Ref<engine::GameObject>(node != nullptr ? node->gameObject() : nullptr);
}

void TargetOffset::Update() {
  if (engine::GameObject* node = targetParemt.Get()) transform()->SetPosition(node->transform()->position() + offset);
}
