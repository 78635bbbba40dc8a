// Boss 5021's bursting shot.
#include "attacks/bullets/Bullet5370.h"

#include <typeinfo>

#include "ai/AIProperties.h"
#include "entities/EntityBase.h"
#include "platform/core/Transform.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using AIProperties::Comps::AIProperty5021;

namespace GameAI::AIBullets {

// The shot remembers whether it hit someone and, if it ends without a hit, fires a ring of 5371
// shots from where it stands. OnInit clears the flag, so a hit in an earlier use cannot suppress
// the next burst. The ring's size comes from the shooter's AIProperty5021, and without that
// property there is no burst.
void Bullet5370::OnInit() {
  BulletBase::OnInit();
  EntityBase* shooter = m_Entity.Get();
  AIProperties::BaseAIProperty* found = shooter != nullptr ? shooter->AIProperty() : nullptr;
  property5021 =
      found != nullptr && typeid(*found) == typeid(AIProperty5021) ? static_cast<AIProperty5021*>(found) : nullptr;
  isHitHero = false;
}

void Bullet5370::OnHitHero(EntityBase* entity) {
  BulletBase::OnHitHero(entity);
  if (entity != nullptr) isHitHero = true;
}

void Bullet5370::OnDeInit() {
  if (!isHitHero) Burst();
  BulletBase::OnDeInit();
}

void Bullet5370::Burst() {
  if (property5021 == nullptr) return;
  // A count of 4 gives angles 0, 90, 180 and 270. A count of zero never enters the loop, so the
  // division is not reached.
  const float n = property5021->sk1_splitCount;
  for (int32_t i = 0; static_cast<float>(i) < n; ++i)
    BulletPools::Bullet().CreateBullet(m_Entity.Get(), 5371, mTransform->position(),
                                       360.0f / n * static_cast<float>(i));
}

namespace {
const bool kBullet5370Registered = [] {
  RegisterBulletType<Bullet5370>("Bullet5370");
  return true;
}();
}  // namespace

}  // namespace GameAI::AIBullets
