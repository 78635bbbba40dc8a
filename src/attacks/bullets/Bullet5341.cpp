// Bullet 5341.
#include "attacks/bullets/Bullet5341.h"

#include <limits>

#include "entities/EntityAttributeBase.h"
#include "weapons/BulletComponentType.h"

namespace {
// Raises a bullet's wall-rebound range by count, using a 64-bit sum clamped to the int32 limits so
// that large values cannot wrap around.
int32_t Plus5341(int32_t v, int32_t d) {
  const int64_t s = static_cast<int64_t>(v) + d;
  if (s > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (s < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(s);
}
}  // namespace

void Bullet5341::OnSetBulletAttribute() {
  if (!mBulletTransmit.attribute) return;
  EntityAttributeBase::ValueRange& r = mBulletTransmit.attribute->ReboundWall;
  // All three parts rise together: a range of count 1, min 0, max 2 becomes 4, 3, 5 with the
  // default count of 3.
  r = EntityAttributeBase::ValueRange(Plus5341(r.count, count), Plus5341(r.min, count), Plus5341(r.max, count));
  mReboundWallCount = r.Value();
  mReboundWallMaxCount = r.Value();
}

namespace {
const bool kBullet5341Registered = [] {
  RegisterBulletType<Bullet5341>("Bullet5341").Field("count", &Bullet5341::count);
  return true;
}();
}  // namespace
