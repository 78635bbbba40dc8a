// The ice and fire hit reactions: frost slow on ice hits, more damage on
// frost-slowed targets, a rock on every few fire hits.
#include "skills/effects/SkillAlone6001_6101.h"

#include "battle/GameLogic.h"
#include "entities/EElementType.h"
#include "entities/EntityAction.h"
#include "entities/EntityBase.h"
#include "platform/core/Transform.h"
#include "skills/SkillHelper.h"
#include "tables/generated/Skill_skill.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

SKILLS_REGISTER_CLASS(SkillAlone6001);
SKILLS_REGISTER_CLASS(SkillAlone6100);
SKILLS_REGISTER_CLASS(SkillAlone6101);

namespace {

constexpr int32_t kSkillAlone6001FrostBuff = 2021;
constexpr float kSkillAlone6100FrostBonus = 1.1f;
constexpr float kSkillAlone6101RockRatio = 1.5f;

// A hit the owner deals that takes HP away.
bool SkillAlone6001_6101IsOwnDamage(const HitStruct& hit, const EntityBase* owner) {
  return owner != nullptr && hit.source.Get() == owner && hit.real_hit < 0;
}

}  // namespace

// ---- Watching the owner's hits -----------------------------------------------------------------

void SkillAloneHitWatch::OnInstall() {
  if (m_Entity == nullptr || !m_Entity->m_EntityAction) return;
  m_Entity->m_EntityAction->OnMakeHitWithData.Add({this, &SkillAloneHitWatch::Forward});
  hooked_ = true;
}

void SkillAloneHitWatch::OnUninstall() {
  if (!hooked_ || m_Entity == nullptr || !m_Entity->m_EntityAction) return;
  hooked_ = false;
  m_Entity->m_EntityAction->OnMakeHitWithData.Remove({this, &SkillAloneHitWatch::Forward});
}

// ---- Frost slow on ice hits ---------------------------------------------------------------------

HitStruct SkillAlone6001::OnMakeHitWithData(HitStruct hit, EntityBase* target) {
  if (!SkillAlone6001_6101IsOwnDamage(hit, m_Entity) || hit.element != EElementType::eIce || target == nullptr)
    return hit;
  if (hit.sourcetype == HitSourceType::eBuff && hit.buffid == kSkillAlone6001FrostBuff) return hit;
  GameLogic::SendBuff(target, m_Entity, kSkillAlone6001FrostBuff, {});
  return hit;
}

// ---- More damage on frost-slowed targets --------------------------------------------------------

HitStruct SkillAlone6100::OnMakeHitWithData(HitStruct hit, EntityBase* target) {
  if (!SkillAlone6001_6101IsOwnDamage(hit, m_Entity) || target == nullptr) return hit;
  if (!target->getBuffType(kSkillAlone6001FrostBuff)) return hit;
  hit.real_hit = static_cast<int64_t>(static_cast<float>(hit.real_hit) * kSkillAlone6100FrostBonus);
  return hit;
}

// ---- A rock on every few fire hits --------------------------------------------------------------

void SkillAlone6101::OnInstall() {
  // Without an argument every fifth fire hit drops a rock.
  if (m_SkillData != nullptr && !m_SkillData->Args.empty() && !m_SkillData->Args[0].empty())
    SkillHelper::ReadArg(ClassName(), &m_SkillData->Args[0], 0, maxCount);
  SkillAloneHitWatch::OnInstall();
}

HitStruct SkillAlone6101::OnMakeHitWithData(HitStruct hit, EntityBase* target) {
  if (!SkillAlone6001_6101IsOwnDamage(hit, m_Entity) || hit.element != EElementType::eFire || target == nullptr)
    return hit;
  // The rock's own hits are not counted; a bullet hit without weapon data is.
  if (hit.sourcetype == HitSourceType::eBullet && hit.bulletdata != nullptr && hit.bulletdata->weapon != nullptr &&
      hit.bulletdata->weapon->WeaponID == kRockWeapon)
    return hit;
  if (++index < maxCount) return hit;
  index = 0;
  BulletBase* rock = BulletPools::Bullet().CreateBullet(m_Entity, kRockWeapon, target->transform()->position(), 0.0f);
  if (rock == nullptr) return hit;
  BulletTransmit& shot = rock->mBulletTransmit;
  shot.SetEntityAttackRatio(kSkillAlone6101RockRatio);
  shot.CalculateAttackWithEntityAttackRatio();
  shot.SetHitStructElement(EElementType::eFire);
  return hit;
}
