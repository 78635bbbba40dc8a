/*
 * Moves an object's transform by a stored velocity and tells PhysicsSystem when the body appears,
 * goes, or changes its enabled or kinematic state. Awake registers the body and OnDestroy
 * unregisters it, with the destructor as a second path.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/res/ComponentTypes.h"

namespace engine {

Rigidbody::~Rigidbody() {
  // The index starts at -1, so destroying a body that was never registered does not touch the
  // system.
  if (registryIndex_ >= 0) PhysicsSystem::Instance().Unregister(this);
}

void Rigidbody::SetVelocity(Vector3 velocity) {
  if (!velocity.IsFinite()) {
    Log::Warning("Physics: non-finite body velocity; set to zero");
    velocity = {};
  }
  velocity_ = velocity;
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (kinematic_ == kinematic) return;
  // Stored before the notice, so code run by BodiesChanged reads the new value.
  kinematic_ = kinematic;
  PhysicsSystem::Instance().BodiesChanged();
}

void Rigidbody::MovePosition(Vector3 position) { transform()->SetPosition(position); }

void Rigidbody::Awake() { PhysicsSystem::Instance().Register(this); }
void Rigidbody::OnEnable() { PhysicsSystem::Instance().BodiesChanged(); }
void Rigidbody::OnDisable() { PhysicsSystem::Instance().BodiesChanged(); }
void Rigidbody::OnDestroy() { PhysicsSystem::Instance().Unregister(this); }

void Rigidbody::Integrate(float dt) {
  if (kinematic_) return;
  Vector3 step = velocity_ * dt;
  // Freezing drops the step, not the velocity, so motion resumes when the constraint is lifted.
  // Velocity (2,0,1) over 0.5 s with x frozen moves (0,0,0.5).
  if (HasConstraint(constraints_, RigidbodyConstraints::FreezePositionX)) step.x = 0;
  if (HasConstraint(constraints_, RigidbodyConstraints::FreezePositionY)) step.y = 0;
  if (HasConstraint(constraints_, RigidbodyConstraints::FreezePositionZ)) step.z = 0;
  if (step == Vector3{}) return;
  Transform* t = transform();
  t->SetPosition(t->position() + step);
}

namespace {
const bool kRigidbodyRegistered = [] {
  ComponentTypes::Register<Rigidbody>("Rigidbody")
      .Field("velocity", &Rigidbody::velocity, &Rigidbody::SetVelocity)
      .Field("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetKinematic)
      .Field("constraints", &Rigidbody::constraints, &Rigidbody::SetConstraints);
  return true;
}();
}  // namespace

}  // namespace engine
