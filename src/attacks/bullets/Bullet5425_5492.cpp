// Bullets 5425, 5426, 5477, 5485, 5486 and 5492.
#include "attacks/bullets/Bullet5425_5492.h"

#include <cmath>

#include "battle/DamageTrackerMgr.h"
#include "battle/GameLogic.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "framework/driver/Updater.h"
#include "framework/events/EventCenter.h"
#include "maps/LayerManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "skills/messages/SkillMessages.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/BulletWorld.h"

// ---- The landing marker and its field -----------------------------------------------------------

void Bullet5426::OnInit() { StartRoutine(DelaySpawn()); }

// The position is read after the wait, so the field appears where the marker is by then, not where
// it stood at the start.
engine::Routine Bullet5426::DelaySpawn() {
  co_await engine::WaitForSeconds(delayTime);
  BulletPools::PlayerBullet().CreateBullet(m_Entity.Get(), kField, mTransform->position(), 0, true);
}

void Bullet5425::OnInit() {
  // The callback holds a bare pointer to this bullet, so the subscription must end in OnDeInit.
  // Otherwise a room change would reach a bullet that is already back in its pool.
  room_.Subscribe([this] { OnGotoNextRoom(); });
}

void Bullet5425::OnDeInit() {
  BulletBase::OnDeInit();
  room_.Unsubscribe();
}

void Bullet5425::OnGotoNextRoom() {
  if (bInit) BulletDestroy();
}

// Replaces the base contact handling without calling it, which is why a touch neither ends the
// field nor runs the usual hit steps. Entities already in mHitList are passed over, but nothing
// here adds to that list, so a second contact costs HP again.
void Bullet5425::TriggerExtra(engine::Collider* o) {
  if (o == nullptr || !bInit || o->gameObject() == nullptr) return;
  if (o->gameObject()->layer() != LayerManager::Player()) return;
  EntityBase* entity = BulletWorld::ContactEntity(o->gameObject());
  if (entity == nullptr || BulletWorld::SameTeam(entity, m_Entity.Get())) return;
  for (const engine::Ref<EntityBase>& hit : mHitList)
    if (hit.Get() == entity) return;
  if (!entity->m_EntityData) return;
  // The name has to be set before the hit goes out, so that it is in place when the damage is
  // recorded.
  DamageTrackerMgr::Instance().SetDamageName("Bullet5425");
  // The share is cut toward zero: 260 maximum HP gives 5.2 and costs 5, while 49 gives 0.98 and
  // costs nothing.
  const auto share = static_cast<int64_t>(std::trunc(static_cast<double>(entity->m_EntityData->MaxHP) * kShare));
  // A share that truncates to nothing is no hit: the damage rules would
  // raise it to the smallest hit there is.
  if (share <= 0) return;
  GameLogic::SendHit_Skill(entity, -share);
}

// ---- The stunning ring --------------------------------------------------------------------------

void Bullet5492::OnHitHero(EntityBase* entity) {
  if (entity != nullptr) GameLogic::SendBuff(entity, kBuff, {});
}

namespace GameAI::AIBullets {

// ---- The stretching strike ----------------------------------------------------------------------

void Bullet5477::OnInit() {
  DelayDamageBullet::OnInit();
  boxCollider = boxList.empty() ? nullptr : boxList.front();
  // A reused bullet still has the box its last strike stretched, so the size is put back before
  // the growth starts again from zero.
  if (boxCollider != nullptr) boxCollider->SetSize({2.5f, 2.5f, 0.1f});
  changeZ = 0;
}

void Bullet5477::OnUpdate() {
  BulletBase::OnUpdate();
  // Size and centre move together so that the front face stays on the bullet. After half a second
  // at speed 10 the box is 5 deep and centred at -2.5, which covers -5 to 0 behind it.
  changeZ += Zek::Util::Updater::delta() * changeSpeed;
  if (boxCollider == nullptr) return;
  const engine::Vector3 size = boxCollider->size();
  boxCollider->SetSize({size.x, size.y, changeZ});
  boxCollider->SetCenter({0, 0, -changeZ / 2});
}

// ---- The thunder balls --------------------------------------------------------------------------

void Bullet5485::OnInit() { hitCount = 0; }

// The callback and split mode belong to one flight. Clearing them here keeps the next user of this
// pooled ball from inheriting them.
void Bullet5485::OnDeInit() {
  BulletBase::OnDeInit();
  OnHitEnemy = nullptr;
  isSplit = false;
}

void Bullet5485::TriggerExtra(engine::Collider* o) {
  if (hitCount < MaxHits()) BulletBase::TriggerExtra(o);
}

// Handles one hit in a fixed order: announce it, count it, set the attack for the next one, roll
// the stun, then end or carry on. The damage reduction and stun values are read back from the
// message after the dispatch, not from the members.
void Bullet5485::OnHitHero(EntityBase* entity) {
  if (entity == nullptr) return;
  GameEvents::Msgs::MsgOnSkillThunderBallBeforeHitEnemy message;
  message.targetEntity = entity;
  message.damageReduce = damageReduce;
  message.id = MessageId();
  GameEvents::EventCenter::Dispatch(message);
  hitCount += 1;
  EntityBase* shooter = m_Entity.Get();
  if (shooter != nullptr && shooter->m_EntityData && shooter->m_EntityData->attribute) {
    const double attack = static_cast<double>(shooter->m_EntityData->attribute->AttackValue.ValueLong());
    // The loss is taken from the full attack each time and does not compound. With attack 100,
    // factor 1.5 and reduction 0.25, the first hit leaves 112.5, rounded up to 113, the second 75
    // and the third 38.
    const double left = 1.0 - static_cast<double>(message.damageReduce) * hitCount;
    mBulletTransmit.SetAttack(static_cast<int64_t>(std::ceil(attack * AttackFactor() * left)));
  }
  // hitCount has already been raised, so even the first hit loses one step: dizziness 0.5 with
  // attenuation 0.1 gives a chance of 0.4.
  const float chance = message.dizziness - message.dizzinessAttenuate * static_cast<float>(hitCount);
  if (chance > 0 && GameLogic::Random(0.0f, 1.0f) < chance) GameLogic::SendBuff(entity, kStunBuff, {});
  if (EndsAfter(hitCount)) {
    BulletDestroy();
    return;
  }
  // A ball that flies on drops its ignored entity, so that later hits may land on that one too.
  if (IgnoreEntity() != nullptr) SetIgnoreEntity(nullptr);
  // The framework raises OnHitEnemy with the entity right after this hook.
}

void Bullet5486::OnInit() {
  Bullet5485::OnInit();
  // This also wipes a callback set before OnInit, so whoever wants one on this ball must set it
  // after the bullet has started.
  OnHitEnemy = nullptr;
}

}  // namespace GameAI::AIBullets

namespace {
const bool kBullet5425_5492Registered = [] {
  RegisterBulletType<Bullet5426>("Bullet5426").Field("delayTime", &Bullet5426::delayTime);
  RegisterBulletType<Bullet5425>("Bullet5425");
  RegisterBulletType<Bullet5492>("Bullet5492");
  RegisterBulletType<GameAI::AIBullets::Bullet5477>("Bullet5477");
  RegisterBulletType<GameAI::AIBullets::Bullet5485>("Bullet5485");
  RegisterBulletType<GameAI::AIBullets::Bullet5486>("Bullet5486");
  return true;
}();
}  // namespace
