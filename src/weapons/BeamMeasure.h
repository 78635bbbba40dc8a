// The measures the beam bullets share: which walls stop a beam, the way
// to the first of them, and the hit box stretched along the beam.
#pragma once

#include <cstdint>

#include "platform/core/MathTypes.h"

namespace TableTool {
class Weapon_weapon;
}
class BulletBase;

class BeamMeasure {
 public:
  // The outer walls alone for rows that pass inner walls, else stones too.
  static int32_t WallMask(TableTool::Weapon_weapon* row);
  // The distance to the nearest outer wall along `dir`, or to the nearest
  // stone as well when `stones`; `maxLength` when none is that near.
  static float DistanceToWall(engine::Vector3 from, engine::Vector3 dir, float maxLength, int32_t mask, bool stones);
  // Centres the bullet's first box at half `length` ahead and makes it that long.
  static void StretchBox(BulletBase& bullet, float length);
};
