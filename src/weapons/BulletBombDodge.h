// The falling bomb of the bomb-dodging challenge: it drops onto its landing
// point ever faster, waits out its fuse there and bursts into four bullets
// 3035 along the world axes while its effect spreads.
#pragma once

#include <optional>

#include "platform/core/MathTypes.h"
#include "weapons/BulletBase.h"

class BulletBombDodge : public BulletBase {
 public:
  static constexpr int32_t kBurstId = 3035;
  static constexpr int32_t kBurstSound = 2301003;

  float DelayTime = 1;
  float BombTime = 0.5f;
  float mDelaytime = 1;
  float mBombTime = 0;
  bool bColliderUpdate = false;
  engine::Transform* effect = nullptr;
  std::optional<engine::Vector3> shadowScaleInit;
  float height = 0;
  engine::Vector3 endpos;
  bool bStartBomb = false;
  float addspeed = 1;

  void SetEndPos(engine::Vector3 p) { endpos = p; }

 protected:
  void AwakeInit() override;
  void OnInit() override;
  void OnUpdate() override;
  void UpdateProcess() override;

 private:
  void Burst();
};
