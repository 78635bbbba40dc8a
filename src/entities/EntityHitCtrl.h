// The hit-collider controller of an entity, made anew by every
// initialisation: it finds the entity's own hit colliders and keeps the
// per-layer child colliders it makes, which it removes at tear-down.
#pragma once

#include <map>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class EntityBase;

class EntityHitCtrl {
 public:
  void Init(EntityBase* entity);
  // Destroys the child colliders made for the entity's layers.
  void RemoveColliders();

  EntityBase* entity() const { return m_Entity; }
  // Child collider objects by layer name.
  std::map<std::string, engine::Ref<engine::GameObject>> childColliders;

 private:
  EntityBase* m_Entity = nullptr;
};
