// Whether a shooter's body can raise a named animation event: a weapon that
// waits for a clip's event fires at its attack moment instead on a body
// whose clips carry no such event, rather than never. Bind ties a step to a
// named event for as long as the weapon that owns `alive` stands.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "entities/EntityBase.h"
#include "entity_view/BodyMask.h"

namespace ClipEvents {

inline bool Raises(EntityBase* e, const std::string& name) {
  auto* body = e != nullptr ? dynamic_cast<BodyMask*>(e->m_Body.Get()) : nullptr;
  return body != nullptr && body->HasAnimatorEvent(name);
}

// The step runs at each raising of the event until the weapon is gone; a
// later binding of the same name replaces it.
inline void Bind(EntityBase* e, const std::string& name, const std::weak_ptr<bool>& alive, std::function<void()> step) {
  auto* body = e != nullptr ? dynamic_cast<BodyMask*>(e->m_Body.Get()) : nullptr;
  if (body == nullptr) return;
  body->AddAnimatorEvents(name, [alive, step = std::move(step)] {
    if (auto live = alive.lock(); live && *live) step();
  });
}

}  // namespace ClipEvents
