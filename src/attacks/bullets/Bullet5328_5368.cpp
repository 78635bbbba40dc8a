// Bullets 5328 to 5368 of the later elites.
#include "attacks/bullets/Bullet5328_5368.h"

#include <algorithm>
#include <typeinfo>

#include "ai/AIProperties.h"
#include "attacks/bullets/Bullet1202_1220.h"
#include "attacks/weapons/CatalogueShots.h"
#include "attacks/weapons/ShooterNodes.h"
#include "battle/GameLogic.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "framework/data/SoundManager.h"
#include "framework/driver/Updater.h"
#include "platform/core/Transform.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletHelper.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using AIProperties::Comps::AIProperty3047;
using AIProperties::Comps::AIProperty3052;
using AIProperties::Comps::AIProperty3053;
using engine::Vector3;

namespace {

// The shooter's tuning component of exactly that class, or null.
template <class T>
T* Bullet5328_5368Tuning(EntityBase* shooter) {
  AIProperties::BaseAIProperty* found = AIProperties::FindOn(shooter);
  return found != nullptr && typeid(*found) == typeid(T) ? static_cast<T*>(found) : nullptr;
}

}  // namespace

namespace GameAI::AIBullets {

// ---- 5328, the lob ------------------------------------------------------------------------------

void Bullet5328::SetTarget(EntityBase* entity, int32_t size) {
  BulletBase::SetTarget(entity, size);
  PosFromStart2Target = std::max(PosFromStart2Target, 3.0f);
}

// ---- 5358, the bouncing splitter ----------------------------------------------------------------

void Bullet5358::OnSetBulletAttribute() {
  if (!mBulletTransmit.attribute) return;
  auto& rw = mBulletTransmit.attribute->ReboundWall;
  rw.UpdateCount(10);
  rw.UpdateMin(10);
  rw.UpdateMax(10);
  mReboundWallCount = mReboundWallMaxCount = rw.Value();
}

void Bullet5358::OnInit() {
  BulletBase::OnInit();
  property3047 = Bullet5328_5368Tuning<AIProperty3047>(m_Entity.Get());
  // The shooter and its tuning may be gone by the time the ball ends: the
  // split is read now.
  splitCount = property3047 != nullptr ? property3047->bulletSplitCount : 0;
  isHitHero = false;
  StartRoutine(Despawn());
}

engine::Routine Bullet5358::Despawn() {
  static const AIProperty3047 defaults;
  const AIProperty3047* p = property3047 != nullptr ? property3047 : &defaults;
  co_await engine::WaitForSeconds(GameLogic::Random(p->minDeadTime, p->maxDeadTime));
  BulletDestroy();
}

void Bullet5358::OnHitHero(EntityBase* entity) {
  BulletBase::OnHitHero(entity);
  if (entity != nullptr) isHitHero = true;
}

void Bullet5358::OnDeInit() {
  if (!isHitHero && splitCount > 0) {
    const int32_t n = splitCount;
    for (int32_t i = 0; i < n; ++i)
      BulletPools::Bullet().CreateBullet(m_Entity.Get(), 5359, mTransform->position(),
                                         360.0f / static_cast<float>(n) * static_cast<float>(i));
  }
  BulletBase::OnDeInit();
}

// ---- 5360, the stream shot ----------------------------------------------------------------------

void Bullet5360::OnInit() {
  BulletBase::OnInit();
  // Kept once found, as the pooled object serves its first shooter's kind.
  // Each life reads its own shooter's tuning: a pooled ball may last have
  // flown for a shooter that is gone.
  property3052 = Bullet5328_5368Tuning<AIProperty3052>(m_Entity.Get());
  static const AIProperty3052 defaults;
  bulletDuration = (property3052 != nullptr ? property3052 : &defaults)->bulletDuration;
  StartRoutine(KillSelf());
}

engine::Routine Bullet5360::KillSelf() {
  co_await engine::WaitForSeconds(bulletDuration);
  BulletDestroy();
}

void Bullet5360::OnDeInit() {
  BulletBase::OnDeInit();
  BulletPools::Bullet().CreateBullet(m_Entity.Get(), 5362, mTransform->position(), 0);
}

// ---- 5363, the spinning lob ---------------------------------------------------------------------

void Bullet5363::SetTarget(EntityBase* entity, int32_t size) {
  BulletBase::SetTarget(entity, size);
  PosFromStart2Target = std::max(PosFromStart2Target, 3.0f);
}

void Bullet5363::OnInit() {
  BulletBase::OnInit();
  property3053 = Bullet5328_5368Tuning<AIProperty3053>(m_Entity.Get());
  if (mesh == nullptr) mesh = mTransform->GetChild(0);
  BoxEnable(true);
}

void Bullet5363::OnUpdate() {
  BulletBase::OnUpdate();
  if (mesh != nullptr) mesh->Rotate(Vector3(rotateSpeed * Zek::Util::Updater::delta(), 0, 0));
}

void Bullet5363::OnParabolaHitGround() {
  BoxEnable(false);
  StartRoutine(DoDelay());
}

engine::Routine Bullet5363::DoDelay() {
  Vector3 dir;
  EntityBase* shooter = m_Entity.Get();
  // The shooter's tuning, read again now that the lob has landed.
  property3053 = Bullet5328_5368Tuning<AIProperty3053>(shooter);
  if (property3053 != nullptr && shooter != nullptr) {
    if (EntityBase* target = shooter->m_HatredTarget()) {
      Vector3 d = target->position() - mTransform->position();
      d.y = 0;
      dir = d.Magnitude() > 0 ? d.Normalized() : Vector3{};
    }
    const float heading = CatalogueShots::Heading({}, dir);
    ShooterNodes::TurnToward(shooter, heading);
    BulletHelper::CreateTipRedLine(shooter, mTransform->position(), 5, heading, 1);
    co_await engine::WaitForSeconds(property3053->bulletExistTime);
  }
  shooter = m_Entity.Get();
  EntityBase* target = shooter != nullptr ? shooter->m_HatredTarget() : nullptr;
  const Vector3 at = mTransform->position();
  if (dir.Magnitude() > 0) {
    BulletPools::Bullet().CreateBulletAdvance(shooter, target, 5364, at, at + dir * 5, true);
  } else {
    // No direction to aim along (no tuning, or the target right here): the
    // second shot leaves along the lob's own flight.
    BulletPools::Bullet().CreateBullet(shooter, target, 5364, at, bulletAngle);
  }
  BulletDestroy();
}

// ---- 5365, the delayed blast --------------------------------------------------------------------

void Bullet5365::OnInit() {
  DelayDamageBullet::OnInit();
  StartRoutine(PlayDelayAudio());
}

engine::Routine Bullet5365::PlayDelayAudio() {
  co_await engine::WaitForSeconds(delayTime);
  // A shooter killed in the meantime makes no sound, as one removed.
  EntityBase* shooter = m_Entity.Get();
  if (shooter != nullptr && !shooter->GetIsDead() && SoundManager::Instance != nullptr)
    SoundManager::Instance->PlayBulletCreate(audioId, shooter->position());
}

// ---- 5368, the rebound pair ---------------------------------------------------------------------

void Bullet5368::OnHitWall() { BulletWallBurst::Burst(*this, reboundBulletId, 2); }

namespace {
const bool kBullet5328_5368Registered = [] {
  RegisterBulletType<Bullet5328>("Bullet5328");
  RegisterBulletType<Bullet5358>("Bullet5358");
  RegisterBulletType<Bullet5360>("Bullet5360");
  RegisterBulletType<Bullet5363>("Bullet5363").Field("rotateSpeed", &Bullet5363::rotateSpeed);
  RegisterBulletType<Bullet5365>("Bullet5365")
      .Field("damageDelay", &Bullet5365::damageDelay)
      .Field("damageCloseDelay", &Bullet5365::damageCloseDelay)
      .Field("delayTime", &Bullet5365::delayTime)
      .Field("audioId", &Bullet5365::audioId);
  RegisterBulletType<Bullet5367>("Bullet5367");
  RegisterBulletType<Bullet5368>("Bullet5368").Field("reboundBulletId", &Bullet5368::reboundBulletId);
  return true;
}();
}  // namespace

}  // namespace GameAI::AIBullets
