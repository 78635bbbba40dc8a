// The body view on an entity's body object, as the entity drives it: told its
// entity, asked for the node a death effect plays at, and released at
// tear-down. It steps as a pause object. Object templates name it
// "BodyMask" until the body view registers its own class under that name.
#pragma once

#include <cstdint>
#include <vector>

#include "entities/EElementType.h"
#include "framework/driver/PauseObject.h"

class EntityBase;

class BodyMaskBase : public PauseObject {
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
  // The key nodes effects and bullets attach to; the body's own transform
  // where a body has no such node.
  virtual engine::Transform* Body() { return transform(); }
  virtual engine::Transform* HPMask() { return transform(); }
  virtual engine::Transform* FootMask() { return transform(); }
  virtual engine::Transform* HeadMask() { return transform(); }
  virtual engine::Transform* BulletHitMask() { return transform(); }
  virtual engine::Transform* LeftBullet() { return transform(); }
  std::vector<engine::Transform*> BulletList;
  // In view of the camera; kept by the body view.
  bool bVisible = true;
  // Shows a hit from that direction, with the hit type.
  virtual void Hitted(engine::Vector3 /*direction*/, int32_t /*hitType*/) {}
  // Where a weapon model is held: node 1 the right hand, else the left; the
  // body's own transform by default.
  virtual engine::Transform* WeaponNode(int32_t /*node*/) { return transform(); }
  // The node a body turns on, the animated object and the first extra mesh
  // (none where a body has none), and the special hit node.
  virtual engine::Transform* RotateMask() { return nullptr; }
  virtual engine::Transform* AnimatorBodyObj() { return transform(); }
  virtual engine::GameObject* BodyExtra() { return nullptr; }
  virtual engine::Transform* SpecialHitMask() { return transform(); }
  // The strengthened look, and an element look on the body.
  virtual void SetStrengh() {}
  // One more / one less count of an element's look on the body (buffs of
  // fire and ice); nothing by default.
  virtual void AddElement(EElementType /*element*/) {}
  virtual void RemoveElement(EElementType /*element*/) {}
};
