// The ice burst round the owner, the ice splash and the fire shot after each
// attack.
#include "skills/effects/SkillAlone1016_1093.h"

#include <algorithm>
#include <cmath>

#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EElementType.h"
#include "entities/EntityAction.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "framework/clocks/TimeClock.h"
#include "platform/core/Transform.h"
#include "skills/SkillHelper.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

// Adds elemental bullets to an owner from three triggers: a repeating timer, an ice hit and an
// attack. Each path creates a bullet, then fills in its transmit data with attack and element, and
// gives up quietly if no bullet comes back. Tag percentages are read when a bullet is made, so a
// changed tag counts from the next one. Install and uninstall must pair, since the timer and the
// events call back into the effect object.
SKILLS_REGISTER_CLASS(SkillAlone1016);
SKILLS_REGISTER_CLASS(SkillAlone1089);
SKILLS_REGISTER_CLASS(SkillAlone1090);
SKILLS_REGISTER_CLASS(SkillAlone1093);

namespace {

float SkillAlone1016_1093TagPercent(EntityBase* e, const char* name) {
  return e != nullptr && e->m_EntityData ? e->m_EntityData->GetTagPercent(name) : 0.0f;
}

}  // namespace

// ---- Ice burst --------------------------------------------------------------------------------

SkillAlone1016::~SkillAlone1016() {
  // The timer's callback holds this object, so it must not outlive it; index 0 means no timer is
  // registered, as after an uninstall.
  if (clockindex != 0) Zek::Util::TimeClock::Unregister(clockindex);
}

void SkillAlone1016::OnInstall() {
  clockindex = Zek::Util::TimeClock::Register("SkillAlone1016", updateTime, [this] { Tick(); });
}

void SkillAlone1016::OnUninstall() {
  if (clockindex != 0) Zek::Util::TimeClock::Unregister(clockindex);
  clockindex = 0;
}

void SkillAlone1016::Tick() {
  if (m_Entity == nullptr || !m_Entity->m_EntityData) return;
  BulletBase* ring = BulletPools::Bullet().CreateBullet(m_Entity, kRing, m_Entity->transform()->position(), 0);
  if (ring == nullptr) return;
  const float rate = initDamageRate + SkillAlone1016_1093TagPercent(m_Entity, "IceSkillMaxDamagePlus");
  const float base = static_cast<float>(m_Entity->m_EntityData->GetAttackBase());
  // Rounded up: a rate of 0.5 on a base of 101 gives 50.5, set as 51.
  ring->mBulletTransmit.SetAttack(static_cast<int64_t>(std::ceil(rate * base)));
  ring->mBulletTransmit.SetHitStructElement(EElementType::eIce);
}

// ---- Ice splash -------------------------------------------------------------------------------

void SkillAlone1089::OnInstall() {
  if (m_Entity == nullptr || !m_Entity->m_EntityAction) return;
  m_Entity->m_EntityAction->OnMakeHitWithData.Add({this, &SkillAlone1089::OnMakeHitWithData});
  hooked_ = true;
}

void SkillAlone1089::OnUninstall() {
  if (!hooked_ || m_Entity == nullptr || !m_Entity->m_EntityAction) return;
  hooked_ = false;
  m_Entity->m_EntityAction->OnMakeHitWithData.Remove({this, &SkillAlone1089::OnMakeHitWithData});
}

HitStruct SkillAlone1089::OnMakeHitWithData(HitStruct hit, EntityBase* target) {
  if (hit.element != EElementType::eIce) return hit;
  // The chance is 0.3 plus the tag, so a tag of 0.2 makes 0.5. The roll comes before the splash
  // check, so an ice hit made by a splash uses up a roll too.
  if (!GameLogic::RandomPercent(0.3f + SkillAlone1016_1093TagPercent(m_Entity, "IceSkill2Percent"))) return hit;
  const bool fromSplash =
      hit.bulletdata != nullptr && hit.bulletdata->weapon != nullptr && hit.bulletdata->weapon->WeaponID == kSplash;
  // The splash deals ice hits itself, so without this test one splash could set off the next. A
  // hit with no bullet data or weapon counts as not from a splash.
  if (!fromSplash && target != nullptr) Splash(target);
  return hit;
}

void SkillAlone1089::Splash(EntityBase* target) {
  EntityBase* hero = SkillHelper::Hero();
  if (hero == nullptr) return;
  // Range and ratio are set afresh for each splash, so the bonus added below does not pile up. The
  // tags come from m_Entity, while the bullet belongs to the hero.
  range = 1 + SkillAlone1016_1093TagPercent(m_Entity, "IceSkill2Range");
  hitRatio = 0.5f + SkillAlone1016_1093TagPercent(m_Entity, "IceSkill2HitRatio");
  const engine::Vector3 at = target->transform()->position();
  BulletBase* splash = BulletPools::Bullet().CreateBullet(hero, kSplash, at, 0);
  if (splash == nullptr) return;
  engine::Transform* t = splash->transform();
  t->SetLocalScale(engine::Vector3(range, range, range));
  t->SetRotation(engine::Quaternion::LookRotation((at - hero->transform()->position()).Normalized()));
  if (hero->skillsList.count(kWideSkill) != 0) {
    splash->SetIgnoreEntity(nullptr);
    GameLogic::SendBuff(target, hero->skillsList.count(kDeepSkill) != 0 ? kDeepChill : kChill, {});
    hitRatio += SkillAlone1016_1093TagPercent(m_Entity, "IceSkill4MainDamagePlus");
  } else {
    // The target already took the hit that caused the splash, so here it is passed over; the
    // branch above leaves it open to the splash and adds a buff.
    splash->SetIgnoreEntity(target);
  }
  BulletTransmit& shot = splash->mBulletTransmit;
  shot.SetEntityAttackRatio(hitRatio);
  // Works from the ratio just set, so it has to follow that call and the bonus.
  shot.CalculateAttackWithEntityAttackRatio();
  shot.SetHitStructElement(EElementType::eIce);
  shot.SetCrit(0);
}

// ---- Fire shot after each attack --------------------------------------------------------------

void SkillAlone1093::OnInstall() {
  if (m_Entity == nullptr) return;
  m_Entity->Event_OnAttack.Add({this, &SkillAlone1093::OnAttack});
  hooked_ = true;
}

void SkillAlone1093::OnUninstall() {
  if (!hooked_ || m_Entity == nullptr) return;
  hooked_ = false;
  m_Entity->Event_OnAttack.Remove({this, &SkillAlone1093::OnAttack});
}

float SkillAlone1093::HeadingToward(engine::Vector3 from, engine::Vector3 to) {
  engine::Vector3 dir = to - from;
  dir.y = 0;
  const float length = dir.Magnitude();
  if (length <= 0) return 0;
  // Rounding can push the quotient just past 1, where acos would return NaN.
  const float cosine = std::clamp(engine::Vector3::Dot(engine::Vector3::Forward(), dir) / length, -1.0f, 1.0f);
  const float angle = std::acos(cosine) * 57.29578f;
  // The angle from acos runs from 0 to 180 degrees without a side, so x decides the sign: with
  // forward along +z, a target at (1, 0, 0) seen from the origin gives 90 and one at (-1, 0, 0)
  // gives -90.
  return from.x > to.x ? -angle : angle;
}

void SkillAlone1093::OnAttack() {
  EntityBase* target = m_Entity != nullptr ? m_Entity->m_HatredTarget() : nullptr;
  if (target == nullptr || !m_Entity->m_EntityData) return;
  BodyMaskBase* body = m_Entity->m_Body.Get();
  engine::Transform* node = body != nullptr ? body->WeaponNode(0) : nullptr;
  const engine::Vector3 at = node != nullptr ? node->position() : m_Entity->transform()->position();
  // Aimed from the owner's own position, even when the shot starts at the weapon node.
  const float yaw = HeadingToward(m_Entity->transform()->position(), target->transform()->position());
  BulletBase* shot = BulletPools::Bullet().CreateBullet(m_Entity, kShot, at, yaw);
  if (shot == nullptr) return;
  BulletTransmit& t = shot->mBulletTransmit;
  t.SetHitStructElement(EElementType::eFire);
  t.SetFireStatusPlus(SkillAlone1016_1093TagPercent(SkillHelper::Hero(), "BulletFireStatusPlus"));
  t.SetEntityAttackRatio(0.5f + static_cast<float>(m_Entity->m_EntityData->GetTagValue("FireSkill6DamageRatio")));
  t.CalculateAttackWithEntityAttackRatio();
}
