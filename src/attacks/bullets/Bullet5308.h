// The dash bullet of bosses 5012 and monster 3036: it rides on a node of the
// dashing body, taking the node's position and rotation after each step.
#pragma once

#include "platform/core/Ref.h"
#include "weapons/BulletBase.h"

namespace engine {
class Transform;
}  // namespace engine

class Bullet5308 : public BulletBase {
 public:
  // The node to ride on; none flies the bullet as a plain one.
  void SetTransform(engine::Transform* node);
  engine::Transform* RiddenNode() const { return _transform.Get(); }

 protected:
  void OnUpdate() override;
  void OnDeInit() override;

 private:
  engine::Ref<engine::Transform> _transform;
};
