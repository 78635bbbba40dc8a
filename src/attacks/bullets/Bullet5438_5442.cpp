// Rebounding splitters and the one-more-wall shot of the extra boss attacks.
#include "attacks/bullets/Bullet5438_5442.h"

#include <limits>

#include "entities/EntityAttributeBase.h"
#include "platform/core/Transform.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/BulletTransmit.h"

namespace {
int32_t Plus(int32_t v, int32_t d) {
  // Saturates: a holder near the top must not wrap round to a negative count.
  return v > std::numeric_limits<int32_t>::max() - d ? std::numeric_limits<int32_t>::max() : v + d;
}

// Adds d to the count, the least and the most rebounds of the shot, and
// reads the bullet's rebound counts from the result.
void MoreRebounds(BulletTransmit& shot, int32_t d, int32_t& count, int32_t& max) {
  if (!shot.attribute) return;
  EntityAttributeBase::ValueRange& r = shot.attribute->ReboundWall;
  r = EntityAttributeBase::ValueRange(Plus(r.count, d), Plus(r.min, d), Plus(r.max, d));
  count = max = r.Value();
}
}  // namespace

void Bullet5438::OnSetBulletAttribute() { MoreRebounds(mBulletTransmit, 10, mReboundWallCount, mReboundWallMaxCount); }

void Bullet5438::OnInit() {
  isHitHero = false;
  Despawn();
}

void Bullet5438::Despawn() {
  action.AddActionWaitDelegate(despawnTime, [this] { DeInit(); });
}

void Bullet5438::OnHitHero(EntityBase* entity) {
  if (entity != nullptr) isHitHero = true;
}

void Bullet5438::Split() {
  const engine::Vector3 p = transform()->position();
  for (int32_t i = 0; i < 10; ++i)
    BulletPools::Bullet().CreateBullet(GetEntity(), 5439, p, 36.0f * static_cast<float>(i));
}

void Bullet5438::OnDeInit() {
  if (!isHitHero) Split();
  BulletBase::OnDeInit();
}

void Bullet5442::OnSetBulletAttribute() { MoreRebounds(mBulletTransmit, 1, mReboundWallCount, mReboundWallMaxCount); }

namespace {
const bool kBullet5438_5442Registered = [] {
  RegisterBulletType<Bullet5438>("Bullet5438");
  RegisterBulletType<Bullet5442>("Bullet5442");
  return true;
}();
}  // namespace
