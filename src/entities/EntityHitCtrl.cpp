#include "entities/EntityHitCtrl.h"

void EntityHitCtrl::Init(EntityBase* entity) { m_Entity = entity; }

void EntityHitCtrl::RemoveColliders() {
  for (auto& [layer, object] : childColliders) engine::Destroy(object);
  childColliders.clear();
}
