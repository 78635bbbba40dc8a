// The bullet's sweep and its hits: frame spacing, the look-back cast of its
// collider's shape, the nearest contact, walls and bullet-blocking objects,
// entity hits with pass-through and the multi-hit contacts.
#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/GameLogic.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "entities/EntityParentBase.h"
#include "framework/driver/Updater.h"
#include "maps/LayerManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "tables/Weapon_weapon.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletWorld.h"

using engine::Vector3;

namespace {

EntityBase* EntityOf(engine::GameObject* o) { return BulletWorld::ContactEntity(o); }

// Compares the resolved pointers. Callers must pass a real entity, because null would match a
// reference whose entity has gone.
bool Contains(const std::vector<engine::Ref<EntityBase>>& list, const EntityBase* e) {
  return std::any_of(list.begin(), list.end(), [e](const engine::Ref<EntityBase>& r) { return r.Get() == e; });
}

}  // namespace

// Runs one frame of the bullet: the sweep when it is due, then the move, then the turn toward a
// target. Slow bullets sweep less often. At 0.05 m a frame the interval is 2 and a sweep comes
// every third frame; at 0.2 m it is 0 and each frame sweeps.
void BulletBase::TriggerTest() {
  const float d = FrameDistance();
  // The small margin keeps whole ratios whole: 3 m/s over a 1/60 s step is
  // 0.05 m, whose quotient would otherwise come out just below 2.
  TriggerTest_Interval = d > 0 ? static_cast<int32_t>(0.1 / static_cast<double>(d) + 1e-4) : 0;
  // Cleared before the sweep, because a rebound during the sweep sets it and the move below
  // depends on it.
  bExcuteReboundWall = false;
  const int32_t frame = engine::Time::frameCount();
  if (frame - TriggerTest_TriggerFrame > TriggerTest_Interval) {
    TriggerTest_TriggerFrame = frame;
    TriggerTest_Base();
    // A hit in the sweep may have ended the bullet, which must then not be moved any more.
    if (!bInit) return;
  }
  if (bbMoveEnable && !bExcuteReboundWall) {
    OnUpdate();
    // The move itself may end the bullet as well, so the state is checked again before it is
    // turned.
    if (bInit) OnBulletTrack();
  }
}

// Fills hits_ with what the bullet's shape meets from b behind it to d ahead of it. The start is
// pulled back by b and the length is d + b, so with both at 0.2 the cast covers 0.4 and still ends
// 0.2 ahead. The shape is a ray for Ballistic 1, otherwise the first kind of collider present, in
// the order box, sphere, capsule.
void BulletBase::Cast(float b, float d) {
  hits_.clear();
  const int32_t mask = m_Data->GetLayer();
  const float length = d + b;
  const float mag = moveDirection.Magnitude();
  // A bullet without a direction casts along z instead of dividing by zero.
  const Vector3 dir = mag > 0 ? moveDirection / mag : Vector3(0, 0, 1);
  const Vector3 p = mTransform->position();
  const float s = mTransform->localScale().x;
  const engine::Physics::Skip skip(ownColliders_.data(), ownColliders_.size());
  constexpr auto kTriggers = engine::QueryTriggerInteraction::UseGlobal;
  // The hits go straight into the reused buffer (the boxes' one after another).
  if (m_Data->Ballistic == 1) {
    if (!bbMoveEnable) return;
    // The ray takes its look-back from d and not from b, up to 0.8: a step of 2 starts 0.8 behind
    // and runs 2.8. So it looks back on the first sweep too.
    const float back = std::clamp(d, 0.0f, 0.8f);
    engine::Physics::RaycastAll(p - dir * back, dir, d + back, hits_, mask, kTriggers, skip);
  } else if (!boxList.empty()) {
    // A disabled collider yields no hits, which is how BoxEnable can switch the sweep off. The
    // first collider answers for the whole list.
    if (!boxList[0]->enabled()) return;
    const engine::Quaternion rotation = mTransform->rotation();
    for (engine::BoxCollider* box : boxList) {
      // The look-back is subtracted in local space, so it follows the bullet's rotation and scale
      // along with the centre of the box.
      const Vector3 centre = mTransform->TransformPoint(box->center() - Vector3(0, 0, b));
      const Vector3 half = box->size() * (s * 0.5f);
      engine::Physics::BoxCastAll(centre, half, dir, rotation, length, hits_, mask, kTriggers, skip);
    }
  } else if (!sphereList.empty()) {
    if (!sphereList[0]->enabled()) return;
    engine::Physics::SphereCastAll(p - dir * b, s * sphereList[0]->radius(), dir, length, hits_, mask, kTriggers, skip);
  } else if (!capsuleList.empty()) {
    engine::CapsuleCollider* cap = capsuleList[0];
    if (!cap->enabled()) return;
    const Vector3 up(0, 1, 0);
    const float h = cap->height();
    engine::Physics::CapsuleCastAll(p + up * ((h - 1) * 0.5f) - dir * b, p - up * ((h - 1) * 0.5f) - dir * b,
                                    s * cap->radius(), dir, length, hits_, mask, kTriggers, skip);
  }
}

// Sweeps once and hands over either the nearest contact or, for multi-hit rows, all of them. The
// frame check keeps a frame whose contacts were handled from being handled twice.
void BulletBase::TriggerTest_Base() {
  const int32_t frame = engine::Time::frameCount();
  if (CurrentFrameCount == frame || m_Data == nullptr) return;
  const float d = FrameDistance();
  mColliders.clear();
  float b = d;
  if (mInitFrameCount == 0) {
    // On the first sweep of a flight there is no earlier step to look back over, and a look-back
    // could hit things behind the starting point.
    b = 0;
    mInitFrameCount = 1;
  }
  Cast(b, d);
  if (hits_.empty()) return;
  engine::GameObject* shooterObject = m_Entity != nullptr ? m_Entity->gameObject() : nullptr;
  engine::Collider* nearest = nullptr;
  float best = 2147483648.0f;
  for (const engine::RaycastHit& hit : hits_) {
    if (hit.collider == nullptr) continue;
    engine::GameObject* o = hit.collider->gameObject();
    if (o == nullptr || !o->IsAlive()) continue;
    // The shooter's own object is dropped here, before it can become the nearest contact and hide
    // a real one.
    if (shooterObject != nullptr && o == shooterObject) continue;
    mColliders.push_back(hit.collider);
    // Distances count from the pulled-back start, so b is the bullet's present position. With b at
    // 0.2, contacts at 0.05 and 0.3 are 0.15 and 0.1 away and the second one wins. On a tie the
    // later hit is taken.
    const float closeness = std::fabs(hit.distance - b);
    if (closeness <= best) {
      best = closeness;
      nearest = hit.collider;
      // Kept together with the nearest collider, as a rebounding Ballistic 1 bullet is placed on
      // this point.
      raycastPoint = hit.point;
    }
  }
  if (m_Data->bMoreHit()) {
    EntityBase* ignore = IgnoreEntity();
    for (engine::Collider* c : mColliders) {
      if (ignore != nullptr) {
        EntityManager* m = BulletWorld::Entities();
        EntityBase* e = m != nullptr ? m->GetEntityByChild(c->gameObject()) : nullptr;
        if (e == ignore) continue;
      }
      // All contacts are stamped with the current frame before TriggerListCheck judges them,
      // because a record without this frame's stamp cannot hit.
      TriggerUpdateList(c);
    }
    TriggerListCheck();
  } else if (nearest != nullptr) {
    TriggerEnter1(nearest);
  }
  CurrentFrameCount = frame;
}

// Sorts a contact by its layer: walls are settled here and do not reach the entity code, while
// everything else goes on to TriggerExtra.
void BulletBase::TriggerEnter1(engine::Collider* o) {
  if (o == nullptr || m_Data == nullptr) return;
  engine::GameObject* obj = o->gameObject();
  const int32_t layer = obj->layer();
  if (layer == LayerManager::Bullet2Map() || layer == LayerManager::MapOutWall()) {
    if (obj->CompareTag("IceBallStone") && BulletWorld::Team(m_Entity.Get()) == 1) return;
    if (m_Data->bThroughWall()) return;
    // The attribute only picks the branch. Whether a rebound is left is checked in
    // ExcuteReboundWall, which falls back to the same sound and callback.
    if (hasTransmit_ && mBulletTransmit.attribute && mBulletTransmit.attribute->ReboundWall.Count() > 0) {
      ExcuteReboundWall(o);
    } else {
      PlayHitWallSound();
      if (HitWallAction) HitWallAction(o);
    }
    return;
  }
  if (layer == LayerManager::BulletResist() && !m_Data->bThroughEntity()) {
    EntityParentBase* owner = obj->GetComponent<EntityParentBase>();
    // A blocking object of another owner ends the flight. TriggerExtra is still called afterwards
    // and returns at once if the bullet is no longer running.
    if (owner != nullptr && !owner->IsSelf(m_Entity.Get())) overDistance();
  }
  TriggerExtra(o);
}

// Carries one entity contact through the whole hit. Callbacks and damage along the way may remove
// the entity or end the bullet, so target and bInit are checked again after the steps that can do
// so.
void BulletBase::TriggerExtra(engine::Collider* o) {
  if (o == nullptr || m_Data == nullptr || !bInit) return;
  EntityBase* entity = EntityOf(o->gameObject());
  EntityBase* shooter = m_Entity.Get();
  // 1, 2. Its own shooter is not hit
  if (entity != nullptr && entity == shooter) {
    if (OnHitSelf) OnHitSelf();
    return;
  }
  if (entity == nullptr || BulletWorld::SameTeam(entity, shooter) || Contains(mHitList, entity)) return;
  engine::Ref<EntityBase> target(entity);
  // 3, 4. Eject mode
  const bool ejectMode = hasTransmit_ && mBulletTransmit.attribute && mBulletTransmit.attribute->ArrowEject.Count() > 0;
  // Emptied after the check above and refilled below, so for single-hit rows the list holds just
  // the latest entity. An ejecting bullet can thus go from A to B and back to A, but not hit A
  // twice running.
  if (ejectMode) mHitList.clear();
  // Multi-hit rows are not listed, since TriggerData::GetCanHit spaces their repeated hits by
  // time.
  if (!m_Data->bMoreHit()) mHitList.emplace_back(entity);
  // 5, 6. Through enemies, and whether this one can be hit
  TriggerExtra_bThroughEnemy = hasTransmit_ && mBulletTransmit.GetThroughEnemy();
  canhitted = entity->GetHittedData(this).GetCanHitted();
  const bool throughByCritRule = shooter != nullptr && shooter->m_EntityData && shooter->m_EntityData->mIsThroughByCrit;
  // 7. A body that cannot be hit stops it
  if (!canhitted && !m_Data->bThroughEntity() && !TriggerExtra_bThroughEnemy && !throughByCritRule) {
    if (entity->m_EntityAction) entity->m_EntityAction->Event_OnBulletContact();
    HitHero(entity, o);
  }
  // 8. The trigger callbacks
  if (OnTriggered) OnTriggered(this);
  if (shooter != nullptr && shooter->m_EntityAction && target != nullptr)
    shooter->m_EntityAction->OnBulletContactEntity(this, entity);
  // 9. Nothing more without a hit
  if (!canhitted || !hasTransmit_ || target == nullptr || !bInit) return;
  // 10. The close-range factor of this step counts once, in the hit itself.
  throughByCrit = false;
  const float ratio = mBulletTransmit.attackratio;
  mBulletTransmit.attackratio = ratio * closeRangeRatio_;
  target_hs = mBulletTransmit.GetAttackStruct();
  // The changed ratio served only to build the attack struct. Left in place it would compound over
  // several hits: a factor of 1.2 would count as 1.44 on the second.
  mBulletTransmit.attackratio = ratio;
  int64_t value = static_cast<int64_t>(
      std::trunc(static_cast<double>(currentHitRatio) * static_cast<double>(target_hs.before_hit)));
  // A hit takes at least 1: a ratio of 0.5 on -1 gives -0.5, which truncates to 0 and is then set
  // to -1.
  value = std::min<int64_t>(value, -1);
  target_hs.before_hit = HandleHitByCurDistance(value);
  // 11. Debuffs
  mBulletTransmit.AddDebuffsToTarget(entity);
  mBulletTransmit.AddForeverDebuffsToTarget(entity);
  if (target == nullptr) return;
  // 12. The hit
  GameLogic::SendHit_Bullet(entity, shooter, target_hs.before_hit, target_hs.type, &mHitBulletData, target_hs.element);
  if (!bInit) return;
  // 13. A critical hit passes through
  if (throughByCritRule && throughByCrit) TriggerExtra_bThroughEnemy = true;
  // 14. The eject
  TriggerExtra_bEject = false;
  if (ejectMode && target != nullptr) TriggerExtra_bEject = ExcuteArrowEject(entity);
  // 15. Through the enemy, weakened
  if (TriggerExtra_bThroughEnemy) {
    // The tag does more than skip the reduction: it puts the ratio back to 1, undoing what
    // rebounds and ejects took. Without it, a through ratio of 0.2 runs 1.0, 0.8, 0.6 and then
    // stays at 0.5.
    const bool noReduce = shooter != nullptr && shooter->m_EntityData &&
                          shooter->m_EntityData->GetTagValue("ThroughEnemyHurtNoReduce") == 1;
    currentHitRatio = noReduce ? 1.0f : std::clamp(currentHitRatio - mBulletTransmit.mThroughRatio, 0.5f, 1.0f);
  } else if (!TriggerExtra_bEject) {
    // Reached only when the bullet neither passes through nor ejects. The target may have died
    // from the hit, so HitHero has to accept null and still stop the bullet.
    HitHero(target.Get(), o);
  }
  // 16. The target is damaged
  if (target == nullptr) return;
  MakeDamaged(target.Get());
  if (target != nullptr) HitSputter(target.Get(), bulletAngle);
}

// Ends the flight at an entity: callbacks first, then the optional attachment, then the stop. Rows
// that pass through entities return before the stop, unless the entity is null.
void BulletBase::HitHero(EntityBase* entity, engine::Collider* /*o*/) {
  if (childMesh != nullptr) childMesh->SetLocalPosition(childMesh_initpos);
  OnHitHero(entity);
  if (entity != nullptr && OnHitEnemy) {
    // Called through a copy, so a handler may replace or clear OnHitEnemy while it is running.
    auto call = OnHitEnemy;
    call(entity);
  }
  if (entity != nullptr && m_Data != nullptr && m_Data->DeadNode != 0) {
    if (engine::Transform* node = entity->GetKetNode(m_Data->DeadNode)) {
      // Hung on the target's node, the stopped bullet moves along with the body it struck. World
      // rotation and scale are kept and only the offset is set to zero.
      mTransform->SetParent(node, true);
      mTransform->SetLocalPosition(Vector3());
    }
  }
  if (m_Data != nullptr && m_Data->bThroughEntity() && entity != nullptr) return;
  FinishStop();
}

void BulletBase::HitWall(engine::Collider* /*o*/) {
  // Movement is switched off further down, so a second wall contact returns here and does not play
  // the end effects again.
  if (!bbMoveEnable || m_Data == nullptr) return;
  if (m_Data->bCache()) {
    if (m_Data->Speed > 0)
      BulletWorld::Report("BulletBase",
                          "飞行子弹" + std::to_string(m_Data->WeaponID) + " 使用了 1击中不回收子弹！！！");
    return;
  }
  if (m_Data->Ballistic == 2) return;
  bbMoveEnable = false;
  ShowDeadEffect();
  OnHitWall();
  DeInitDelay(static_cast<float>(m_Data->DeadDelay));
}

// Shares the list that TriggerExtra consults, so the exemption lasts only until a rebound or an
// eject contact clears it. Null and repeated entities are ignored.
void BulletBase::AddCantHit(EntityBase* entity) {
  if (entity != nullptr && !Contains(mHitList, entity)) mHitList.emplace_back(entity);
}

// ---- Multi-hit contacts -------------------------------------------------------------------

void BulletBase::TriggerUpdateList(engine::Collider* o) {
  // Records are kept per game object, not per collider. Several colliders on one object share a
  // record, and the last one seen is used for the hit.
  engine::GameObject* obj = o->gameObject();
  auto it = std::find_if(mTriggerList.begin(), mTriggerList.end(),
                         [obj](const TriggerData& t) { return t.target.Get() == obj; });
  if (it == mTriggerList.end()) {
    mTriggerList.emplace_back();
    // Adding a record may invalidate the iterator, so it is taken anew.
    it = std::prev(mTriggerList.end());
    it->target = obj;
  }
  it->currentframe = engine::Time::frameCount();
  it->collider = o;
}

void BulletBase::TriggerListCheck() {
  hitCacheList.clear();
  // The flag holds only while the loop below runs and is cleared right after it, together with the
  // list.
  if (m_Data->SpecialAttribute > 15) isHitCache = true;
  // Indexed: a hit may add records (the list is not walked by iterator).
  for (size_t i = 0; i < mTriggerList.size() && bInit; ++i) {
    if (mTriggerList[i].target == nullptr) continue;
    if (mTriggerList[i].GetCanHit()) TriggerEnter1(mTriggerList[i].collider);
  }
  isHitCache = false;
  hitCacheList.clear();
}

// Decides whether a contact counts now: at once when it begins, then about once a second while it
// lasts. A frame without contact makes the next touch a new one.
bool BulletBase::TriggerData::GetCanHit() {
  const int32_t f = engine::Time::frameCount();
  if (currentframe != f) return false;
  bool counts;
  const float now = Zek::Util::Updater::AliveTime();
  if (lastinframe == f - 1) {
    counts = now - delaytime > 1.0f;
    // Advancing by a whole second instead of setting it to now keeps late frames from adding up: a
    // contact begun at 5.0 counts again just after 6.0 and just after 7.0.
    if (counts) delaytime += 1.0f;
  } else {
    counts = true;
    delaytime = now;
  }
  lastinframe = f;
  return counts;
}
