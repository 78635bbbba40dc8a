#include "platform/physics/Collider.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

Collider::Collider(ShapeKind kind) { shape_.kind = kind; }

Collider::~Collider() {
  // Normally gone at OnDestroy; a collider dropped without its hooks (never
  // awoken objects never registered) must not leave a dangling entry.
  if (id_.valid()) {
    PhysicsSystem& physics = PhysicsSystem::Instance();
    physics.Unregister(this);
    physics.world().DestroyCollider(id_);
  }
}

ColliderPose Collider::CurrentPose() const {
  Transform* t = transform();
  return {t->position(), t->rotation(), t->lossyScale()};
}

void Collider::RefreshBody() {
  body_ = GetComponentInParent<Rigidbody>();
  ColliderMotion motion = ColliderMotion::Static;
  if (Rigidbody* body = body_.Get()) motion = body->isKinematic() ? ColliderMotion::Kinematic : ColliderMotion::Dynamic;
  PhysicsSystem::Instance().world().SetMotion(id_, motion);
}

void Collider::Sync(bool refreshBody) {
  if (!id_.valid() || !isActiveAndEnabled()) return;
  const int layer = gameObject()->layer();
  // Most colliders stand still between syncs (three a frame).
  if (!refreshBody && layer == syncedLayer_ && !transform()->ChangedSince(syncedStamp_)) return;
  PhysicsWorld& world = PhysicsSystem::Instance().world();
  if (refreshBody) RefreshBody();
  world.SetPose(id_, CurrentPose());
  world.SetLayer(id_, layer);
  syncedStamp_ = Transform::StampNow();
  syncedLayer_ = layer;
}

void Collider::Awake() {
  PhysicsSystem& physics = PhysicsSystem::Instance();
  // Starts disabled; OnEnable, which follows at once when enabled, adds it to
  // queries and contacts.
  id_ = physics.world().CreateCollider(shape_, CurrentPose(), gameObject()->layer(), trigger_, ColliderMotion::Static,
                                       this);
  physics.world().SetEnabled(id_, false);
  physics.Register(this);
  RefreshBody();
}

void Collider::OnEnable() {
  if (!id_.valid()) return;
  PhysicsWorld& world = PhysicsSystem::Instance().world();
  RefreshBody();
  world.SetPose(id_, CurrentPose());
  world.SetLayer(id_, gameObject()->layer());
  world.SetEnabled(id_, true);
}

void Collider::OnDisable() {
  if (!id_.valid()) return;
  PhysicsSystem& physics = PhysicsSystem::Instance();
  std::vector<ContactEvent> ended = physics.TakeEventList();
  physics.world().SetEnabled(id_, false, &ended);
  // Both sides are still alive here, so the exits go out now.
  physics.Deliver(ended);
  physics.GiveEventList(std::move(ended));
}

void Collider::OnDestroy() {
  if (!id_.valid()) return;
  PhysicsSystem& physics = PhysicsSystem::Instance();
  std::vector<ContactEvent> ended;
  physics.world().DestroyCollider(id_, &ended);
  physics.Unregister(this);
  id_ = {};
  (void)ended;  // OnDisable, which runs first, already ended every contact
}

void Collider::SetTrigger(bool trigger) {
  trigger_ = trigger;
  if (id_.valid()) PhysicsSystem::Instance().world().SetTrigger(id_, trigger);
}

void Collider::ShapeChanged() {
  if (id_.valid()) PhysicsSystem::Instance().world().SetShape(id_, shape_);
}

Bounds Collider::bounds() const {
  if (!id_.valid() || !isActiveAndEnabled()) return {transform()->position(), {}};
  PhysicsWorld& world = PhysicsSystem::Instance().world();
  world.SetPose(id_, CurrentPose());
  return world.bounds(id_);
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
  if (!id_.valid() || !isActiveAndEnabled()) return point;
  PhysicsWorld& world = PhysicsSystem::Instance().world();
  world.SetPose(id_, CurrentPose());
  Vector3 closest;
  world.ClosestPoint(id_, point, closest);
  return closest;
}

}  // namespace engine
