// The objects a test sees in play by name: effect objects handed out by the
// battle's pools are named after their resource path and stay active while
// in use; one given back is parked inactive (or destroyed).
#pragma once

#include <string_view>

#include "platform/core/GameObject.h"

namespace roomfall::test {

// Active, live objects of that name.
inline int LiveObjectsNamed(std::string_view name) {
  int n = 0;
  for (engine::GameObject* o : engine::GameObject::AllObjects())
    if (o->name() == name && o->activeInHierarchy() && !o->IsDestroyRequested()) ++n;
  return n;
}

}  // namespace roomfall::test
