// Whether a shooter's body can raise a named animation event: a weapon that
// waits for a clip's event fires at its attack moment instead on a body
// whose clips carry no such event, rather than never.
#pragma once

#include <string>

#include "entities/EntityBase.h"
#include "entity_view/BodyMask.h"

namespace ClipEvents {

inline bool Raises(EntityBase* e, const std::string& name) {
  auto* body = e != nullptr ? dynamic_cast<BodyMask*>(e->m_Body.Get()) : nullptr;
  return body != nullptr && body->HasAnimatorEvent(name);
}

}  // namespace ClipEvents
