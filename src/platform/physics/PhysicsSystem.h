// The engine system that runs physics in the frame loop and owns the
// collision world of the running game. Each fixed step (after the
// components' FixedUpdate, at the engine's fixedDeltaTime with the time scale
// applied by the loop) it moves the bodies by their velocities, reads every
// collider's transform, finds the contacts and delivers them. After Update
// and LateUpdate it reads the transforms again so queries see moved objects.
#pragma once

#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

class Rigidbody;

class PhysicsSystem final : public EngineSystem {
 public:
  // Registered with the engine on first use.
  static PhysicsSystem& Instance();

  PhysicsWorld& world() { return world_; }

  // Reads the pose and layer of every enabled collider into the world.
  void SyncTransforms();
  bool autoSyncTransforms() const { return autoSync_; }
  // When on, every query reads all transforms first: exact but costly.
  void SetAutoSyncTransforms(bool on) { autoSync_ = on; }
  // Called by the query API before each query.
  void BeforeQuery() {
    if (autoSync_) SyncTransforms();
  }

  void FixedStep(float dt) override;
  void Update(float dt) override;
  void LateUpdate(float dt) override;
  void OnReset() override;

  // Bookkeeping for the components.
  void Register(Collider* collider);
  void Unregister(Collider* collider);
  void Register(Rigidbody* body);
  void Unregister(Rigidbody* body);
  // A body appeared, went or changed kind: colliders look up their body again.
  void BodiesChanged() { bodiesChanged_ = true; }
  // Delivers contact events; the ids must still resolve to colliders.
  void Deliver(const std::vector<ContactEvent>& events);
  // An empty event list for a caller to fill and hand back when done; lists
  // handed back keep their capacity, so a warm caller allocates nothing. A
  // handler may take another while one is out.
  std::vector<ContactEvent> TakeEventList();
  void GiveEventList(std::vector<ContactEvent> list);

  Collider* ColliderOf(ColliderId id) const { return static_cast<Collider*>(world_.userData(id)); }

 private:
  PhysicsSystem() = default;
  void EnsureRegistered();
  // True when `exit`'s pair has an enter still waiting in the step's list.
  bool EnterPending(const ContactEvent& exit) const;
  // Copies the contact listeners told about `self` into `out`.
  static void ListenersOf(Collider* self, std::vector<Collider::Listener>& out);

  PhysicsWorld world_;
  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  std::vector<ContactEvent> events_;
  bool bodiesChanged_ = false;
  bool autoSync_ = false;
  bool registered_ = false;
  const std::vector<ContactEvent>* outer_ = nullptr;  // the step's list while it is delivered
  size_t outerNext_ = 0;                              // its first event not yet started
  // One listener list per nesting depth of Deliver, kept for their capacity.
  std::vector<std::vector<Collider::Listener>> listenerScratch_;
  size_t depth_ = 0;
  std::vector<std::vector<ContactEvent>> spareLists_;
};

}  // namespace engine
