// The following bullet's ride on its node.
#include "weapons/FollowingBullet.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "weapons/BulletComponentType.h"

namespace GameFunctional::FunctionalBullets {

// Keeps a bullet on a scene node by copying the node's world pose after the base update. The raw
// node pointer is paired with a reference to its object, and Followed yields null once that object
// is gone. Disabling the bullet drops the node.
void FollowingBullet::SetTransform(engine::Transform* trans) {
  node_ = trans;
  nodeObject_ = trans != nullptr ? engine::Ref<engine::GameObject>(trans->gameObject()) : nullptr;
}

void FollowingBullet::FollowIfFollowing(BulletBase* bullet, engine::Transform* trans) {
  if (auto* following = dynamic_cast<FollowingBullet*>(bullet)) following->SetTransform(trans);
}

engine::Transform* FollowingBullet::Followed() const { return nodeObject_.Get() != nullptr ? node_ : nullptr; }

void FollowingBullet::OnUpdate() {
  BulletBase::OnUpdate();
  engine::Transform* node = Followed();
  // bInit is tested after the base update, because that update may have ended the bullet.
  if (node == nullptr || mTransform == nullptr || !bInit) return;
  mTransform->SetPosition(node->position());
  mTransform->SetRotation(node->rotation());
}

void FollowingBullet::OnDisable() {
  BulletBase::OnDisable();
  SetTransform(nullptr);
}

namespace {
const bool kFollowingBulletRegistered = [] {
  RegisterBulletType<FollowingBullet>("FollowingBullet");
  return true;
}();
}  // namespace

}  // namespace GameFunctional::FunctionalBullets
