// The bow's arrow: its creation effect throttled across arrows, the hit and
// end clips named by its class name, the "dilie" shown at the end of its
// flight and the "wave" shown while its colliders are on.
#pragma once

#include <vector>

#include "platform/core/MathTypes.h"
#include "weapons/BulletBase.h"

namespace engine {
class LegacyAnimation;
class TrailRenderer;
}  // namespace engine

class Bullet1001 : public BulletBase {
 public:
  void WaveActive(bool active);
  void PHitWallAnimation();
  static void ResetAllTrailRenderers(const std::vector<engine::TrailRenderer*>& trailRenderers);

  engine::LegacyAnimation* ani = nullptr;
  engine::GameObject* dilie = nullptr;
  engine::Transform* wave = nullptr;
  engine::Vector3 startPos;
  engine::Quaternion startrota;
  std::vector<engine::TrailRenderer*> trailRenderers;
  // The frame of the last creation effect of any arrow.
  static inline float lastCreateFXFrame = -10;

 protected:
  void AwakeInit() override;
  void OnInit() override;
  void OnDeInit() override;
  void CreateBulletEffect() override;
  void OnHitWall() override { PHitWallAnimation(); }
  void OnHitHero(EntityBase*) override { PHitWallAnimation(); }
  void OnOverDistance() override;
  void BoxEnable(bool enable) override;
  void OnThroughTrailShow(bool) override {}

 private:
  void Play(const std::string& clip);
};

// The arrow under the ids of a skill weapon and of two super skills.
class Bullet8004 : public Bullet1001 {};
class Bullet8901 : public Bullet1001 {};
