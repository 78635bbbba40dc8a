#include "skills/effects/SkillAloneFrailty.h"

#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "tables/generated/Character_Char.h"

void SkillAloneFrailty::OnInstall() {
  if (m_Entity != nullptr) m_Entity->Event_OnAttack.Add({this, &SkillAloneFrailty::OnAttack});
}

void SkillAloneFrailty::OnUninstall() {
  if (m_Entity != nullptr) m_Entity->Event_OnAttack.Remove({this, &SkillAloneFrailty::OnAttack});
}

void SkillAloneFrailty::OnAttack() {
  EntityBase* target = m_Entity != nullptr ? m_Entity->m_HatredTarget() : nullptr;
  if (target == nullptr || !target->m_EntityData) return;
  const EntityData& d = *target->m_EntityData;
  const bool slowed = target->m_Data != nullptr && d.attribute->MoveSpeed.ValueLong() < target->m_Data->Speed;
  if (slowed || d.IsDizzy() || d.Frailty) InFrailty();
}
