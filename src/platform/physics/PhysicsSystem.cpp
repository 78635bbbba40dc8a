#include "platform/physics/PhysicsSystem.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
namespace {

// The objects told about a collider's contacts: its own, and its body's when
// the body sits on another object (a parent).
void Receivers(Collider* c, GameObject* out[2]) {
  out[0] = c->gameObject();
  out[1] = nullptr;
  if (Rigidbody* body = c->attachedRigidbody()) {
    if (body->gameObject() != out[0]) out[1] = body->gameObject();
  }
}

Collision MakeCollision(Collider* self, Collider* other, const ContactEvent& e, bool selfIsA) {
  Collision c;
  c.collider = other;
  c.rigidbody = other->attachedRigidbody();
  c.point = e.point;
  // The event's normal runs from a toward b; each side gets it from the other toward itself.
  c.normal = selfIsA ? -e.normal : e.normal;
  Vector3 mine;
  if (const Rigidbody* body = self->attachedRigidbody()) mine = body->velocity();
  Vector3 theirs;
  if (const Rigidbody* body = c.rigidbody) theirs = body->velocity();
  c.relativeVelocity = mine - theirs;
  return c;
}

}  // namespace

PhysicsSystem& PhysicsSystem::Instance() {
  static PhysicsSystem* system = new PhysicsSystem();  // lives for the whole run, like the engine
  system->EnsureRegistered();
  return *system;
}

void PhysicsSystem::EnsureRegistered() {
  if (registered_) return;
  registered_ = true;
  Engine::Instance().AddSystem(this, SystemSlot::Physics);
}

void PhysicsSystem::Register(Collider* collider) {
  collider->registryIndex_ = static_cast<int>(colliders_.size());
  colliders_.push_back(collider);
}

void PhysicsSystem::Unregister(Collider* collider) {
  int i = collider->registryIndex_;
  if (i < 0 || i >= static_cast<int>(colliders_.size()) || colliders_[i] != collider) return;
  colliders_[i] = colliders_.back();
  colliders_[i]->registryIndex_ = i;
  colliders_.pop_back();
  collider->registryIndex_ = -1;
}

void PhysicsSystem::Register(Rigidbody* body) {
  body->registryIndex_ = static_cast<int>(bodies_.size());
  bodies_.push_back(body);
  bodiesChanged_ = true;
}

void PhysicsSystem::Unregister(Rigidbody* body) {
  int i = body->registryIndex_;
  if (i < 0 || i >= static_cast<int>(bodies_.size()) || bodies_[i] != body) return;
  // Keep the order: bodies are integrated in registration order.
  bodies_.erase(bodies_.begin() + i);
  for (size_t k = i; k < bodies_.size(); ++k) bodies_[k]->registryIndex_ = static_cast<int>(k);
  body->registryIndex_ = -1;
  bodiesChanged_ = true;
}

void PhysicsSystem::SyncTransforms() {
  bool refresh = bodiesChanged_;
  bodiesChanged_ = false;
  for (Collider* c : colliders_) c->Sync(refresh);
}

void PhysicsSystem::FixedStep(float dt) {
  // Moving a body only writes its transform; no component hook runs here,
  // so the list cannot change while it is walked.
  for (Rigidbody* body : bodies_) {
    if (body->isActiveAndEnabled()) body->Integrate(dt);
  }
  SyncTransforms();
  events_.clear();
  world_.Step(events_);
  // Delivered from a copy: handlers may disable colliders, whose exits are
  // delivered at once through a nested Deliver.
  std::vector<ContactEvent> events;
  events.swap(events_);
  Deliver(events);
  if (events_.empty()) events_.swap(events);  // keep the capacity
}

void PhysicsSystem::Update(float) { SyncTransforms(); }
void PhysicsSystem::LateUpdate(float) { SyncTransforms(); }

void PhysicsSystem::OnReset() {
  // Every object is gone; start the world afresh but keep the layer table,
  // which is a project setting.
  world_.Clear();
  colliders_.clear();
  bodies_.clear();
  autoSync_ = false;
  bodiesChanged_ = false;
}

bool PhysicsSystem::EnterPending(const ContactEvent& exit) const {
  if (outer_ == nullptr) return false;
  for (size_t i = outerNext_; i < outer_->size(); ++i) {
    const ContactEvent& e = (*outer_)[i];
    bool enter = e.kind == ContactKind::TriggerEnter || e.kind == ContactKind::CollisionEnter;
    if (enter && e.a == exit.a && e.b == exit.b) return true;
  }
  return false;
}

void PhysicsSystem::ListenersOf(Collider* self, std::vector<Collider::Listener>& out) {
  Collider::ListenerCache& cache = self->listenerCache_;
  GameObject* objects[2];
  Receivers(self, objects);
  bool fresh = cache.built;
  for (int i = 0; i < 2; ++i) {
    std::uint64_t version = objects[i] ? objects[i]->componentsVersion() : 0;
    fresh = fresh && cache.objects[i] == objects[i] && cache.versions[i] == version;
  }
  if (!fresh) {
    cache.listeners.clear();
    for (int i = 0; i < 2; ++i) {
      cache.objects[i] = objects[i];
      cache.versions[i] = objects[i] ? objects[i]->componentsVersion() : 0;
      if (objects[i] == nullptr) continue;
      for (size_t k = 0; k < objects[i]->componentCount(); ++k) {
        Component* c = objects[i]->GetComponentAt(k);
        if (auto* hooks = c != nullptr ? dynamic_cast<ContactListener*>(c) : nullptr) {
          cache.listeners.push_back({Ref<Component>(c), hooks});
        }
      }
    }
    cache.built = true;
  }
  // Components destroyed since are skipped by their handles when called.
  out.assign(cache.listeners.begin(), cache.listeners.end());
}

std::vector<ContactEvent> PhysicsSystem::TakeEventList() {
  if (spareLists_.empty()) return {};
  std::vector<ContactEvent> list = std::move(spareLists_.back());
  spareLists_.pop_back();
  return list;
}

void PhysicsSystem::GiveEventList(std::vector<ContactEvent> list) {
  list.clear();
  spareLists_.push_back(std::move(list));
}

void PhysicsSystem::Deliver(const std::vector<ContactEvent>& events) {
  // The step's own list is the outer one; lists delivered from inside its
  // handlers (exits of colliders disabled there) are nested.
  bool outer = outer_ == nullptr;
  if (outer) outer_ = &events;
  if (listenerScratch_.size() <= depth_) listenerScratch_.resize(depth_ + 1);
  std::vector<Collider::Listener> listeners = std::move(listenerScratch_[depth_]);
  ++depth_;
  for (size_t index = 0; index < events.size(); ++index) {
    const ContactEvent& e = events[index];
    if (outer) outerNext_ = index + 1;
    bool exit = e.kind == ContactKind::TriggerExit || e.kind == ContactKind::CollisionExit;
    // A pair whose enter has not been heard yet ends unheard: its enter is
    // dropped below, as one side is gone or disabled.
    if (!outer && exit && EnterPending(e)) continue;
    // An earlier handler may have destroyed or disabled one side; its exits
    // were delivered then, so later news about the pair is dropped.
    if (!world_.IsAlive(e.a) || !world_.IsAlive(e.b)) continue;
    if (!exit && (!world_.enabled(e.a) || !world_.enabled(e.b))) continue;
    Ref<Collider> a = ColliderOf(e.a);
    Ref<Collider> b = ColliderOf(e.b);
    for (int side = 0; side < 2; ++side) {
      Collider* self = side == 0 ? a.Get() : b.Get();
      Collider* other = side == 0 ? b.Get() : a.Get();
      if (self == nullptr || other == nullptr) break;
      if (!exit && (!world_.enabled(e.a) || !world_.enabled(e.b))) break;
      ListenersOf(self, listeners);
      Collision collision;
      if (e.kind == ContactKind::CollisionEnter || e.kind == ContactKind::CollisionExit) {
        collision = MakeCollision(self, other, e, side == 0);
      }
      for (const Collider::Listener& entry : listeners) {
        Component* c = entry.component.Get();
        // Re-checked before each call: an earlier handler may have changed either.
        if (c == nullptr || !c->isActiveAndEnabled() || a.Get() == nullptr || b.Get() == nullptr) continue;
        if (!exit && (!world_.enabled(e.a) || !world_.enabled(e.b))) break;
        ContactListener* listener = entry.hooks;
        Engine::Instance().Guarded("contact handler", [&] {
          switch (e.kind) {
            case ContactKind::TriggerEnter:
              listener->OnTriggerEnter(other);
              break;
            case ContactKind::TriggerStay:
              listener->OnTriggerStay(other);
              break;
            case ContactKind::TriggerExit:
              listener->OnTriggerExit(other);
              break;
            case ContactKind::CollisionEnter:
              listener->OnCollisionEnter(collision);
              break;
            case ContactKind::CollisionExit:
              listener->OnCollisionExit(collision);
              break;
          }
        });
      }
    }
  }
  --depth_;
  listeners.clear();
  listenerScratch_[depth_] = std::move(listeners);
  if (outer) outer_ = nullptr;
}

}  // namespace engine
