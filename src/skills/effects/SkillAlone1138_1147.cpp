/*
 * Alters or answers blows through two handler chains on the owner's action: OnHittedWithData for
 * blows taken and OnMakeHitWithData for blows dealt. A chain handler gets the hit by value and
 * must return it, changed or not, since the returned hit is its result. Damage is a negative
 * real_hit, so making a blow weaker moves it toward 0. Some effects keep state between blows: the
 * attackers already met in this room, and the dodge given so far. What install adds, uninstall
 * removes with the same object and method.
 */
#include "skills/effects/SkillAlone1138_1147.h"

#include <fmt/format.h>
#include <algorithm>
#include <string>

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "platform/core/Log.h"
#include "skills/SkillHelper.h"
#include "tables/generated/Skill_skill.h"

SKILLS_REGISTER_CLASS(SkillAlone1138);
SKILLS_REGISTER_CLASS(SkillAlone1139);
SKILLS_REGISTER_CLASS(SkillAlone1140);
SKILLS_REGISTER_CLASS(SkillAlone1142);
SKILLS_REGISTER_CLASS(SkillAlone1143);
SKILLS_REGISTER_CLASS(SkillAlone1144);
SKILLS_REGISTER_CLASS(SkillAlone1147);

namespace {

// A hit of -50 is damage; 0 and positive values are not.
bool Damage(const HitStruct& hit) { return hit.real_hit < 0; }

// Null for a missing entity or action, which lets install and uninstall skip the hook in one test.
// The action remains owned by the entity.
EntityAction* Chains(EntityBase* e) { return e != nullptr ? e->m_EntityAction.get() : nullptr; }

}  // namespace

// ---- First blow per attacker and room -----------------------------------------------------------

void SkillAlone1138::OnInstall() {
  // Taken only when the row has exactly one argument; any other count leaves the default.
  if (m_SkillData != nullptr && m_SkillData->Args.size() == 1)
    multipler = SkillHelper::ArgFloat(m_SkillData->Args[0], multipler);
  if (EntityAction* a = Chains(m_Entity)) a->OnHittedWithData.Add({this, &SkillAlone1138::OnHittedWithData});
  room_.Subscribe([this](const RoomGenerateBase::Room&) { OnGotoNextRoom(); });
}

void SkillAlone1138::OnUninstall() {
  if (EntityAction* a = Chains(m_Entity)) a->OnHittedWithData.Remove({this, &SkillAlone1138::OnHittedWithData});
  room_.Unsubscribe();
}

HitStruct SkillAlone1138::OnHittedWithData(HitStruct hit) {
  EntityBase* source = hit.source.Get();
  // A hit without a source cannot be remembered, and one without damage does not use up the
  // attacker's first blow.
  if (source == nullptr || !Damage(hit)) return hit;
  // Compares entities by address. A reference whose entity is gone gives null and cannot match,
  // because the source was tested above.
  const bool known = std::any_of(attackEntities.begin(), attackEntities.end(),
                                 [source](const engine::Ref<EntityBase>& e) { return e.Get() == source; });
  if (known) return hit;
  attackEntities.emplace_back(source);
  // The cast cuts toward 0: with a multipler of 0.25, -100 becomes -75 and -50 becomes -37, from
  // -37.5.
  hit.real_hit = static_cast<int64_t>((1.0f - multipler) * static_cast<float>(hit.real_hit));
  return hit;
}

// After this the same attacker counts as new, and its next damaging blow is reduced again.
void SkillAlone1138::OnGotoNextRoom() { attackEntities.clear(); }

// ---- A dodge that heals -------------------------------------------------------------------------

void SkillAlone1139::OnInstall() {
  // Exactly two arguments are expected; otherwise both defaults stay.
  if (m_SkillData != nullptr && m_SkillData->Args.size() == 2) {
    precent = SkillHelper::ArgFloat(m_SkillData->Args[0], precent);
    hpAdd = SkillHelper::ArgFloat(m_SkillData->Args[1], hpAdd);
  }
  if (EntityAction* a = Chains(m_Entity)) a->OnHittedWithData.Add({this, &SkillAlone1139::OnHittedWithData});
}

void SkillAlone1139::OnUninstall() {
  if (EntityAction* a = Chains(m_Entity)) a->OnHittedWithData.Remove({this, &SkillAlone1139::OnHittedWithData});
}

HitStruct SkillAlone1139::OnHittedWithData(HitStruct hit) {
  if (hit.source.Get() == nullptr) return hit;
  // Drawn before the damage test, so a hit with a source uses up a random number even if it does
  // no damage.
  const float draw = GameLogic::RandomFloat(0.0f, 1.0f);
  // The comparison is strict, so a chance of 0 lets no dodge through, even on a draw of 0.
  if (!Damage(hit) || !(draw < precent)) return hit;
  // The percent attribute takes ten-thousandths: an hpAdd of 0.25 is passed as 2500.
  if (m_Entity != nullptr && m_Entity->m_EntityData)
    m_Entity->m_EntityData->ExcuteAttributes("HPRecoverBase%", static_cast<int64_t>(hpAdd * 10000.0f));
  // Type and amount are changed together; SkillAlone1140 recognises a dodge by exactly this pair.
  hit.type = HitType::Miss;
  hit.real_hit = 0;
  return hit;
}

// ---- Dodge that builds up -----------------------------------------------------------------------

void SkillAlone1140::OnInstall() {
  if (m_SkillData != nullptr && m_SkillData->Args.size() == 2) {
    miss = SkillHelper::ArgFloat(m_SkillData->Args[0], miss);
    maxMiss = SkillHelper::ArgFloat(m_SkillData->Args[1], maxMiss);
  }
  if (m_Entity == nullptr) return;
  // Two hooks share addMiss: this event builds the dodge up, and the chain handler below takes it
  // away again after a miss.
  m_Entity->Event_OnHitted.Add({this, &SkillAlone1140::OnHitted});
  if (EntityAction* a = Chains(m_Entity)) a->OnHittedWithData.Add({this, &SkillAlone1140::OnHittedWithData});
}

void SkillAlone1140::OnUninstall() {
  if (m_Entity == nullptr) return;
  m_Entity->Event_OnHitted.Remove({this, &SkillAlone1140::OnHitted});
  if (EntityAction* a = Chains(m_Entity)) a->OnHittedWithData.Remove({this, &SkillAlone1140::OnHittedWithData});
  // The dodge this effect gave goes with it.
  LowerMiss(addMiss);
}

void SkillAlone1140::OnHitted() {
  if (m_Entity == nullptr || !m_Entity->m_EntityData) return;
  EntityData& data = *m_Entity->m_EntityData;
  // This is the owner's whole miss rate, not just the part given here, so dodge from elsewhere
  // also counts toward the limit.
  const float rate = data.attribute->MissRate.Value;
  engine::Log::Info(fmt::format("Miss Rate! {}", rate));
  if (rate >= maxMiss) return;
  // The last step is cut to fit: at rate 0.375, with miss 0.25 and a limit of 0.5, the gain is
  // 0.125, passed on as 1250.
  const float gain = rate + miss > maxMiss ? maxMiss - rate : miss;
  data.ExcuteAttributes("MissRate%", static_cast<int64_t>(gain * 10000.0f));
  // Sums this effect's own gains, so that LowerMiss can take back that share and leave the rest of
  // the rate alone.
  addMiss += gain;
}

HitStruct SkillAlone1140::OnHittedWithData(HitStruct hit) {
  // Both conditions are needed: a hit of 0 of another type does not end the build-up.
  if (hit.real_hit == 0 && hit.type == HitType::Miss) LowerMiss(addMiss);
  return hit;
}

void SkillAlone1140::LowerMiss(float amount) {
  // Takes the amount back as a negative attribute change: 0.375 becomes -3750. An amount of 0
  // sends nothing.
  if (m_Entity != nullptr && m_Entity->m_EntityData && amount != 0)
    m_Entity->m_EntityData->ExcuteAttributes("MissRate%", -static_cast<int64_t>(amount * 10000.0f));
  // Reset even when there was no data to change, so a second call, such as uninstall right after a
  // miss, takes nothing away twice.
  addMiss = 0;
}

// ---- Buffs from the owner's blows ---------------------------------------------------------------

void SkillAlone1143::OnInstall() {
  if (m_SkillData != nullptr && !m_SkillData->Args.empty()) buffId = SkillHelper::ArgInt(m_SkillData->Args[0], buffId);
  if (EntityAction* a = Chains(m_Entity)) a->OnMakeHitWithData.Add({this, &SkillAlone1143::OnMakeHitWithData});
}

void SkillAlone1143::OnUninstall() {
  if (EntityAction* a = Chains(m_Entity)) a->OnMakeHitWithData.Remove({this, &SkillAlone1143::OnMakeHitWithData});
}

HitStruct SkillAlone1143::OnMakeHitWithData(HitStruct hit, EntityBase* /*target*/) {
  // The source must be the owner itself, and healing or empty hits give no buff. The owner is both
  // receiver and sender.
  if (m_Entity != nullptr && hit.source.Get() == m_Entity && Damage(hit))
    GameLogic::SendBuff(m_Entity, m_Entity, buffId, {});
  return hit;
}

void SkillAlone1144::OnInstall() {
  // Needs both the buff and the chance; with one argument neither is read.
  if (m_SkillData != nullptr && m_SkillData->Args.size() >= 2) {
    buffId = SkillHelper::ArgInt(m_SkillData->Args[0], buffId);
    percent = SkillHelper::ArgFloat(m_SkillData->Args[1], percent);
  }
  if (EntityAction* a = Chains(m_Entity)) a->OnMakeHitWithData.Add({this, &SkillAlone1144::OnMakeHitWithData});
}

void SkillAlone1144::OnUninstall() {
  if (EntityAction* a = Chains(m_Entity)) a->OnMakeHitWithData.Remove({this, &SkillAlone1144::OnMakeHitWithData});
}

HitStruct SkillAlone1144::OnMakeHitWithData(HitStruct hit, EntityBase* target) {
  // The draw stands last, so a random number is used only for the owner's damaging blows. The buff
  // goes to the one who was hit.
  if (m_Entity != nullptr && hit.source.Get() == m_Entity && Damage(hit) && GameLogic::RandomPercent(percent))
    GameLogic::SendBuff(target, m_Entity, buffId, {});
  return hit;
}

// ---- Doubled blows ------------------------------------------------------------------------------

void SkillAlone1147::OnInstall() {
  // One argument is enough here, and further ones are ignored.
  if (m_SkillData != nullptr && !m_SkillData->Args.empty())
    percent = SkillHelper::ArgFloat(m_SkillData->Args[0], percent);
  if (EntityAction* a = Chains(m_Entity)) a->OnMakeHitWithData.Add({this, &SkillAlone1147::OnMakeHitWithData});
}

void SkillAlone1147::OnUninstall() {
  if (EntityAction* a = Chains(m_Entity)) a->OnMakeHitWithData.Remove({this, &SkillAlone1147::OnMakeHitWithData});
}

HitStruct SkillAlone1147::OnMakeHitWithData(HitStruct hit, EntityBase* /*target*/) {
  // The draw comes first and so happens for hits without damage too, which then stay as they are.
  // A doubled blow of -40 leaves as -80.
  if (GameLogic::RandomPercent(percent) && Damage(hit)) hit.real_hit *= 2;
  return hit;
}
