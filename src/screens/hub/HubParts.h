// The hub's lookups of its templates' parts: the object or the component at
// a path below a root, null when the path or the component is missing.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace hubparts {

inline engine::GameObject* At(engine::Transform* root, const char* path) {
  engine::Transform* t = root != nullptr ? root->Find(path) : nullptr;
  return t != nullptr ? t->gameObject() : nullptr;
}

template <class T>
T* Part(engine::Transform* root, const char* path) {
  engine::GameObject* o = At(root, path);
  return o != nullptr ? o->GetComponent<T>() : nullptr;
}

}  // namespace hubparts
