// EntityParentBase: the owner recorded on a bullet-blocking object (a skill's
// shield or wall): bullets of other shooters end on it, the owner's own pass.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class EntityBase;

class EntityParentBase : public engine::Component {
 public:
  void SetEntityParent(EntityBase* entity) { m_Entity = entity; }
  EntityBase* GetEntityParent() const { return m_Entity.Get(); }
  // Whether the entity is the recorded owner.
  bool IsSelf(const EntityBase* entity) const { return entity != nullptr && m_Entity.Get() == entity; }

  engine::Ref<EntityBase> m_Entity;
};
