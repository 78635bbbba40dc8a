// The drones' laser beam: 60 m long, it opens and closes over 0.2 s and hits
// again every 0.2 s. Row 9030023 shoots it from the drone's hand, the drone
// no longer turning while it lasts; row 9030025 sends it round the hero, 2 m
// out, a degree a step.
#pragma once

#include <array>
#include <vector>

#include "framework/clocks/SequencePool.h"
#include "platform/core/Ref.h"
#include "weapons/BulletBase.h"

namespace engine {
class LineRenderer;
}

class Bullet9030025 : public BulletBase {
 public:
  static constexpr int32_t kAroundHeroRow = 9030025;
  static constexpr int32_t kFromHandRow = 9030023;

  engine::Transform* mStart = nullptr;
  engine::Transform* mEnd = nullptr;
  std::vector<engine::LineRenderer*> lines;
  std::array<float, 4> startwidthArray{};
  float line_update_time = 0.2f;
  float attack_inter = 0.2f;
  float roteR = 2;
  float boxLength = 60;
  float roteOffset = 0;
  float starttime = 0;
  float attack_starttime = 0;
  bool bNearEnd = false;
  Zek::Util::SequencePool mPool;
  engine::Ref<engine::GameObject> mCreateEffect;

  void CheckBulletLength();
  void UpdateLineWidth();
  void updateLineRotation();

 protected:
  void AwakeInit() override;
  void OnInit() override;
  void OnUpdate() override;
  void OnBulletTrack() override {}
  void OnSetBulletAttribute() override {}
  void OnOverDistance() override;
  void OnDeInit() override;

 private:
  bool AroundHero() const { return BulletID == kAroundHeroRow; }
  void SetWidths(float factor);
};
