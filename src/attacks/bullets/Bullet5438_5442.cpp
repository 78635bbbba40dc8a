// Rebounding splitters and the one-more-wall shot of the extra boss attacks.
#include "attacks/bullets/Bullet5438_5442.h"

#include "attacks/bullets/ReboundBonus.h"
#include "entities/EntityAttributeBase.h"
#include "platform/core/Transform.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/BulletTransmit.h"

void Bullet5438::OnSetBulletAttribute() {
  ReboundBonus::Add(mBulletTransmit, 10, mReboundWallCount, mReboundWallMaxCount);
}

void Bullet5438::OnInit() {
  // Set again on each start, because a pooled shot that hit someone last time would otherwise
  // never split.
  isHitHero = false;
  Despawn();
}

void Bullet5438::Despawn() {
  // Running out of time goes through DeInit, so a shot that met nobody still splits.
  action.AddActionWaitDelegate(despawnTime, [this] { DeInit(); });
}

void Bullet5438::OnHitHero(EntityBase* entity) {
  if (entity != nullptr) isHitHero = true;
}

void Bullet5438::Split() {
  const engine::Vector3 p = transform()->position();
  // Ten steps of 36 degrees run from 0 to 324 and close the circle without doubling the first
  // shot.
  for (int32_t i = 0; i < 10; ++i)
    BulletPools::Bullet().CreateBullet(GetEntity(), 5439, p, 36.0f * static_cast<float>(i));
}

void Bullet5438::OnDeInit() {
  // The split must come before the base teardown, since it still needs the transform and the
  // shooter.
  if (!isHitHero) Split();
  BulletBase::OnDeInit();
}

void Bullet5442::OnSetBulletAttribute() {
  ReboundBonus::Add(mBulletTransmit, 1, mReboundWallCount, mReboundWallMaxCount);
}

namespace {
const bool kBullet5438_5442Registered = [] {
  RegisterBulletType<Bullet5438>("Bullet5438");
  RegisterBulletType<Bullet5442>("Bullet5442");
  return true;
}();
}  // namespace
