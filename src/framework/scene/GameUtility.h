// Deep child lookups, adding a child under a target with a reset pose, and
// render layers of a whole hierarchy; transform-level searches by name.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

class TransformExtensions {
 public:
  // The direct lookup (which also takes "a/b") first, then each child in
  // order, depth first; never the parent itself.
  static engine::Transform* FindDeepChild(engine::Transform* parent, std::string_view name);
  // Every descendant with the name, a child before its own descendants.
  static std::vector<engine::Transform*> FindDeepChildren(engine::Transform* parent, std::string_view name);
};

class GameUtility {
 public:
  static engine::Transform* FindDeepChild(engine::GameObject* obj, std::string_view name);
  template <class T>
  static T* FindDeepChild(engine::GameObject* obj, std::string_view name) {
    engine::Transform* t = FindDeepChild(obj, name);
    return t ? t->gameObject()->template GetComponent<T>() : nullptr;
  }
  static void AddChildToTarget(engine::Transform* target, engine::Transform* child);
  static void ChangeChildLayer(engine::Transform* t, int layer);
  static void ChangeChildLayer(engine::GameObject* obj, int layer);
};

namespace Zek {
class ExtensionMethods {
 public:
  // Nearest integer, halves to even.
  static int ToInt(float v);
  static float ToFloat(int v) { return static_cast<float>(v); }
  // Whether the mask holds the layer; layer 31 never counts (the mask bit
  // is tested as a signed value above zero).
  static bool Contains(int mask, int layer);
  static bool Contains(int mask, const engine::GameObject* obj) { return obj && Contains(mask, obj->layer()); }
};
}  // namespace Zek
