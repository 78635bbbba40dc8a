#include "framework/scene/GameTools.h"

#include "platform/core/Object.h"
#include "platform/widgets/RectTransform.h"

namespace {

engine::RectTransform* RectOf(engine::Transform* t) { return t ? t->GetComponent<engine::RectTransform>() : nullptr; }
engine::RectTransform* RectOf(engine::GameObject* obj) {
  return obj ? obj->GetComponent<engine::RectTransform>() : nullptr;
}

void Anchor(engine::RectTransform* rect, engine::Vector2 anchor, engine::Vector2 pivot) {
  if (rect == nullptr) return;
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot(pivot);
}

}  // namespace

void GameTools::SetParentNormalInternal(engine::Transform* child, engine::Transform* parent) {
  if (child == nullptr) return;
  child->SetParent(parent, false);
  child->SetLocalPosition(engine::Vector3{0, 0, 0});
  child->SetLocalScale(engine::Vector3{1, 1, 1});
  child->SetLocalEulerAngles(engine::Vector3{0, 0, 0});
  if (engine::RectTransform* rect = RectOf(child)) rect->SetAnchoredPosition(engine::Vector2{0, 0});
}

void GameTools::SetParentNormal(engine::Transform* child, engine::Transform* parent) {
  SetParentNormalInternal(child, parent);
}
void GameTools::SetParentNormal(engine::GameObject* child, engine::GameObject* parent) {
  SetParentNormalInternal(child ? child->transform() : nullptr, parent ? parent->transform() : nullptr);
}
void GameTools::SetParentNormal(engine::GameObject* child, engine::Transform* parent) {
  SetParentNormalInternal(child ? child->transform() : nullptr, parent);
}
void GameTools::SetParentNormal(engine::Transform* child, engine::GameObject* parent) {
  SetParentNormalInternal(child, parent ? parent->transform() : nullptr);
}

void GameTools::SetLeftInternal(engine::RectTransform* rect) { Anchor(rect, {0, 1}, {0, 0.5f}); }
void GameTools::SetLeft(engine::RectTransform* rect) { SetLeftInternal(rect); }
void GameTools::SetLeft(engine::Transform* transform) { SetLeftInternal(RectOf(transform)); }
void GameTools::SetLeft(engine::GameObject* obj) { SetLeftInternal(RectOf(obj)); }

void GameTools::SetLeftTopInternal(engine::RectTransform* rect) { Anchor(rect, {0, 1}, {0, 1}); }
void GameTools::SetLeftTop(engine::RectTransform* rect) { SetLeftTopInternal(rect); }
void GameTools::SetLeftTop(engine::Transform* transform) { SetLeftTopInternal(RectOf(transform)); }
void GameTools::SetLeftTop(engine::GameObject* obj) { SetLeftTopInternal(RectOf(obj)); }

void GameTools::SetTopInternal(engine::RectTransform* rect) { Anchor(rect, {0.5f, 1}, {0.5f, 1}); }
void GameTools::SetTop(engine::RectTransform* rect) { SetTopInternal(rect); }
void GameTools::SetTop(engine::Transform* transform) { SetTopInternal(RectOf(transform)); }
void GameTools::SetTop(engine::GameObject* obj) { SetTopInternal(RectOf(obj)); }

void GameTools::DestroyChildren(engine::Transform* transform) {
  if (transform == nullptr) return;
  while (transform->childCount() > 0) {
    engine::Transform* child = transform->GetChild(0);
    child->SetParent(nullptr);
    engine::Destroy(child->gameObject());
  }
}
