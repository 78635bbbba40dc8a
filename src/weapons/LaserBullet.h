// A beam toward the target point as long as the nearest wall allows (up to
// 100), drawn by line renderers between start and end particle nodes; it
// widens at its start and narrows to nothing at the end of its life.
#pragma once

#include <string>
#include <vector>

#include "framework/clocks/SequencePool.h"
#include "weapons/BulletBase.h"

namespace engine {
class LineRenderer;
}

namespace GameFunctional::FunctionalBullets {

class LaserBullet : public BulletBase {
 public:
  static constexpr float kMaxLength = 100;

  void SetTargetPosition(EntityBase* entity, engine::Vector3 targetPosition, engine::Vector3 startPos) override;
  // Measures the beam toward the target point and lays out its nodes,
  // lines and hit box.
  void CheckBulletLength();
  void UpdateLineWidth();
  // The beam's length from the last measure.
  float Length() const { return length_; }

  engine::Transform* mStart = nullptr;
  engine::Transform* mEnd = nullptr;
  std::vector<engine::LineRenderer*> lines;
  int32_t layerMask = 0;
  float startwidth = 1;
  float starttime = 0;
  float line_update_time = 0.2f;
  bool bNearEnd = false;
  Zek::Util::SequencePool mPool;

 protected:
  virtual std::string StartNodeName() const { return "Particles/Start"; }
  virtual std::string EndNodeName() const { return "Particles/End"; }
  virtual std::string LineNodeName() const { return "Particles/Line"; }
  void OnInit() override;
  void OnDeInit() override;
  void OnUpdate() override;
  void OnOverDistance() override;
  void OnDestroy() override;

 private:
  float length_ = kMaxLength;
};

}  // namespace GameFunctional::FunctionalBullets
