/*
 * Runs the life cycle of a card: install, rebuild for a new level, and uninstall, with the timers
 * and tag reads that subclasses build on. Install and rebuild both reset the fields and then call
 * the subclass's RefreshWithId. Both sequences and the shown effect belong to the card, and
 * ClearAll lets go of them together.
 */
#include "skills/effects/SkillAloneCardBase.h"

#include <utility>

#include "battle/GameLogic.h"
#include "entities/EntityAction.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "tables/generated/Skill_skill.h"

SkillAloneCardBase::~SkillAloneCardBase() {
  // Virtual calls made here would no longer reach a subclass, so the sequences are killed
  // directly.
  Kill(updateSeq);
  Kill(attackSeq);
}

void SkillAloneCardBase::OnInstall() {
  engine::Log::Info(std::string(name_) + " OnInstall");
  ResetFields();
  // Comes before the hook, so it also runs for an owner without an action component; without skill
  // data the id is 0.
  RefreshWithId(m_SkillData != nullptr ? m_SkillData->SkillID : 0);
  if (m_Entity != nullptr && m_Entity->m_EntityAction) {
    m_Entity->m_EntityAction->UpdateCardSkillAction.Add({this, &SkillAloneCardBase::UpdateSkill});
    hooked_ = true;
    OnCardInstalled();
  }
}

void SkillAloneCardBase::OnUninstall() {
  engine::Log::Info(std::string(name_) + " OnUninstall");
  // The flag pairs this with the hook made at install. ClearAll below runs either way, because the
  // refresh may have started timers without a hook.
  if (hooked_ && m_Entity != nullptr && m_Entity->m_EntityAction) {
    OnCardUninstalling();
    m_Entity->m_EntityAction->UpdateCardSkillAction.Remove({this, &SkillAloneCardBase::UpdateSkill});
  }
  hooked_ = false;
  ClearAll();
}

void SkillAloneCardBase::UpdateSkill(int32_t skillId) {
  // With a first level id of 7500121, 7500125 rebuilds the card and 7500120 is ignored. Old timers
  // stop before the refresh, or they would keep firing beside the new ones.
  if (!LevelAccepted(skillId)) return;
  ClearAll();
  ResetFields();
  RefreshWithId(skillId);
}

engine::SequencePtr SkillAloneCardBase::StartRepeatingTimer(float interval, std::function<void()> callback) {
  return Repeating(interval, -1, std::move(callback));
}

void SkillAloneCardBase::ClearAll() {
  Kill(updateSeq);
  Kill(attackSeq);
  CacheEffect(curEff);
}

bool SkillAloneCardBase::StrikeAllowed(EntityBase* owner) {
  return owner != nullptr && owner->m_HatredTarget() != nullptr && !owner->GetIsDead();
}

EntityBase* SkillAloneCardBase::BattleHero() {
  engine::GameObject* self = GameLogic::Self();
  return self != nullptr ? self->GetComponent<EntityBase>() : nullptr;
}

float SkillAloneCardBase::TagPercent(const std::string& name) {
  EntityBase* hero = BattleHero();
  // A missing hero or missing entity data reads as 0.
  return hero != nullptr && hero->m_EntityData ? hero->m_EntityData->GetTagPercent(name) : 0.0f;
}

int32_t SkillAloneCardBase::TagValue(const std::string& name) {
  EntityBase* hero = BattleHero();
  return hero != nullptr && hero->m_EntityData ? hero->m_EntityData->GetTagValue(name) : 0;
}

void SkillAloneCardBase::Kill(engine::SequencePtr& seq) {
  if (seq) seq->Kill();
  seq = nullptr;
}

engine::SequencePtr SkillAloneCardBase::Repeating(float interval, int loops, std::function<void()> callback) {
  engine::SequencePtr seq = engine::Tweens::NewSequence();
  // The wait comes first: an interval of 2 calls back at 2, 4 and 6 seconds, not at 0.
  seq->AppendInterval(interval);
  seq->AppendCallback(std::move(callback));
  seq->SetLoops(loops, engine::LoopType::Restart);
  return seq;
}

void SkillAloneCardBase::CacheEffect(engine::Ref<engine::GameObject>& eff) {
  if (engine::GameObject* o = eff.Get()) GameLogic::EffectCache(o);
  eff = nullptr;
}
