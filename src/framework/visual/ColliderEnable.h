// Switches the object's box, sphere and capsule colliders after a delay of
// battle time: with bDelayEnable they go on after DelayTime (off until
// then), without it they go off after it.
#pragma once

#include "platform/core/Component.h"

namespace engine {
class BoxCollider;
class SphereCollider;
class CapsuleCollider;
}  // namespace engine

class ColliderEnable : public engine::Component {
 public:
  float DelayTime = 0;
  bool bDelayEnable = false;
  float mTime = 0;
  float starttime = 0;
  bool bExcute = false;
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void SetAll(bool on);
  engine::BoxCollider* mBox = nullptr;
  engine::SphereCollider* mSphere = nullptr;
  engine::CapsuleCollider* mCapsule = nullptr;
};
