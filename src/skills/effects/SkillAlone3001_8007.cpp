/*
 * Turns milestones of a run (rooms built, waves completed, skills learned) into self-removal,
 * buffs or attribute changes. Room effects listen through a SkillRoomToken, wave and growth
 * effects through the owner's EntityAction, and the pet effects act at install without
 * subscribing. The growth effects remember the count they have already paid for and grant only the
 * difference, so their handlers can run repeatedly without stacking. Wave and growth bonuses are
 * handed to ExcuteAttributes as text, after the fraction from the tag has been rounded to a whole
 * percent.
 */
#include "skills/effects/SkillAlone3001_8007.h"

#include <cmath>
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

SKILLS_REGISTER_CLASS(SkillAlone3001);
SKILLS_REGISTER_CLASS(SkillAlone8004);
SKILLS_REGISTER_CLASS(SkillAlone8005);
SKILLS_REGISTER_CLASS(SkillAlone8007);
SKILLS_REGISTER_CLASS(SkillAlone8001);
SKILLS_REGISTER_CLASS(SkillAlone8002);
SKILLS_REGISTER_CLASS(SkillAlone7001);
SKILLS_REGISTER_CLASS(SkillAlone7002);

namespace {

EntityData* Data3001(EntityBase* e) { return e != nullptr ? e->m_EntityData.get() : nullptr; }

// The nearest whole number, halves to the even one.
int64_t RoundHalfEven(float x) {
  const double v = static_cast<double>(x);
  // floor keeps diff between 0 and 1 for negative input too. 2.5 gives low 2, which is even, so 2;
  // 3.5 gives low 3, so 4; -1.5 gives low -2, so -2.
  const double low = std::floor(v);
  const double diff = v - low;
  if (diff < 0.5) return static_cast<int64_t>(low);
  if (diff > 0.5) return static_cast<int64_t>(low) + 1;
  const auto n = static_cast<int64_t>(low);
  return n % 2 == 0 ? n : n + 1;
}

void Apply(EntityBase* e, const std::string& text) {
  // The view only borrows the caller's string, which lives until this call returns even when it is
  // a temporary.
  if (EntityData* d = Data3001(e)) d->ExcuteAttributes(std::string_view(text));
}

// The pets of the owner whose character row is `charId`.
template <class F>
void ForPets(EntityBase* owner, int32_t charId, F&& f) {
  EntityData* d = Data3001(owner);
  if (d == nullptr) return;
  const auto pets = d->mBabies;  // a handler may change the list
  // The tests here guarantee that a pet passed to f is not null and has m_EntityData, which the
  // handlers below use without checking again.
  for (const auto& pet : pets)
    if (EntityBase* p = pet.Get(); p != nullptr && p->m_EntityData && p->m_EntityData->CharID == charId) f(p);
}

}  // namespace

// ---- Rooms -----------------------------------------------------------------------------------------

void SkillAlone3001::OnInstall() {
  // Read before subscribing, so the room callback does not compare with the default 0 when an
  // argument is given. With level 3, room 3 passes and room 4 ends the skill.
  SkillHelper::ReadArg(ClassName(), SkillArg(0), 0, level);
  room_.Subscribe([this](const RoomGenerateBase::Room& room) {
    if (room.RoomID > level) Uninstall();
  });
}

void SkillAlone3001::OnUninstall() { room_.Unsubscribe(); }

void SkillAloneRoomBuff::OnInstall() {
  room_.Subscribe([this] {
    // The hero is looked up at each room instead of being kept from install, so a room without a
    // hero is simply skipped.
    if (EntityBase* hero = SkillHelper::Hero()) GameLogic::SendBuff(hero, buffId, {});
  });
}

void SkillAloneRoomBuff::OnUninstall() { room_.Unsubscribe(); }

// ---- Waves -----------------------------------------------------------------------------------------

void SkillAlone8007::OnInstall() {
  // A lambda cannot be compared with another, so the owner object and the name string have to be
  // the same here and in OnUninstall for the removal to match. The lambda also drops the handler's
  // result to fit a void callback.
  if (m_Entity != nullptr && m_Entity->m_EntityAction)
    m_Entity->m_EntityAction->OnWaveCompleted.Add(
        engine::Callback<void(int32_t)>(this, "OnWaveCompleted", [this](int32_t w) { OnWaveCompleted(w); }));
}

void SkillAlone8007::OnUninstall() {
  if (m_Entity != nullptr && m_Entity->m_EntityAction)
    m_Entity->m_EntityAction->OnWaveCompleted.Remove(
        engine::Callback<void(int32_t)>(this, "OnWaveCompleted", [this](int32_t w) { OnWaveCompleted(w); }));
}

int32_t SkillAlone8007::OnWaveCompleted(int32_t wave) {
  curWave = wave;
  EntityData* d = Data3001(m_Entity);
  // Wave 0 is recorded but heals nothing. From wave 1 on, a tag value of 0.05 becomes 5 and the
  // text "HPRecover% + 5".
  if (wave >= 1 && d != nullptr) {
    const int64_t n = RoundHalfEven(d->GetTagPercent("WaveCompleteHPRecover") * 100.0f);
    const std::string attr = "HPRecover% + " + std::to_string(n);
    d->ExcuteAttributes(std::string_view(attr));
    engine::Log::Info("attr is " + attr);
    engine::Log::Info("curWave is " + std::to_string(wave));
  }
  return curWave;
}

// ---- Growth ----------------------------------------------------------------------------------------

void SkillAlone8001::OnInstall() {
  // The rate is read once and kept, so a later change of the tag does not reach this skill;
  // SkillAlone8002 reads its own rate at every check.
  if (EntityData* d = Data3001(m_Entity)) radio = d->GetTagPercent("SkillLearnAttackSpeedBoost");
  if (m_Entity != nullptr && m_Entity->m_EntityAction)
    m_Entity->m_EntityAction->OnDoLearnSkill.Add(engine::Callback<void()>(this, &SkillAlone8001::OnDoLearnSkill));
}

void SkillAlone8001::OnUninstall() {
  if (m_Entity != nullptr && m_Entity->m_EntityAction)
    m_Entity->m_EntityAction->OnDoLearnSkill.Remove(engine::Callback<void()>(this, &SkillAlone8001::OnDoLearnSkill));
}

void SkillAlone8001::OnDoLearnSkill() {
  if (m_Entity == nullptr) return;
  const int32_t c = m_Entity->GetCurSkillCount();
  // curCount starts at 0, so the first event also pays for skills learned earlier. With radio
  // 0.02, going from 3 to 5 skills adds (5 - 3) * 2 = 4. A falling count takes nothing back.
  if (curCount >= c) return;
  const int64_t add = (c - curCount) * RoundHalfEven(radio * 100.0f);
  curCount = c;
  if (add > 0) Apply(m_Entity, "AttackSpeed% + " + std::to_string(add));
}

void SkillAlone8002::OnInstall() {
  if (m_Entity != nullptr && m_Entity->m_EntityAction)
    m_Entity->m_EntityAction->OnDoLearnSkill.Add(
        engine::Callback<void()>(this, &SkillAlone8002::CheckBulletCountChange));
  // Bullets gained before the install count as well; without this call their bonus would wait for
  // the next learned skill.
  CheckBulletCountChange();
}

void SkillAlone8002::OnUninstall() {
  if (m_Entity != nullptr && m_Entity->m_EntityAction)
    m_Entity->m_EntityAction->OnDoLearnSkill.Remove(
        engine::Callback<void()>(this, &SkillAlone8002::CheckBulletCountChange));
}

void SkillAlone8002::CheckBulletCountChange() {
  EntityData* d = Data3001(m_Entity);
  if (d == nullptr) return;
  radio = d->GetTagPercent("BulletNumAttackBoost");
  const EntityAttributeBase& a = *d->attribute;
  // Side and ForSide count double. Forward 2, Continue 1 and Side 1 give 2 + 1 + 2 - 1 = 4; from a
  // curBulletCount of 1 that is 3 more, and a radio of 0.05 then writes "Attack% + 15".
  const auto count = static_cast<int32_t>(a.Bullet_Forward.ValueLong() + a.Bullet_Backward.ValueLong() +
                                          a.Bullet_Continue.ValueLong() +
                                          2 * (a.Bullet_Side.ValueLong() + a.Bullet_ForSide.ValueLong()) - 1);
  // The recorded count only rises, so bullets that are lost and regained are not paid for twice.
  if (curBulletCount >= count) return;
  engine::Log::Info("curBulletCount " + std::to_string(curBulletCount));
  engine::Log::Info("count " + std::to_string(count));
  const int64_t add = (count - curBulletCount) * RoundHalfEven(radio * 100.0f);
  Apply(m_Entity, "Attack% + " + std::to_string(add));
  curBulletCount = count;
}

// ---- Pets ------------------------------------------------------------------------------------------

void SkillAlone7001::OnInstall() {
  // Either argument is read only when both are present; otherwise mBabyID stays 0 and percent
  // stays 20.
  if (m_SkillData != nullptr && m_SkillData->Args.size() > 1) {
    SkillHelper::ReadArg(ClassName(), SkillArg(0), 0, mBabyID);
    int32_t whole = static_cast<int32_t>(percent);
    if (SkillHelper::ReadArg(ClassName(), SkillArg(1), 1, whole)) percent = static_cast<float>(whole);
  }
  EntityBase* hero = SkillHelper::Hero();
  EntityData* heroData = Data3001(hero);
  const float attack = heroData != nullptr ? static_cast<float>(heroData->GetAttackBase(0)) : 0.0f;
  // The hero's attack sets the amount, but the owner's pets receive it. At 20 percent an attack of
  // 152 gives 30.4, which the cast cuts to 30; without hero data the amount is 0.
  const auto value = static_cast<int64_t>(percent * 0.01f * attack);
  ForPets(m_Entity, mBabyID, [value](EntityBase* pet) { pet->m_EntityData->attribute->Excute("Attack", value); });
}

void SkillAlone7002::OnInstall() {
  if (m_SkillData != nullptr && m_SkillData->Args.size() > 1) {
    SkillHelper::ReadArg(ClassName(), SkillArg(0), 0, mBabyID);
    SkillHelper::ReadArg(ClassName(), SkillArg(1), 1, tagBuff);
  }
  const int32_t buff = tagBuff;
  ForPets(m_Entity, mBabyID, [buff](EntityBase* pet) { GameLogic::SendBuff(pet, pet, buff, {}); });
}
