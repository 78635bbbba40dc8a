// EntityParentBase: the owner marker on a skill-made shield object. Bullets of
// the owner pass the shield; other bullets stop on it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class EntityBase;

class EntityParentBase : public engine::Component {
 public:
  void SetEntityParent(EntityBase* entity) { m_Entity = entity; }
  EntityBase* GetEntityParent() const { return m_Entity.Get(); }
  bool IsSelf(const EntityBase* entity) const { return m_Entity != nullptr && m_Entity.Get() == entity; }
  engine::Ref<EntityBase> m_Entity;
};
