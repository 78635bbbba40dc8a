// Bullet 5308.
#include "attacks/bullets/Bullet5308.h"

#include "platform/core/Transform.h"
#include "weapons/BulletComponentType.h"

// Pins a bullet to a node by copying the node's pose on each update, until deinit drops the
// reference.
void Bullet5308::SetTransform(engine::Transform* node) { _transform = node; }

void Bullet5308::OnUpdate() {
  // Runs first, so the node's pose overrides any movement made by the base step.
  BulletBase::OnUpdate();
  engine::Transform* node = _transform.Get();
  if (node == nullptr) return;
  transform()->SetPosition(node->position());
  transform()->SetRotation(node->rotation());
}

void Bullet5308::OnDeInit() {
  // Back in its pool, it rides on nothing.
  _transform = nullptr;
  BulletBase::OnDeInit();
}

namespace {
const bool kBullet5308Registered = [] {
  RegisterBulletType<Bullet5308>("Bullet5308");
  return true;
}();
}  // namespace
