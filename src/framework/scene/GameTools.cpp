#include "framework/scene/GameTools.h"

#include "platform/core/Object.h"

void GameTools::SetParentNormal(engine::Transform* child, engine::Transform* parent) {
  if (child == nullptr) return;
  child->SetParent(parent, false);
  child->SetLocalPosition(engine::Vector3{0, 0, 0});
  child->SetLocalScale(engine::Vector3{1, 1, 1});
  child->SetLocalEulerAngles(engine::Vector3{0, 0, 0});
}

void GameTools::SetParentNormal(engine::GameObject* child, engine::GameObject* parent) {
  SetParentNormal(child ? child->transform() : nullptr, parent ? parent->transform() : nullptr);
}
void GameTools::SetParentNormal(engine::GameObject* child, engine::Transform* parent) {
  SetParentNormal(child ? child->transform() : nullptr, parent);
}
void GameTools::SetParentNormal(engine::Transform* child, engine::GameObject* parent) {
  SetParentNormal(child, parent ? parent->transform() : nullptr);
}

void GameTools::DestroyChildren(engine::Transform* transform) {
  if (transform == nullptr) return;
  while (transform->childCount() > 0) {
    engine::Transform* child = transform->GetChild(0);
    child->SetParent(nullptr);
    engine::Destroy(child->gameObject());
  }
}
