// The volley swaps to the fire and poison grenades.
#include "skills/effects/SkillAlone1160_1170.h"

#include <cmath>

#include "entities/EntityAction.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "skills/SkillHelper.h"
#include "tables/generated/Skill_skill.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/WeaponBase.h"

SKILLS_REGISTER_CLASS(SkillAlone1160);
SKILLS_REGISTER_CLASS(SkillAlone1170);

// The order matters little to the hook itself, but SetPeriod runs only here, so the period is
// fixed at install: FireOnce compares against the stored fireMaxCount and never reads the tag
// again.
void SkillAloneVolleySwap::OnInstall() {
  if (m_SkillData != nullptr && !m_SkillData->Args.empty())
    hitratio = SkillHelper::ArgFloat(m_SkillData->Args[0], hitratio);
  SetPeriod();
  if (m_Entity == nullptr || !m_Entity->m_EntityAction) return;
  m_Entity->m_EntityAction->FireOnce.Add({this, &SkillAloneVolleySwap::FireOnce});
  hooked_ = true;
}

void SkillAloneVolleySwap::OnUninstall() {
  if (!hooked_ || m_Entity == nullptr || !m_Entity->m_EntityAction) return;
  hooked_ = false;
  m_Entity->m_EntityAction->FireOnce.Remove({this, &SkillAloneVolleySwap::FireOnce});
}

// Runs on the owner's FireOnce event. With fireMaxCount 5, calls 1 to 4 select the weapon's own
// bullet; call 5 selects bulletid and restarts the count, so call 6 puts the own bullet back.
void SkillAloneVolleySwap::FireOnce() {
  auto* weapon = m_Entity != nullptr ? dynamic_cast<WeaponBase*>(m_Entity->m_Weapon.get()) : nullptr;
  if (weapon == nullptr || weapon->m_Data == nullptr) return;
  ++fireCount;
  if (fireCount < fireMaxCount) {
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
  // The 0.01 lifts a sum that floats just under a whole number: 0.995 still counts as 1, giving 5
  // - 1 = 4.
  fireMaxCount = initFireMaxCount - static_cast<int32_t>(std::floor(reduce + 0.01f));
}
