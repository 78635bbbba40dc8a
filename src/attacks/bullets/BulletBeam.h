// What the beam bullets share: a beam drawn with line renderers opens over
// line_update_time from its start and closes over the same time at the end
// of its life, its first box stretched along it; and the measure of the way
// to the first wall that stops a beam.
#pragma once

#include <cstdint>

#include "framework/clocks/SequencePool.h"
#include "platform/core/MathTypes.h"
#include "weapons/BulletBase.h"

namespace TableTool {
class Weapon_weapon;
}
namespace engine {
class Transform;
}

class BulletBeam : public BulletBase {
 public:
  // One opening or closing step of the lines' widths.
  void UpdateLineWidth();
  float Length() const { return length_; }

  // The outer walls alone for rows that pass inner walls, else stones too.
  static int32_t WallMask(TableTool::Weapon_weapon* row);
  // The distance to the nearest outer wall along `dir`, or to the nearest
  // stone as well when `stones`; `maxLength` when none is that near.
  static float DistanceToWall(engine::Vector3 from, engine::Vector3 dir, float maxLength, int32_t mask, bool stones);
  // Centres the bullet's first box at half `length` ahead and makes it that long.
  static void StretchBox(BulletBase& bullet, float length);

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
