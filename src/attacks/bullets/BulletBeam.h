// What the beam bullets share: a beam drawn with line renderers opens over
// line_update_time from its start and closes over the same time at the end
// of its life (its measures are BeamMeasure's).
#pragma once

#include <cstdint>

#include "framework/clocks/SequencePool.h"
#include "weapons/BulletBase.h"

namespace engine {
class Transform;
}

class BulletBeam : public BulletBase {
 public:
  // One opening or closing step of the lines' widths.
  void UpdateLineWidth();
  float Length() const { return length_; }

  engine::Transform* mStart = nullptr;
  engine::Transform* mEnd = nullptr;
  int32_t layerMask = 0;
  float starttime = 0;
  float line_update_time = 0.2f;
  bool bNearEnd = false;
  Zek::Util::SequencePool mPool;

 protected:
  // Opens the lines from now on and closes them line_update_time before the
  // row's life ends.
  void StartOpening();
  // Every line at its drawn width times `share`.
  virtual void SetLineWidths(float share) = 0;
  void OnUpdate() override;
  void OnOverDistance() override;
  void OnDeInit() override;

  float length_ = 0;
};
