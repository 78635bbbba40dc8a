// Bullets 5354 to 5357 of boss 5024.
#include "attacks/bullets/Bullet5354_5357.h"

#include "ai/AIProperties.h"
#include "entities/EntityBase.h"
#include "platform/core/Transform.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletHelper.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using AIProperties::Comps::AIProperty5024;

// The lob marks its landing point when it gets its target, flies with its colliders on, and on
// touching the ground switches them off and lays bullet 5356. It then lingers for a delay taken
// from the shooter's AI property before destroying itself. The property is accepted only when its
// dynamic type is exactly AIProperty5024.
void Bullet5355::OnInit() {
  BulletBase::OnInit();
  EntityBase* shooter = m_Entity.Get();
  AIProperties::BaseAIProperty* found = shooter != nullptr ? shooter->AIProperty() : nullptr;
  property5024 =
      found != nullptr && typeid(*found) == typeid(AIProperty5024) ? static_cast<AIProperty5024*>(found) : nullptr;
  BoxEnable(true);
}

void Bullet5355::SetTarget(EntityBase* entity, int32_t size) {
  BulletBase::SetTarget(entity, size);
  const engine::Vector3 start = StartPosition;
  // moveY runs along z: from x 1, z 2 with direction (0.6, 0.8) and distance 5 the point is (4, 0,
  // 6).
  v3 = engine::Vector3(start.x + moveX * PosFromStart2Target, 0, start.z + moveY * PosFromStart2Target);
  BulletHelper::CreateTipRedCircle(m_Entity.Get(), v3, 1.75f, 0.8f);
}

void Bullet5355::OnParabolaHitGround() {
  BoxEnable(false);
  StartRoutine(DoDelay());
}

engine::Routine Bullet5355::DoDelay() {
  BulletPools::Bullet().CreateBullet(m_Entity.Get(), 5356, mTransform->position(), 0);
  // Without the property there is no wait, and the bullet ends right after creating 5356.
  if (property5024 != nullptr) co_await engine::WaitForSeconds(property5024->skl2_explosionTime);
  BulletDestroy();
}

namespace {
const bool kBullet5354_5357Registered = [] {
  RegisterBulletType<Bullet5354>("Bullet5354");
  RegisterBulletType<Bullet5355>("Bullet5355");
  RegisterBulletType<GameAI::AIBullets::Bullet5356>("Bullet5356")
      .Field("damageDelay", &GameAI::AIBullets::Bullet5356::damageDelay)
      .Field("damageCloseDelay", &GameAI::AIBullets::Bullet5356::damageCloseDelay);
  RegisterBulletType<GameAI::AIBullets::Bullet5357>("Bullet5357");
  return true;
}();
}  // namespace
