// Bullets that rebound off more walls than their shooter gives them: the
// bonus is added to the shot's rebound range, and the bullet's own counts
// are read from the result.
#pragma once

#include <cstdint>
#include <limits>

#include "entities/EntityAttributeBase.h"
#include "weapons/BulletTransmit.h"

namespace ReboundBonus {

// Saturates: a holder near the top must not wrap round to a negative count.
inline int32_t Plus(int32_t v, int32_t d) {
  return v > std::numeric_limits<int32_t>::max() - d ? std::numeric_limits<int32_t>::max() : v + d;
}

// Adds d to the count, the least and the most rebounds of the shot, and
// reads the bullet's rebound counts from the result.
inline void Add(BulletTransmit& shot, int32_t d, int32_t& count, int32_t& max) {
  if (!shot.attribute) return;
  EntityAttributeBase::ValueRange& r = shot.attribute->ReboundWall;
  r = EntityAttributeBase::ValueRange(Plus(r.count, d), Plus(r.min, d), Plus(r.max, d));
  count = max = r.Value();
}

}  // namespace ReboundBonus
