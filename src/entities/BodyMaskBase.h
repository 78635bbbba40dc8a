// The body view on an entity's body object, as the entity drives it: told its
// entity, asked for the node a death effect plays at, and released at
// tear-down. Object templates name it "BodyMask" until the body view
// registers its own class under that name.
#pragma once

#include "platform/core/Component.h"

class EntityBase;

class BodyMaskBase : public engine::Component {
 public:
  virtual void SetEntity(EntityBase* /*entity*/) {}
  virtual void DeInit() {}
  // Returns the effects attached to the body to their pools.
  virtual void CacheEffect() {}
  // Where a death effect is placed; the body's own transform by default.
  virtual engine::Transform* DeadNode() { return transform(); }
  // Where effects on the body hang (the shield); the body's own transform by
  // default.
  virtual engine::Transform* EffectMask() { return transform(); }
};
