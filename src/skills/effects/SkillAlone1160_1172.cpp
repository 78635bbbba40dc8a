// The volley swaps to the fire and poison grenades, and the charged lasers.
#include "skills/effects/SkillAlone1160_1172.h"

#include <cmath>

#include "entities/BodyMaskBase.h"
#include "entities/EElementType.h"
#include "entities/EntityAction.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "platform/core/Transform.h"
#include "skills/SkillHelper.h"
#include "tables/generated/Skill_skill.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/WeaponBase.h"

SKILLS_REGISTER_CLASS(SkillAlone1160);
SKILLS_REGISTER_CLASS(SkillAlone1170);
SKILLS_REGISTER_CLASS(SkillAlone1164);
SKILLS_REGISTER_CLASS(SkillAlone1172);

void SkillAloneVolleySwap::OnInstall() {
  if (m_SkillData != nullptr && !m_SkillData->Args.empty())
    hitratio = SkillHelper::ArgFloat(m_SkillData->Args[0], hitratio);
  SetPeriod();
  // The argument and the period are taken even when this returns early; hooked_ then stays false
  // and OnUninstall has nothing to remove.
  if (m_Entity == nullptr || !m_Entity->m_EntityAction) return;
  m_Entity->m_EntityAction->FireOnce.Add({this, &SkillAloneVolleySwap::FireOnce});
  hooked_ = true;
}

void SkillAloneVolleySwap::OnUninstall() {
  if (!hooked_ || m_Entity == nullptr || !m_Entity->m_EntityAction) return;
  hooked_ = false;
  m_Entity->m_EntityAction->FireOnce.Remove({this, &SkillAloneVolleySwap::FireOnce});
}

void SkillAloneVolleySwap::FireOnce() {
  auto* weapon = m_Entity != nullptr ? dynamic_cast<WeaponBase*>(m_Entity->m_Weapon.get()) : nullptr;
  // Without a WeaponBase or its table row the volley is not counted, so the period only advances
  // on volleys whose bullet can be chosen.
  if (weapon == nullptr || weapon->m_Data == nullptr) return;
  ++fireCount;
  if (fireCount < fireMaxCount) {
    // Set again on every ordinary volley, which is what ends the special bullet after its single
    // turn.
    weapon->ChangeBulletId(weapon->m_Data->WeaponID);
  } else {
    weapon->ChangeBulletId(bulletid);
    fireCount = 0;
  }
}

void SkillAlone1160::SetPeriod() {
  const float reduce = m_Entity != nullptr && m_Entity->m_EntityData
                           ? m_Entity->m_EntityData->GetTagPercent("GrenadeFireShootReduce")
                           : 0;
  // Whole steps only: a tag of 1.5 shortens 5 to 4, just as 1 does. At a period of 1 or less every
  // counted volley selects the special bullet.
  fireMaxCount = initFireMaxCount - static_cast<int32_t>(std::floor(reduce + 0.01f));
}

// ---- Charged lasers ---------------------------------------------------------------------------

void SkillAloneChargedLaser::OnInstall() {
  if (m_SkillData != nullptr && !m_SkillData->Args.empty())
    hitratio = SkillHelper::ArgFloat(m_SkillData->Args[0], hitratio);
  if (m_Entity == nullptr || !m_Entity->m_EntityAction) return;
  m_Entity->m_EntityAction->FireOnce.Add({this, &SkillAloneChargedLaser::FireOnce});
  // Two hooks work together: OnCharged only raises isCharge, and the next FireOnce spends it. Both
  // are added under one hooked_ flag, so they must also be removed together.
  m_Entity->m_EntityAction->OnCharged.Add({this, &SkillAloneChargedLaser::OnCharged});
  hooked_ = true;
}

void SkillAloneChargedLaser::OnUninstall() {
  if (!hooked_ || m_Entity == nullptr || !m_Entity->m_EntityAction) return;
  hooked_ = false;
  m_Entity->m_EntityAction->FireOnce.Remove({this, &SkillAloneChargedLaser::FireOnce});
  m_Entity->m_EntityAction->OnCharged.Remove({this, &SkillAloneChargedLaser::OnCharged});
}

void SkillAloneChargedLaser::FireOnce() {
  if (!isCharge || m_Entity == nullptr || !m_Entity->m_EntityData) return;
  // Cleared before the laser is made, so a charge is spent even if the pool returns no bullet. As
  // a flag and not a count, two charges before one volley still give one laser.
  isCharge = false;
  BulletBase* laser = BulletPools::Bullet().CreateBullet(m_Entity, bulletid, m_Entity->transform()->position(), 0);
  if (laser == nullptr) return;
  // Placed 2 above the owner (its body for the hero) in the owner's facing,
  // then back under the pool's node where it was made, keeping that place.
  engine::Transform* t = laser->transform();
  // Must be read before the laser is moved under the owner; afterwards parent() would name the
  // owner and the way back would be lost.
  engine::Transform* pool = t->parent();
  engine::Transform* owner =
      m_Entity->IsSelf() && m_Entity->m_Body ? m_Entity->m_Body->transform() : m_Entity->transform();
  t->SetParent(owner, false);
  t->SetLocalPosition(engine::Vector3(0, 2, 0));
  t->SetLocalRotation(engine::Quaternion::Identity());
  // Leaving the owner's node again means the laser does not follow the owner once fired.
  t->SetParent(pool, true);
  const float base = static_cast<float>(m_Entity->m_EntityData->GetAttackBase());
  const float tag = m_Entity->m_EntityData->GetTagPercent("LaserFireDamage");
  // The tag adds to the ratio instead of multiplying it, and fractions round up: hitratio 1, tag
  // 0.25 and base attack 101 give 126.25, so 127.
  laser->mBulletTransmit.SetAttack(static_cast<int64_t>(std::ceil((hitratio + tag) * base)));
  Prepare(laser);
}

// Called last in FireOnce, once attack and place are set. The plain laser takes the same path with
// the empty base Prepare.
void SkillAlone1172::Prepare(BulletBase* laser) { laser->mBulletTransmit.SetHitStructElement(EElementType::eThunder); }
