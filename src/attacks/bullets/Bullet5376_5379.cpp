// Bullets 5376 and 5379 of boss 5023.
#include "attacks/bullets/Bullet5376_5379.h"

#include "entities/EntityBase.h"
#include "entities/EntityHero.h"
#include "platform/core/Transform.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletHelper.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace GameAI::AIBullets {

// Two lobs are driven here by the base class's callbacks. The first marks its landing point when
// it gets its target and lays bullet 5377 when it is torn down. The second flies with its
// colliders on, and on landing fires 5381 at a point taken from the hero before it ends itself.
void Bullet5376::OnInit() {
  BulletBase::OnInit();
  EntityBase* shooter = m_Entity.Get();
  AIProperty = shooter != nullptr ? shooter->AIProperty() : nullptr;
}

void Bullet5376::SetTarget(EntityBase* entity, int32_t size) {
  BulletBase::SetTarget(entity, size);
  const engine::Vector3 start = StartPosition;
  v3 = engine::Vector3(start.x + moveX * PosFromStart2Target, 0, start.z + moveY * PosFromStart2Target);
  BulletHelper::CreateTipRedCircle(m_Entity.Get(), v3, 1.75f, 0.8f);
}

void Bullet5376::OnDeInit() {
  BulletBase::OnDeInit();
  BulletPools::Bullet().CreateBullet(m_Entity.Get(), 5377, mTransform->position(), 0);
}

void Bullet5379::OnInit() {
  BulletBase::OnInit();
  EntityBase* shooter = m_Entity.Get();
  property5023 = shooter != nullptr ? shooter->AIProperty() : nullptr;
  BoxEnable(true);
}

void Bullet5379::OnParabolaHitGround() {
  BoxEnable(false);
  EntityBase* shooter = m_Entity.Get();
  // The cast turns a missing target and one that is not an EntityHero both into null, so one test
  // below covers every case without a hero.
  auto* hero = shooter != nullptr ? dynamic_cast<EntityHero*>(shooter->m_HatredTarget()) : nullptr;
  if (hero != nullptr) {
    // The circle and the shot share this one point, so the warning matches where the shot is sent.
    const engine::Vector3 p = hero->GetPassbyPoint(0.2f);
    BulletHelper::CreateTipRedCircle(shooter, p, 2, 0.8f);
    BulletPools::Bullet().CreateBulletAdvance(shooter, hero, 5381, mTransform->position(), p, true, false);
  }
  // Landing alone does not end this lob, so it is destroyed here, hero or not.
  BulletDestroy();
}

namespace {
const bool kBullet5376_5379Registered = [] {
  RegisterBulletType<Bullet5376>("Bullet5376");
  RegisterBulletType<Bullet5379>("Bullet5379");
  return true;
}();
}  // namespace

}  // namespace GameAI::AIBullets
