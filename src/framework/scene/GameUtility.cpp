/*
 * Searches hierarchies by name, hangs a child under a target, and converts or tests small values.
 * The searches and the layer change recurse through the children, and the object overloads forward
 * to the transform ones.
 */
#include "framework/scene/GameUtility.h"

#include <cmath>

engine::Transform* TransformExtensions::FindDeepChild(engine::Transform* parent, std::string_view name) {
  if (parent == nullptr) return nullptr;
  // Trying the direct lookup first lets a near match win: with children A and X, where A also
  // holds an X, the parent's own X is returned.
  if (engine::Transform* direct = parent->Find(name)) return direct;
  for (std::size_t i = 0; i < parent->childCount(); ++i)
    if (engine::Transform* t = FindDeepChild(parent->GetChild(i), name)) return t;
  return nullptr;
}

namespace {
void Gather(engine::Transform* t, std::string_view name, std::vector<engine::Transform*>& out) {
  for (std::size_t i = 0; i < t->childCount(); ++i) {
    engine::Transform* c = t->GetChild(i);
    // Compares whole object names, so "a/b" is not taken as a path here, unlike in FindDeepChild.
    if (c->gameObject()->name() == name) out.push_back(c);
    Gather(c, name, out);
  }
}
}  // namespace

std::vector<engine::Transform*> TransformExtensions::FindDeepChildren(engine::Transform* parent,
                                                                      std::string_view name) {
  std::vector<engine::Transform*> out;
  if (parent != nullptr) Gather(parent, name, out);
  return out;
}

engine::Transform* GameUtility::FindDeepChild(engine::GameObject* obj, std::string_view name) {
  return obj ? TransformExtensions::FindDeepChild(obj->transform(), name) : nullptr;
}

void GameUtility::AddChildToTarget(engine::Transform* target, engine::Transform* child) {
  if (target == nullptr || child == nullptr) return;
  child->SetParent(target);
  child->SetLocalScale(engine::Vector3{1, 1, 1});
  child->SetLocalPosition(engine::Vector3{0, 0, 0});
  child->SetLocalEulerAngles(engine::Vector3{0, 0, 0});
  // The child's entire subtree takes the target's layer, not just the child.
  ChangeChildLayer(child, target->gameObject()->layer());
}

void GameUtility::ChangeChildLayer(engine::Transform* t, int layer) {
  if (t == nullptr) return;
  t->gameObject()->SetLayer(layer);
  for (std::size_t i = 0; i < t->childCount(); ++i) ChangeChildLayer(t->GetChild(i), layer);
}

void GameUtility::ChangeChildLayer(engine::GameObject* obj, int layer) {
  if (obj) ChangeChildLayer(obj->transform(), layer);
}

// Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
int Zek::ExtensionMethods::ToInt(float v) { return static_cast<int>(std::nearbyint(v)); }

bool Zek::ExtensionMethods::Contains(int mask, int layer) {
  // The range check keeps the shift defined. Mask 6 holds layers 1 and 2: for layer 2 the bit is
  // 4, and 6 & 4 is above zero.
  if (layer < 0 || layer > 31) return false;
  const std::int32_t bit = static_cast<std::int32_t>(1u << layer);
  return (mask & bit) > 0;
}
