// Boss 5026's lobbed shot.
#include "attacks/bullets/Bullet5412.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace GameAI::AIBullets {

// The clamp follows the base call so that nothing the base does to the distance can undercut it:
// 1.2 becomes 3, while 7 stays 7.
void Bullet5412::SetTarget(EntityBase* entity, int32_t size) {
  BulletBase::SetTarget(entity, size);
  PosFromStart2Target = std::max(PosFromStart2Target, 3.0f);
}

void Bullet5412::OnDeInit() {
  // The spawn runs first because it reads the shooter and position, which the base teardown may
  // release.
  BulletPools::Bullet().CreateBullet(m_Entity.Get(), 5413, mTransform->position(), 0);
  BulletBase::OnDeInit();
}

namespace {
const bool kBullet5412Registered = [] {
  RegisterBulletType<Bullet5412>("Bullet5412");
  return true;
}();
}  // namespace

}  // namespace GameAI::AIBullets
