// What the bullet does with the rebound, eject, splash and tracking values of
// its snapshot: the counts, the rebound off a wall, the eject to another
// entity, the splash behind a hit entity, the turn toward a target, and the
// fly-off and collider operations that bullet classes use.
#include <algorithm>

#include "battle/DamageTrackerMgr.h"
#include "battle/GameLogic.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityManager.h"
#include "framework/data/GameConfig.h"
#include "framework/driver/Updater.h"
#include "framework/util/MathZek.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/tween/Sequence.h"
#include "tables/Weapon_weapon.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletWorld.h"

using engine::Vector3;

// The running count and its maximum start equal, because ExcuteReboundWall and ExcuteArrowEject
// compare the two to recognise the first rebound or eject of a flight. Without a transmit, or
// without its attributes, the method returns early and both pairs keep their present values.
void BulletBase::UpdateBulletAttribute() {
  if (!hasTransmit_ || !mBulletTransmit.attribute) return;
  EntityAttributeBase& a = *mBulletTransmit.attribute;
  mReboundWallCount = mReboundWallMaxCount = a.ReboundWall.Value();
  EntityBase* shooter = m_Entity.Get();
  // Every third bullet of a shooter ejects; the others start without ejects
  // rather than with the count left from the pooled object's last flight.
  if (shooter != nullptr && shooter->m_EntityAction && shooter->m_EntityAction->arrowEjectIndex == 0)
    mArrowEjectCount = mArrowEjectMaxCount = a.ArrowEject.Value();
  else
    mArrowEjectCount = mArrowEjectMaxCount = 0;
}

void BulletBase::PlayHitWallSound() {
  if (m_Data != nullptr) BulletWorld::PlayHitWall(m_Data->HitWallSoundID, mTransform->position());
}

// Either turns the bullet off the wall or, with no rebounds left, ends in the hit sound and
// HitWallAction. The wall of the last rebound is ignored altogether, so a bullet still touching it
// on the next sweep neither spends a second rebound nor counts as stopped.
void BulletBase::ExcuteReboundWall(engine::Collider* o) {
  engine::GameObject* wall = o != nullptr ? o->gameObject() : nullptr;
  if (wall != nullptr && mHitWall.Get() == wall) return;
  if (mReboundWallCount > 0) {
    EntityBase* shooter = m_Entity.Get();
    if (shooter != nullptr && shooter->IsSelf()) currentHitRatio *= GameConfig::GetReboundHit();
    // The speed factor applies once, while the count still equals its maximum, so this test must
    // stay above the decrement. The hit ratio above is multiplied at each rebound of the self
    // shooter: a factor of 0.8 leaves 0.64 after two.
    if (mReboundWallCount == mReboundWallMaxCount) mSpeed *= GameConfig::GetReboundSpeed();
    --mReboundWallCount;
    ReboundWallEvent();
    // Entities hit before the rebound may be hit again on the new course.
    mHitList.clear();
    mHitWall = wall;
    mReboundSphere = sphereList.empty() ? nullptr : sphereList[0];
    // The angle is worked out from the position before the bullet is moved to the contact point
    // below. The sphere may be null, as bullets with other collider shapes reach this line too.
    bulletAngle = Zek::Util::Utils::ExcuteReboundWallSkill(bulletAngle, mTransform->position(), mReboundSphere, o);
    if (m_Data != nullptr && m_Data->Ballistic == 1) mTransform->SetPosition(raycastPoint);
    // TriggerTest reads this flag after the sweep and skips the frame's move, so the bullet sets
    // off in its new direction on the next frame.
    bExcuteReboundWall = true;
    UpdateMoveDirection();
    return;
  }
  PlayHitWallSound();
  if (HitWallAction) HitWallAction(o);
}

// Sends the bullet on from the entity it has just hit to the next one the registry finds. False
// means that nothing was changed, and TriggerExtra then stops the bullet unless it passes through.
bool BulletBase::ExcuteArrowEject(EntityBase* entity) {
  if (mArrowEjectCount <= 0 || entity == nullptr) return false;
  EntityManager* m = BulletWorld::Entities();
  EntityBase* next = m != nullptr ? m->FindArrowEject(*entity, EntityManager::ArrowEjectDistance) : nullptr;
  if (next == nullptr) return false;
  OnArrowEject(next);
  const float re = GameConfig::GetArrowEject();
  // With a value of 0.3 the ratio runs 1.0, 0.7, 0.5, as the floor catches the 0.4. The clamp also
  // lifts a ratio that rebounds had already pushed below 0.5.
  currentHitRatio = std::clamp(currentHitRatio - re, 0.5f, 1.0f);
  // Only the first eject slows the bullet, so this must run before the count drops: with 0.3, a
  // speed of 10 becomes 7 and stays there.
  if (mArrowEjectCount == mArrowEjectMaxCount) mSpeed = (1 - re) * mSpeed;
  mBulletTransmit.ArrowEjectAction(re);
  const Vector3 at = entity->position();
  entity->PlayEffect(4000060, at);
  --mArrowEjectCount;
  const Vector3 p = mTransform->position();
  // The new flight starts over the hit entity at the bullet's own height, which is why the angle
  // below is measured from the entity and not from the old bullet position.
  mTransform->SetPosition(Vector3(at.x, p.y, at.z));
  const Vector3 to = next->position();
  bulletAngle = Zek::Util::Utils::getAngle(to.x - at.x, to.z - at.z);
  UpdateMoveDirection();
  return true;
}

void BulletBase::HitSputter(EntityBase* entity, float hittedAngle) {
  if (!hasTransmit_ || mBulletTransmit.mHitSputter <= 0 || entity == nullptr) return;
  if (engine::GameObject* fx = GameLogic::EffectGet("Effect/Attributes/Bullet_Crescent")) {
    fx->transform()->SetPosition(entity->position());
    fx->transform()->SetEulerAngles(Vector3(0, hittedAngle, 0));
  }
  // The splash is spent here, before the targets are known, so it is used up even when the sector
  // turns out to be empty.
  mBulletTransmit.mHitSputter = 0;
  EntityManager* m = BulletWorld::Entities();
  if (m == nullptr) return;
  // A copy: the list is shared by the registry's queries, which the hits ask.
  HitSputter_list = m->GetSectorEntities(*entity, 4, hittedAngle, 90, true);
  HitSputter_imax = static_cast<int32_t>(HitSputter_list.size());
  // Damage is carried as a negative number, so rounding up moves it toward zero: -10 at a ratio of
  // 0.25 gives -2.5 and is sent as -2.
  const int64_t value = static_cast<int64_t>(
      std::ceil(static_cast<double>(HitSputter_hitratio) * static_cast<double>(target_hs.before_hit)));
  std::vector<engine::Ref<EntityBase>> targets(HitSputter_list.begin(), HitSputter_list.end());
  for (HitSputter_i = 0; HitSputter_i < HitSputter_imax; ++HitSputter_i) {
    // Each reference is resolved just before its hit, because an earlier hit of this loop may have
    // removed the entity. The entity at the centre is passed over, having taken the direct hit
    // already.
    EntityBase* t = targets[static_cast<size_t>(HitSputter_i)].Get();
    if (t == nullptr || t == entity) continue;
    DamageTrackerMgr::Instance().SetDamageName("HitSputter");
    GameLogic::SendHit_Skill(t, value);
  }
}

void BulletBase::OnBulletTrack() {
  if (!hasTransmit_ || !mBulletTransmit.attribute || mBulletTransmit.attribute->ArrowTrack.ValueLong() <= 0) return;
  if (m_Entity == nullptr) return;
  if (!bGetTrackTarget) {
    // Set before the search, so a bullet that finds no target does not search again on later
    // frames.
    bGetTrackTarget = true;
    EntityManager* m = BulletWorld::Entities();
    mTrackTarget = m != nullptr ? m->FindTargetExclude(nullptr) : nullptr;
  }
  EntityBase* t = mTrackTarget.Get();
  // With its target dead or gone the bullet keeps its last heading and looks for no other.
  if (t == nullptr || t->GetIsDead()) return;
  const Vector3 p = mTransform->position();
  const Vector3 q = t->position();
  bulletAngle = Zek::Util::Utils::getAngle(q.x - p.x, q.z - p.z);
  UpdateMoveDirection();
}

void BulletBase::Catapult() {
  if (!meshAlphaAction)
    BulletWorld::Report("BulletBase_Skill.Catapult",
                        "子弹ID:" + std::to_string(BulletID) + " 弹飞效果 必须有meshAlphaAction");
  // The fly-off goes backwards, within 60 degrees of straight back: a bullet at angle 0 leaves
  // somewhere between 120 and 240.
  const float heading = GameLogic::Random(bulletAngle + 120, bulletAngle + 240);
  catapult_x = Zek::Util::MathZek::Sin(heading);
  catapult_z = Zek::Util::MathZek::Cos(heading);
  catapult_alpha = 1;
  catapult_scale = 1;
  bbMoveEnable = false;
  BoxEnable(false);
  // The fly-off runs on the per-frame driver until it has faded out.
  if (!catapultRegistered_) {
    // Registered once only. A second Catapult during the fly-off restarts the values above but
    // must not add the callback again, or each frame would advance it twice.
    Zek::Util::Updater::AddUpdate("BulletBase.Catapult",
                                  Zek::Util::Updater::UpdateCallback(this, &BulletBase::OnCatapult));
    catapultRegistered_ = true;
  }
}

void BulletBase::OnCatapult(float delta) {
  // The callback takes itself off the driver on the first tick that finds the bullet no longer
  // running, and clears the flag so that a later life can register again.
  if (mTransform == nullptr || !bInit) {
    Zek::Util::Updater::RemoveUpdate("BulletBase.Catapult",
                                     Zek::Util::Updater::UpdateCallback(this, &BulletBase::OnCatapult));
    catapultRegistered_ = false;
    return;
  }
  mTransform->SetPosition(mTransform->position() + Vector3(catapult_x, 0, catapult_z) * (6 * delta));
  catapult_alpha -= 4 * delta;
  catapult_scale -= 0.6f * delta;
  mTransform->SetLocalScale(Vector3(catapult_scale, catapult_scale, catapult_scale));
  // Alpha falls by 4 a second and counts as zero below 0.4, so the fly-off lasts about 0.15
  // seconds. By then the bullet has moved about 0.9 units and shrunk to about 0.91.
  if (catapult_alpha < 0.4f) catapult_alpha = 0;
  if (meshAlphaAction) meshAlphaAction(catapult_alpha);
  if (catapult_alpha <= 0) DeInit();
}

// Opens the collider for one short window: with a start time of 0.5 it is off until 0.5 seconds,
// on until 0.53 and off again afterwards.
void BulletBase::SetBoxEnableOnce(float starttime) {
  BoxEnable(false);
  engine::SequencePtr seq = mSeqPool.Get();
  seq->AppendInterval(starttime);
  seq->AppendCallback([this] { BoxEnable(true); });
  seq->AppendInterval(0.03f);
  seq->AppendCallback([this] { BoxEnable(false); });
}

// Box colliders keep their size. The radius is given before scaling, since Cast multiplies it by
// the bullet's local scale.
void BulletBase::SetRadius(float radius) {
  for (auto* s : sphereList) s->SetRadius(radius);
  for (auto* c : capsuleList) c->SetRadius(radius);
}
