// The link line between a bullet and the previous bullet of the same
// shooter: redrawn every frame while both fly within 1000 units of each
// other, then returned to the effect pool once.
#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
class Transform;
}  // namespace engine
class BulletBase;

class BulletLineCtrl : public engine::Component {
 public:
  static constexpr float kMaxApart = 1000;

  void Awake() override;
  void Update() override;
  void Init(BulletBase* bullet, BulletBase* lastbullet);
  void Cache();
  void UpdateEffect();

  engine::Transform* mBulletLineStart = nullptr;
  engine::Transform* mBulletLineEnd = nullptr;
  engine::ParticleSystem* mStartP = nullptr;
  engine::ParticleSystem* mEndP = nullptr;
  engine::LineRenderer* mBulletLining = nullptr;
  engine::Ref<BulletBase> mBullet;
  engine::Ref<BulletBase> mLastBullet;
  bool bStart = false;
  bool bOverDistance = false;
  std::function<void()> mOverDistanceEvent;

 private:
  float offset_ = 0;
};
