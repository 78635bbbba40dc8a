// The fixed rebound count written into the bullet's snapshot.
#include "weapons/ReboundBullet.h"

#include "entities/EntityAttributeBase.h"
#include "weapons/BulletComponentType.h"

namespace GameFunctional::FunctionalBullets {

// Replaces the rebound range in the bullet's attribute snapshot with one fixed number and fills
// both wall counters from it; a bullet without a snapshot keeps its counters.
void ReboundBullet::OnSetBulletAttribute() {
  if (!mBulletTransmit.attribute) return;
  EntityAttributeBase::ValueRange& r = mBulletTransmit.attribute->ReboundWall;
  r = EntityAttributeBase::ValueRange(reboundCount, reboundCount, reboundCount);
  mReboundWallCount = r.Value();
  mReboundWallMaxCount = r.Value();
}

namespace {
// The constant exists for its initializer, which registers the type during static initialization.
const bool kReboundBulletRegistered = [] {
  RegisterBulletType<ReboundBullet>("ReboundBullet").Field("reboundCount", &ReboundBullet::reboundCount);
  return true;
}();
}  // namespace

}  // namespace GameFunctional::FunctionalBullets
