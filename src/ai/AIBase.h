// AIBase: the base of every entity AI. An AI is an action queue bound to one
// entity; the entity makes it by class name from the registry below when it
// starts, stops its move at the entity's death-before, and tears the queue
// down with the entity's logic. Behaviours derive from it and override the
// hooks; the base itself does nothing in them.
#pragma once

#include <cstdint>

#include "framework/actions/ActionBasic.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/MathTypes.h"

class EntityBase;

class AIBase : public ActionBasic {
 public:
  using Registry = engine::ClassRegistry<AIBase>;
  ~AIBase() override = default;

  // Binds the AI to its entity.
  virtual void SetEntity(EntityBase* entity) { m_Entity = entity; }
  EntityBase* GetEntity() const { return m_Entity; }
  // Force-ends the current action when it is a move.
  virtual void RemoveMove() {}
  // The entity is about to die.
  virtual void DeadBefore() {}
  // A summon of that class is gone (its position given).
  virtual void RemoveCall(int32_t /*classId*/, engine::Vector3 /*position*/) {}

 protected:
  EntityBase* m_Entity = nullptr;
};
