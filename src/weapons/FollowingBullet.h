// A bullet glued to a node: after its row's flight it takes the node's
// world position and rotation every step, until its object is deactivated.
#pragma once

#include "platform/core/Ref.h"
#include "weapons/BulletBase.h"

namespace GameFunctional::FunctionalBullets {

class FollowingBullet : public BulletBase {
 public:
  // Sets the node to follow.
  void SetTransform(engine::Transform* trans);
  engine::Transform* Followed() const;
  // Makes `bullet` follow `trans` when it is a following bullet.
  static void FollowIfFollowing(BulletBase* bullet, engine::Transform* trans);

 protected:
  void OnUpdate() override;
  void OnDisable() override;

 private:
  engine::Transform* node_ = nullptr;
  // The node's object, so that a destroyed node is never read.
  engine::Ref<engine::GameObject> nodeObject_;
};

}  // namespace GameFunctional::FunctionalBullets
