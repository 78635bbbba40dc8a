/*
 * Watches the owner's health, movement, dodges and killing blows through events, and changes
 * attributes or sends a buff when the condition holds. Two effects switch a bonus on and off, with
 * bUse telling whether it is applied now, so repeated events do not stack it. The once-only
 * effects are guarded by IsDoneInvincible instead. The hit handlers read the HitStruct and pass it
 * on unchanged.
 */
#include "skills/effects/SkillAlone3002_8009.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "battle/GameLogic.h"
#include "entities/EntityAction.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityType.h"
#include "skills/SkillHelper.h"

SKILLS_REGISTER_CLASS(SkillAlone3002);
SKILLS_REGISTER_CLASS(SkillAlone3003);
SKILLS_REGISTER_CLASS(SkillAlone3004);
SKILLS_REGISTER_CLASS(SkillAlone3005);
SKILLS_REGISTER_CLASS(SkillAlone8003);
SKILLS_REGISTER_CLASS(SkillAlone8006);
SKILLS_REGISTER_CLASS(SkillAlone8008);
SKILLS_REGISTER_CLASS(SkillAlone8009);

namespace {

constexpr float kLowHealth = 0.3f;
constexpr int32_t kStillLook = 3100013;

using HPHandler = engine::Callback<void(int64_t, int64_t, float, int64_t)>;

EntityData* SkillAlone3002_8009Data(EntityBase* e) { return e != nullptr ? e->m_EntityData.get() : nullptr; }

}  // namespace

// ---- Attack speed at low health ------------------------------------------------------------------

void SkillAlone3002::OnInstall() {
  if (m_Entity == nullptr) return;
  // Health is not checked at install: an owner already under the threshold gets the speed at its
  // next health change.
  m_Entity->OnChangeHPAction.Add(HPHandler(this, &SkillAlone3002::OnChangeHP));
  SkillHelper::ReadArg(ClassName(), SkillArg(0), 0, percent);
  SkillHelper::ReadArg(ClassName(), SkillArg(1), 1, speed);
}

void SkillAlone3002::OnUninstall() {
  if (m_Entity != nullptr) m_Entity->OnChangeHPAction.Remove(HPHandler(this, &SkillAlone3002::OnChangeHP));
  // Leaving the event is not enough, because the bonus may be active at this moment and no later
  // event would take it off.
  RemoveSpeed();
}

void SkillAlone3002::OnChangeHP(int64_t /*current*/, int64_t /*max*/, float ratio, int64_t /*change*/) {
  // ratio and percent are both fractions, so 0.3 stands for 30 %, and a ratio equal to the
  // threshold still counts as low.
  if (ratio <= percent)
    AddSpeed();
  else
    RemoveSpeed();
}

void SkillAlone3002::AddSpeed() {
  EntityData* d = SkillAlone3002_8009Data(m_Entity);
  if (bUse || d == nullptr) return;
  // Set before the attributes change, so a health event raised by that change would find the bonus
  // already marked and not add it again.
  bUse = true;
  d->ExcuteAttributes("AttackSpeed%", speed);
}

void SkillAlone3002::RemoveSpeed() {
  EntityData* d = SkillAlone3002_8009Data(m_Entity);
  if (!bUse || d == nullptr) return;
  bUse = false;
  // Subtracts the field's present value, so speed must not change while bUse is true; a bonus
  // added as 20 has to leave as -20.
  d->ExcuteAttributes("AttackSpeed%", -speed);
}

// ---- Resistance while standing still -------------------------------------------------------------

void SkillAlone3003::OnInstall() {
  if (m_Entity == nullptr) return;
  // The bonus starts with the first event that reports a stop, not with the install itself.
  m_Entity->OnMoveEvent.Add(engine::Callback<void(bool)>(this, &SkillAlone3003::OnMove));
  SkillHelper::ReadArg(ClassName(), SkillArg(0), 0, percent);
}

void SkillAlone3003::OnUninstall() {
  if (m_Entity != nullptr) m_Entity->OnMoveEvent.Remove(engine::Callback<void(bool)>(this, &SkillAlone3003::OnMove));
  RemoveDefence();
}

void SkillAlone3003::OnMove(bool moving) {
  if (moving)
    RemoveDefence();
  else
    AddDefence();
}

void SkillAlone3003::AddDefence() {
  EntityData* d = SkillAlone3002_8009Data(m_Entity);
  if (bUse || d == nullptr) return;
  bUse = true;
  d->ExcuteAttributes("DamageResist%", percent);
  // The object is kept because RemoveDefence has to return this very one to the effect pool.
  obj = m_Entity->PlayEffect(kStillLook);
}

void SkillAlone3003::RemoveDefence() {
  EntityData* d = SkillAlone3002_8009Data(m_Entity);
  if (!bUse || d == nullptr) return;
  bUse = false;
  d->ExcuteAttributes("DamageResist%", -percent);
  if (obj) GameLogic::EffectCache(obj.Get());
  // Cleared after the return, so the skill does not hold on to an object the pool may hand out
  // again.
  obj = nullptr;
}

// ---- Once at low health ----------------------------------------------------------------------------

void SkillAlone8003::OnInstall() {
  if (m_Entity == nullptr) return;
  m_Entity->OnChangeHPAction.Add(HPHandler(this, &SkillAlone8003::OnChangeHP));
  hooked_ = true;
}

void SkillAlone8003::OnUninstall() {
  // The flag is set only after the install has found an owner, which is why m_Entity is used below
  // without a null test. It also makes a second uninstall do nothing.
  if (!hooked_) return;
  hooked_ = false;
  m_Entity->OnChangeHPAction.Remove(HPHandler(this, &SkillAlone8003::OnChangeHP));
}

void SkillAlone8003::OnChangeHP(int64_t /*current*/, int64_t /*max*/, float ratio, int64_t /*change*/) {
  // A drop to 0.25 sends the buff; healing to 0.8 and dropping again sends nothing, since the flag
  // stays set.
  if (ratio > kLowHealth || IsDoneInvincible) return;
  GameLogic::SendBuff(m_Entity, buffId, {});
  IsDoneInvincible = true;
}

void SkillAlone8008::OnInstall() {
  if (m_Entity != nullptr) m_Entity->OnChangeHPAction.Add(HPHandler(this, &SkillAlone8008::OnChangeHP));
}

void SkillAlone8008::OnUninstall() {
  if (m_Entity != nullptr) m_Entity->OnChangeHPAction.Remove(HPHandler(this, &SkillAlone8008::OnChangeHP));
}

void SkillAlone8008::OnChangeHP(int64_t /*current*/, int64_t /*max*/, float ratio, int64_t /*change*/) {
  EntityData* d = SkillAlone3002_8009Data(m_Entity);
  // Missing data is tested before the flag is set, so the single chance is not used up when no
  // bonus can be given.
  if (ratio > kLowHealth || IsDoneInvincible || d == nullptr) return;
  IsDoneInvincible = true;
  // The cast cuts the fraction instead of rounding: a tag value of 0.125 gives 12.5 and the text
  // "Attack% + 12".
  const auto n = static_cast<int64_t>(d->GetTagPercent("TalentLowHPAttack") * 100.0f);
  d->ExcuteAttributes(std::string_view("Attack% + " + std::to_string(n)));
}

// ---- Dodges and killing blows --------------------------------------------------------------------

void SkillAlone8006::OnInstall() {
  if (m_Entity != nullptr && m_Entity->m_EntityAction)
    m_Entity->m_EntityAction->OnHittedWithData.Add({this, &SkillAlone8006::OnHittedWithData});
}

void SkillAlone8006::OnUninstall() {
  if (m_Entity != nullptr && m_Entity->m_EntityAction)
    m_Entity->m_EntityAction->OnHittedWithData.Remove({this, &SkillAlone8006::OnHittedWithData});
}

HitStruct SkillAlone8006::OnHittedWithData(HitStruct hit) {
  // A dodge shows up as a Miss with zero damage. The source must still exist, and the owner is
  // tested for null before getBuffType is called on it.
  if (hit.real_hit == 0 && hit.type == HitType::Miss && hit.source.Get() != nullptr && m_Entity != nullptr &&
      !m_Entity->getBuffType(buffId))
    GameLogic::SendBuff(m_Entity, buffId, {});
  return hit;
}

void SkillAlone8009::OnInstall() {
  if (m_Entity != nullptr && m_Entity->m_EntityAction)
    m_Entity->m_EntityAction->OnMakeHitWithData.Add({this, &SkillAlone8009::OnMakeHitWithData});
}

void SkillAlone8009::OnUninstall() {
  if (m_Entity != nullptr && m_Entity->m_EntityAction)
    m_Entity->m_EntityAction->OnMakeHitWithData.Remove({this, &SkillAlone8009::OnMakeHitWithData});
}

HitStruct SkillAlone8009::OnMakeHitWithData(HitStruct hit, EntityBase* target) {
  EntityData* d = SkillAlone3002_8009Data(m_Entity);
  // Damage is stored as a negative real_hit, so zero and positive values leave here, as do hits
  // whose source is not the owner.
  if (d == nullptr || target == nullptr || !target->m_EntityData || hit.source.Get() != m_Entity || hit.real_hit >= 0)
    return hit;
  if (!target->IsSurvivorElite() && !target->IsElite() && target->Type() != EntityType::Boss) return hit;
  // The sign is turned to compare damage with the health the target has now: at CurrentHP 100 a
  // hit of -120 goes on to the healing and one of -80 returns.
  if (-hit.real_hit <= target->m_EntityData->CurrentHP) return hit;
  const float p = d->GetTagPercent("TalentKillBossHPRecover");
  // The percent keeps its fraction here, unlike the bonus of SkillAlone8008: 0.125 writes
  // "HPRecover% + 12.5".
  d->ExcuteAttributes(std::string_view(fmt::format("HPRecover% + {}", p * 100.0f)));
  return hit;
}
