/*
 * Gives the owner a buff at each kill and, at some attacks, an extra volley that lasts until it is
 * taken back. Both effects work through the owner's callbacks: OnInstall adds them, OnUninstall
 * removes them, and hooked_ makes an uninstall without a completed install do nothing. The volley
 * effect keeps isAdd as its record of an outstanding bonus, so the BulletContinue point goes back
 * once, however many callers ask for it.
 */
#include "skills/effects/SkillAlone2002_2023.h"

#include <string>

#include "battle/GameLogic.h"
#include "entities/EntityAction.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "platform/core/Time.h"
#include "skills/SkillHelper.h"
#include "tables/generated/Skill_skill.h"

SKILLS_REGISTER_CLASS(SkillAlone2002);
SKILLS_REGISTER_CLASS(SkillAlone2023);

namespace {

constexpr const char* kFireFlare = "game/hero/Bullet_Hero1002Fire_MuzzleFlare";

void SetHeroFlare(const std::string& path) {
  EntityBase* hero = SkillHelper::Hero();
  if (hero != nullptr && hero->m_EntityAction) hero->m_EntityAction->newFireEffectPath = path;
}

}  // namespace

// ---- Buff per kill ----------------------------------------------------------------------------

void SkillAlone2002::OnInstall() {
  if (const std::string* text = SkillArg(0)) buffId = SkillHelper::ArgInt(*text, buffId);
  if (m_Entity == nullptr) return;
  m_Entity->OnMonsterDeadAction.Add({this, &SkillAlone2002::OnKill});
  hooked_ = true;
}

void SkillAlone2002::OnUninstall() {
  if (!hooked_ || m_Entity == nullptr) return;
  hooked_ = false;
  m_Entity->OnMonsterDeadAction.Remove({this, &SkillAlone2002::OnKill});
}

void SkillAlone2002::OnKill(EntityBase* killed) { GameLogic::SendBuff(m_Entity, killed, buffId, {}); }

// ---- Extra consecutive volley -----------------------------------------------------------------

void SkillAlone2023::OnInstall() {
  if (m_Entity == nullptr || !m_Entity->m_EntityAction) return;
  m_Entity->m_EntityAction->FireOnce.Add({this, &SkillAlone2023::FireOnce});
  m_Entity->m_EntityAction->FireOver.Add({this, &SkillAlone2023::FireOver});
  hooked_ = true;
}

void SkillAlone2023::OnUninstall() {
  if (!hooked_ || m_Entity == nullptr || !m_Entity->m_EntityAction) return;
  hooked_ = false;
  m_Entity->m_EntityAction->FireOnce.Remove({this, &SkillAlone2023::FireOnce});
  m_Entity->m_EntityAction->FireOver.Remove({this, &SkillAlone2023::FireOver});
  TakeBack();
}

void SkillAlone2023::FireOnce() {
  // A point still held from the previous attack goes back first, so the bonus never stacks above
  // one.
  TakeBack();
  const float now = engine::Time::time();
  // With the last bonus at 10.0 s, an attack at 12.0 s fails (2.0 < 2.5) and one at 12.5 s may
  // pass. lastExcuteTime moves only on success, so a lost draw does not restart the wait.
  if (GameLogic::RandomFloat(0, 1) >= rate || now - lastExcuteTime < interval) return;
  lastExcuteTime = now;
  SetHeroFlare(kFireFlare);
  if (m_Entity->m_EntityData) m_Entity->m_EntityData->ExcuteAttributes("BulletContinue", 1);
  isAdd = true;
}

void SkillAlone2023::TakeBack() {
  if (!isAdd) return;
  isAdd = false;
  if (m_Entity != nullptr && m_Entity->m_EntityData) m_Entity->m_EntityData->ExcuteAttributes("BulletContinue", -1);
  SetHeroFlare("");
}
