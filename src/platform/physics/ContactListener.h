// The contact hooks a component can take: mix it into a Component
// (`class Pickup : public Component, public ContactListener`) and the physics
// step calls it when a collider of its object, or of the body it belongs to,
// starts, keeps or stops touching another collider. Only active and enabled
// components are called. Handlers may create, disable or destroy colliders.
#pragma once

namespace engine {

class Collider;
struct Collision;

class ContactListener {
 public:
  virtual ~ContactListener() = default;

  // `other` is the collider that was touched; it is alive during the call.
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  // Every physics step while the trigger contact lasts, after the one it entered.
  virtual void OnTriggerStay(Collider* /*other*/) {}
  // Also when either collider is disabled or destroyed while touching.
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
};

}  // namespace engine
