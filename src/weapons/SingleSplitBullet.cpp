// The ring split of a bullet that ended without a hit.
#include "weapons/SingleSplitBullet.h"

#include "platform/core/Transform.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace GameFunctional::FunctionalBullets {

void SingleSplitBullet::OnInit() { isHitHero = false; }

void SingleSplitBullet::OnHitHero(EntityBase* entity) {
  BulletBase::OnHitHero(entity);
  if (entity != nullptr) isHitHero = true;
}

void SingleSplitBullet::OnDeInit() {
  // Only an end of flight splits: that return comes through DeInit, which
  // has already closed the life. A forced return (every bullet taken back
  // at a room change or at the end of the run) finds the life still open
  // and makes nothing in the next room or during the tear-down.
  const bool flightEnded = !bInit;
  if (flightEnded && !isHitHero && bulletSplitCount > 0 && mTransform != nullptr) {
    const engine::Vector3 at = mTransform->position();
    const float step = 360.0f / static_cast<float>(bulletSplitCount);
    for (int32_t i = 0; i < bulletSplitCount; ++i)
      BulletPools::Bullet().CreateBullet(m_Entity.Get(), bulletSplitID, at, step * static_cast<float>(i));
  }
  BulletBase::OnDeInit();
}

namespace {
const bool kSingleSplitBulletRegistered = [] {
  RegisterBulletType<SingleSplitBullet>("SingleSplitBullet")
      .Field("bulletSplitID", &SingleSplitBullet::bulletSplitID)
      .Field("bulletSplitCount", &SingleSplitBullet::bulletSplitCount);
  return true;
}();
}  // namespace

}  // namespace GameFunctional::FunctionalBullets
