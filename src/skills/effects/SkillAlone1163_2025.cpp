/*
 * Answers events of the owner, a timer or a frame step with buffs, attack raises and direct hits.
 * Most effects add a callback at install and take the same one away at uninstall; hooked_, or a
 * non-zero clockindex, records that a registration is live, so a repeated uninstall does nothing.
 * The timer of SkillAlone1163 and the frame step of SkillAlone1210 call back into the effect
 * itself, so their destructors release them too. Those two share StrikeRandom, which picks the
 * target, shows the strike and sends the buff.
 */
#include "skills/effects/SkillAlone1163_2025.h"

#include <cmath>
#include <string>

#include "battle/DamageTrackerMgr.h"
#include "battle/GameLogic.h"
#include "entities/EntityAction.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "framework/clocks/TimeClock.h"
#include "framework/data/SoundManager.h"
#include "framework/driver/Updater.h"
#include "skills/SkillHelper.h"
#include "tables/generated/Skill_alone.h"

SKILLS_REGISTER_CLASS(SkillAlone1163);
SKILLS_REGISTER_CLASS(SkillAlone1173);
SKILLS_REGISTER_CLASS(SkillAlone1174);
SKILLS_REGISTER_CLASS(SkillAlone1190);
SKILLS_REGISTER_CLASS(SkillAlone1210);
SKILLS_REGISTER_CLASS(SkillAlone1211);
SKILLS_REGISTER_CLASS(SkillAlone1212);
SKILLS_REGISTER_CLASS(SkillAlone1213);
SKILLS_REGISTER_CLASS(SkillAlone1214);
SKILLS_REGISTER_CLASS(SkillAlone2025);

using Zek::Util::TimeClock;
using Zek::Util::Updater;

namespace {

constexpr int32_t kStrikeLook = 6310000;
constexpr int32_t kSkillAlone1163_2025StrikeSound = 5000022;
constexpr int32_t kBlastLook = 6310004;

// Reads as 0 without an entity or its data, which the callers take as no chance, no bonus or no
// pause.
float TagPercent1163(EntityBase* e, const std::string& name) {
  return e != nullptr && e->m_EntityData ? e->m_EntityData->GetTagPercent(name) : 0.0f;
}

int64_t BaseAttack(EntityBase* e) { return e != nullptr && e->m_EntityData ? e->m_EntityData->GetAttackBase() : 0; }

// A thunder strike with `buff` on a random enemy of the owner that can be
// attacked; nothing when there is none.
void StrikeRandom(EntityBase* owner, int32_t buff) {
  EntityManager* registry = SkillHelper::Registry();
  if (owner == nullptr || registry == nullptr) return;
  EntityBase* target = registry->FindCanAttackRandom(*owner);
  if (target == nullptr) return;
  // Read once before the buff is sent, so look and sound share one place whatever the buff does to
  // the target.
  const engine::Vector3 at = target->position();
  GameLogic::PlayEffect(kStrikeLook, at);
  GameLogic::SendBuff(target, owner, buff, {});
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayBattleSpecial(kSkillAlone1163_2025StrikeSound, at);
}

}  // namespace

// ---- Timed strike ---------------------------------------------------------------------------

SkillAlone1163::~SkillAlone1163() {
  // A clockindex of 0 means no timer; OnUninstall resets it, so the timer is not unregistered
  // twice.
  if (clockindex != 0) TimeClock::Unregister(clockindex);
}

void SkillAlone1163::OnInstall() {
  float interval = 0;
  const std::string* text = m_Data != nullptr && !m_Data->Args.empty() ? &m_Data->Args[0] : nullptr;
  // A missing, unreadable or non-positive interval is reported: no timer.
  if (m_Entity == nullptr || !SkillHelper::ReadArg(ClassName(), text, 0, interval)) return;
  // Catches a value that was read well but is 0 or negative; clockindex stays 0 and the effect is
  // idle.
  if (interval <= 0) {
    SkillHelper::ReportBug(ClassName(), "OnInstall " + ClassName() + " interval is not above 0");
    return;
  }
  // The callback holds a bare pointer to this effect, so the timer must not outlive it.
  clockindex = TimeClock::Register("SkillAlone1163", interval, [this] { Tick(); });
}

void SkillAlone1163::OnUninstall() {
  if (clockindex == 0) return;
  TimeClock::Unregister(clockindex);
  clockindex = 0;
}

// A tick that finds no target does nothing and the timer simply runs on.
void SkillAlone1163::Tick() { StrikeRandom(m_Entity, 3229); }

// ---- Hits taken -----------------------------------------------------------------------------

void SkillAlone1173::OnInstall() {
  if (m_Entity == nullptr) return;
  m_Entity->Event_OnHitted.Add({this, &SkillAlone1173::OnHitted});
  hooked_ = true;
}

void SkillAlone1173::OnUninstall() {
  if (!hooked_ || m_Entity == nullptr) return;
  hooked_ = false;
  m_Entity->Event_OnHitted.Remove({this, &SkillAlone1173::OnHitted});
}

void SkillAlone1173::OnHitted() {
  // While the buff is carried further hits send nothing; the first hit after it has gone sends it
  // again.
  if (!m_Entity->getBuffType(buffId)) GameLogic::SendBuff(m_Entity, m_Entity, buffId, {});
}

void SkillAlone1174::OnInstall() {
  if (m_Entity == nullptr) return;
  m_Entity->Event_OnHitted.Add({this, &SkillAlone1174::OnHitted});
  hooked_ = true;
}

void SkillAlone1174::OnUninstall() {
  if (!hooked_ || m_Entity == nullptr) return;
  hooked_ = false;
  m_Entity->Event_OnHitted.Remove({this, &SkillAlone1174::OnHitted});
}

void SkillAlone1174::OnHitted() {
  // Adds up with each call: three hits make 1500. Uninstalling stops further raises but takes none
  // back.
  if (m_Entity->m_EntityData) m_Entity->m_EntityData->ExcuteAttributes("Attack%", 500);
}

// ---- Critical hits --------------------------------------------------------------------------

void SkillAlone1190::OnInstall() {
  if (m_Entity == nullptr || !m_Entity->m_EntityAction) return;
  m_Entity->m_EntityAction->OnMakeHitWithData.Add({this, &SkillAlone1190::OnMakeHitWithData});
  hooked_ = true;
}

void SkillAlone1190::OnUninstall() {
  if (!hooked_ || m_Entity == nullptr || !m_Entity->m_EntityAction) return;
  hooked_ = false;
  m_Entity->m_EntityAction->OnMakeHitWithData.Remove({this, &SkillAlone1190::OnMakeHitWithData});
}

// Sits in a chain that passes the hit along, so it must return it; here it goes on unchanged.
// Damage is negative in real_hit, so zero and healing amounts are passed over, and a target
// already marked is not marked again.
HitStruct SkillAlone1190::OnMakeHitWithData(HitStruct hit, EntityBase* target) {
  if (hit.source.Get() == m_Entity && hit.real_hit < 0 && hit.type == HitType::Crit && target != nullptr &&
      !target->getBuffType(2132))
    GameLogic::SendBuff(target, m_Entity, 2132, {});
  return hit;
}

void SkillAlone1211::OnInstall() {
  if (m_Entity == nullptr) return;
  m_Entity->OnCritWithEntity.Add({this, &SkillAlone1211::OnCrit});
  hooked_ = true;
}

void SkillAlone1211::OnUninstall() {
  if (!hooked_ || m_Entity == nullptr) return;
  hooked_ = false;
  m_Entity->OnCritWithEntity.Remove({this, &SkillAlone1211::OnCrit});
}

void SkillAlone1211::OnCrit(EntityBase* attacker, EntityBase* /*hit*/) {
  // The attacker named by the event is both sender and receiver of the buff; the struck entity
  // plays no part.
  if (attacker != nullptr) GameLogic::SendBuff(attacker, attacker, 2186, {});
}

// ---- The hero's active skill ----------------------------------------------------------------

void SkillAlone1212::OnInstall() {
  if (m_Entity == nullptr || !m_Entity->m_EntityAction) return;
  m_Entity->m_EntityAction->OnHeroSkillExcuted.Add({this, &SkillAlone1212::OnHeroSkill});
  hooked_ = true;
}

void SkillAlone1212::OnUninstall() {
  if (!hooked_ || m_Entity == nullptr || !m_Entity->m_EntityAction) return;
  hooked_ = false;
  m_Entity->m_EntityAction->OnHeroSkillExcuted.Remove({this, &SkillAlone1212::OnHeroSkill});
}

// Sent at every use of the skill, with no test for a buff already carried.
void SkillAlone1212::OnHeroSkill() { GameLogic::SendBuff(m_Entity, m_Entity, 2188, {}); }

void SkillAlone1213::OnInstall() {
  if (m_Entity == nullptr || !m_Entity->m_EntityAction) return;
  m_Entity->m_EntityAction->OnHeroSkillExcuted.Add({this, &SkillAlone1213::OnHeroSkill});
  hooked_ = true;
}

void SkillAlone1213::OnUninstall() {
  if (!hooked_ || m_Entity == nullptr || !m_Entity->m_EntityAction) return;
  hooked_ = false;
  m_Entity->m_EntityAction->OnHeroSkillExcuted.Remove({this, &SkillAlone1213::OnHeroSkill});
}

void SkillAlone1213::OnHeroSkill() {
  // Played before any enemy is looked up, so the blast shows even when it strikes nobody.
  GameLogic::PlayEffect(kBlastLook, m_Entity->position());
  EntityManager* registry = SkillHelper::Registry();
  if (registry == nullptr) return;
  // Negative because hits carry damage as a negative amount: base attack 150 gives -300.
  const int64_t damage = -static_cast<int64_t>(std::ceil(2.0 * static_cast<double>(BaseAttack(m_Entity))));
  // The registry's list is shared: copy it before hitting changes it.
  const std::vector<EntityBase*> near = registry->GetRoundSelfEntities(*m_Entity, 5, false);
  for (EntityBase* e : near) {
    if (e == nullptr) continue;
    // Set anew for each enemy, so a name set by something else during one hit does not carry over
    // to the next.
    DamageTrackerMgr::Instance().SetDamageName("SkillAlone1213");
    GameLogic::SendHit_Skill(m_Entity, e, damage);
  }
}

// ---- Attacks --------------------------------------------------------------------------------

void SkillAlone1214::OnInstall() {
  if (m_Entity == nullptr) return;
  m_Entity->Event_OnAttack.Add({this, &SkillAlone1214::OnAttack});
  hooked_ = true;
}

void SkillAlone1214::OnUninstall() {
  if (!hooked_ || m_Entity == nullptr) return;
  hooked_ = false;
  m_Entity->Event_OnAttack.Remove({this, &SkillAlone1214::OnAttack});
}

void SkillAlone1214::OnAttack() {
  // A tag of 0.3 lets rolls below 0.3 through; with the tag at 0 no roll from 0 to 1 passes.
  if (GameLogic::RandomFloat(0, 1) >= TagPercent1163(m_Entity, "ThunderChainPlus")) return;
  EntityBase* target = m_Entity->m_HatredTarget();
  if (target == nullptr) return;
  const float ratio = 1 + TagPercent1163(m_Entity, "ThunderSkill2DamagePlus");
  // The buff carries the damage as its argument, negative and unrounded: a tag of 0.5 and base
  // attack 100 give -150.
  GameLogic::SendBuff(target, m_Entity, 2143, {-ratio * static_cast<float>(BaseAttack(m_Entity))});
}

void SkillAlone2025::InFrailty() {
  // Without an owner or a current target nothing is sent.
  if (EntityBase* target = m_Entity != nullptr ? m_Entity->m_HatredTarget() : nullptr)
    GameLogic::SendBuff(target, m_Entity, 7082, {});
}

// ---- Walking thunder ------------------------------------------------------------------------

SkillAlone1210::~SkillAlone1210() {
  // Skipped after a normal uninstall, which has already cleared hooked_.
  if (hooked_) Updater::RemoveUpdate("SkillAlone1210", {this, &SkillAlone1210::Step});
}

void SkillAlone1210::OnInstall() {
  if (m_Entity == nullptr) return;
  Updater::AddUpdate("SkillAlone1210", {this, &SkillAlone1210::Step});
  hooked_ = true;
}

void SkillAlone1210::OnUninstall() {
  if (!hooked_) return;
  hooked_ = false;
  Updater::RemoveUpdate("SkillAlone1210", {this, &SkillAlone1210::Step});
}

// Alternates between two states: with fallThunder true it watches for walking and rolls for a
// strike; with it false it only runs down the pause.
void SkillAlone1210::Step(float delta) {
  if (!fallThunder) {
    // Counts down even while the owner stands still or is dead. The step that ends the pause
    // returns too, so the next strike comes one step later at the earliest.
    pauseLeft_ -= delta;
    if (pauseLeft_ <= 0) fallThunder = true;
    return;
  }
  if (m_Entity == nullptr || !m_Entity->IsAlive()) return;
  const engine::Vector3 p = m_Entity->position();
  // All zeros means no place noted yet. The first step only records one; otherwise the distance
  // from the origin would count as walking.
  if (entityPos.x == 0 && entityPos.y == 0 && entityPos.z == 0) {
    entityPos = p;
    return;
  }
  const float dx = p.x - entityPos.x, dy = p.y - entityPos.y, dz = p.z - entityPos.z;
  // Compares squared lengths, so the threshold is 0.1. Shorter moves leave entityPos alone and add
  // up: at 0.04 a step in a straight line, the third step reaches 0.12 and passes.
  if (dx * dx + dy * dy + dz * dz <= 0.01f) return;
  // Moved on before the roll, so a failed roll costs a further stretch of more than 0.1 before the
  // next one.
  entityPos = p;
  if (!GameLogic::RandomPercent(TagPercent1163(m_Entity, "MoveSpeedAddThunder"))) return;
  StrikeRandom(m_Entity, 6003);
  // The pause starts whether or not StrikeRandom found a target. entityPos is not updated during
  // it, so ground covered meanwhile counts at the first step after.
  fallThunder = false;
  pauseLeft_ = TagPercent1163(m_Entity, "MoveSpeedThunderTime");
}
