// The hero's skill projectiles.
#include "attacks/bullets/Bullet1160_1172.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/DamageTrackerMgr.h"
#include "battle/GameLogic.h"
#include "entities/EElementType.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "framework/data/SoundManager.h"
#include "framework/driver/Updater.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using engine::Vector3;
using Zek::Util::Updater;

namespace {

// Adds skill effects through the BulletBase hooks. MakeDamaged turns a contact into a fire patch,
// a poison burst or a buff, scaled by the shooter's attack and, for the grenades, a tag bonus.
// OnInit and OnUpdate run timers that open colliders or end the bullet. Flags make each timed
// event happen once per life, and OnInit resets them because the objects are reused.
float Tag(EntityBase* e, const char* name) {
  return e != nullptr && e->m_EntityData ? e->m_EntityData->GetTagPercent(name) : 0.0f;
}

}  // namespace

void Bullet1160::OnSetArgs() {
  if (!mArgs.empty()) hitratio = mArgs[0];
}

void Bullet1160::MakeDamaged(EntityBase* target) {
  if (target == nullptr) return;
  EntityBase* shooter = m_Entity.Get();
  // The patch is requested even when the shooter is gone; only its attack needs the shooter's
  // data.
  BulletBase* patch = BulletPools::Bullet().CreateBullet(shooter, 1161, mTransform->position(), 0);
  if (patch != nullptr && shooter != nullptr && shooter->m_EntityData) {
    const float attack = static_cast<float>(shooter->m_EntityData->GetAttackBase());
    // Ratio and tag add up before the attack multiplies them, and fractions round up: 1.5 plus
    // 0.25 at attack 101 is 176.75, set as 177.
    patch->mBulletTransmit.SetAttack(
        static_cast<int64_t>(std::ceil((hitratio + Tag(shooter, "GrenadeFireDamage")) * attack)));
  }
  // The hit has usually ended the grenade already.
  if (bInit) BulletDestroy();
}

void Bullet1161::OnInit() {
  BulletBase::OnInit();
  startTime = Updater::AliveTime();
  needRun = true;
}

void Bullet1161::OnUpdate() {
  // No base step is run, so the patch is only timed here; needRun keeps this to a single
  // overDistance call per init.
  if (needRun && Updater::AliveTime() - startTime > runTime) {
    needRun = false;
    overDistance();
  }
}

void Bullet1161::OnDisable() {
  BulletBase::OnDisable();
  if (mTransform != nullptr) mTransform->SetLocalScale(Vector3(1, 1, 1));
}

void Bullet1164::OnInit() {
  BulletBase::OnInit();
  xScale = Tag(m_Entity.Get(), "LaserShootWidthBoost");
  mBoxCollider = !boxList.empty() ? boxList.front() : nullptr;
  if (mBoxCollider == nullptr) return;
  const Vector3 s = mBoxCollider->size();
  // The width is set outright, not multiplied, so repeated inits do not add up: a tag of 0.5 gives
  // 1.5, no tag gives 1.
  mBoxCollider->SetSize(Vector3(xScale + 1, s.y, s.z));
  if (mBulletModel != nullptr) mBulletModel->SetLocalScale(Vector3(xScale + 1, 1, 1));
}

void Bullet1165::OnInit() {
  BulletBase::OnInit();
  BoxEnable(false);
  attack_starttime = 0;
  GameLogic::PlayEffect(6310001, mTransform->position());
  if (collider == nullptr) collider = gameObject()->GetComponent<engine::CapsuleCollider>();
  if (collider != nullptr) collider->SetRadius(1.5f);
  isDoneAttack = false;
}

void Bullet1165::OnUpdate() {
  BulletBase::OnUpdate();
  // The base step may have ended the bullet, and an ended one must not open its colliders.
  if (!bInit) return;
  attack_starttime += Updater::delta();
  if (attack_starttime >= attack_delay && !isDoneAttack) {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayBattleSpecial(5000021, mTransform->position());
    // Without this latch the sound would play again on each step after the delay.
    isDoneAttack = true;
    BoxEnable(true);
  }
}

void Bullet1167::OnInit() {
  BulletBase::OnInit();
  BoxEnable(false);
  attack_starttime = 0;
  IsDoneDestory = isDoneAttack = isBorn = false;
  if (collider == nullptr) collider = gameObject()->GetComponent<engine::CapsuleCollider>();
}

void Bullet1167::OnUpdate() {
  BulletBase::OnUpdate();
  if (!bInit) return;
  attack_starttime += Updater::delta();
  if (attack_starttime >= attack_delay && !isBorn) {
    isBorn = true;
    BoxEnable(true);
  }
  if (isDoneAttack && !IsDoneDestory) {
    dead_starttime += Updater::delta();
    if (dead_starttime >= dead_delay) overDistance();
  }
}

void Bullet1167::OnHitHero(EntityBase* /*entity*/) {
  if (IsDoneDestory || isDoneAttack) return;
  // The countdown starts at the first contact; later ones return above, so they cannot prolong it.
  dead_starttime = 0;
  isDoneAttack = true;
}

void Bullet1170::MakeDamaged(EntityBase* target) {
  if (target == nullptr) return;
  EntityBase* shooter = m_Entity.Get();
  EntityManager* entities = EntityManager::Current();
  if (shooter != nullptr && shooter->m_EntityData && entities != nullptr) {
    // The query's list is shared: copy it before any hit changes it.
    const std::vector<EntityBase*> near = entities->GetRoundPosEntities(mTransform->position(), 2.5f, false);
    // The burst scales AttackValue, whereas the fire grenade and the buff shot use GetAttackBase.
    const float attack = static_cast<float>(shooter->m_EntityData->attribute->AttackValue.Value);
    float x = hitratio + Tag(shooter, "GrenadeFireDamage");
    // Each further entity takes one whole multiple of the attack less, down to 1: starting at 3.5
    // with attack 10 the hits are 35, 25, 15, 10, 10. List order decides who takes the most.
    for (EntityBase* e : near) {
      if (e == nullptr) continue;
      const int64_t damage = static_cast<int64_t>(std::ceil(x * attack));
      DamageTrackerMgr::Instance().SetDamageName("Bullet1170");
      GameLogic::SendHit_Skill(shooter, e, -damage, EElementType::ePoison);
      x = std::max(x - 1, 1.0f);
    }
  }
  if (bInit) BulletDestroy();
}

void Bullet1172::MakeDamaged(EntityBase* target) {
  EntityBase* shooter = m_Entity.Get();
  if (target == nullptr || shooter == nullptr || !shooter->m_EntityData) return;
  // Sent negated, like the burst's damage: a base attack of 120 travels as -120. Unlike the
  // grenades, this hook does not end the bullet.
  GameLogic::SendBuff(target, shooter, 2181, {-static_cast<float>(shooter->m_EntityData->GetAttackBase())});
}

namespace {
const bool kBullet1160_1172Registered = [] {
  RegisterBulletType<Bullet1160>("Bullet1160");
  RegisterBulletType<Bullet1161>("Bullet1161");
  RegisterBulletType<Bullet1164>("Bullet1164");
  RegisterBulletType<Bullet1165>("Bullet1165");
  RegisterBulletType<Bullet1167>("Bullet1167").Field("IsDoneDestory", &Bullet1167::IsDoneDestory);
  RegisterBulletType<Bullet1170>("Bullet1170");
  RegisterBulletType<Bullet1172>("Bullet1172");
  return true;
}();
}  // namespace
