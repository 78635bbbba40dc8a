#include "skills/effects/SkillAloneGoodCtrlBase.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityManager.h"
#include "framework/driver/Updater.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "skills/SkillHelper.h"
#include "skills/effects/SkillAloneBase.h"
#include "tables/generated/Skill_alone.h"
#include "tables/generated/Skill_skill.h"

void SkillAloneGoodCtrlBase::Init(EntityBase* owner, SkillAloneBase* effect) {
  m_Entity = engine::Ref<EntityBase>(owner);
  mSkillAlone = effect;
  debuffs = effect != nullptr && effect->m_Data != nullptr ? effect->m_Data->DeBuffs : std::vector<int32_t>{};
  time = 0;
  const TableTool::Skill_skill* skill = effect != nullptr ? effect->m_SkillData : nullptr;
  const std::string text = skill != nullptr && skill->Args.size() > 1 ? skill->Args[1] : std::string();
  char* end = nullptr;
  const float t = std::strtof(text.c_str(), &end);
  if (!text.empty() && end == text.c_str() + text.size() && std::isfinite(t)) {
    time = t;
  } else {
    SkillHelper::ReportBug("SkillAloneGoodCtrlBase", "Init life time is not a number: \"" + text + "\"");
  }
  starttime = Zek::Util::Updater::AliveTime();
  mList.clear();
  live_ = true;
  OnInit();
}

void SkillAloneGoodCtrlBase::DeInit() {
  live_ = false;
  GameLogic::EffectCache(gameObject());
}

void SkillAloneGoodCtrlBase::UpdateProcess() {
  if (!live_) return;
  if (Zek::Util::Updater::AliveTime() - starttime > time) {
    DeInit();
    if (OnGoodDeInit) OnGoodDeInit(this);
  }
  EntityBase* owner = m_Entity.Get();
  const std::vector<engine::Ref<EntityBase>> inside = mList;
  for (const engine::Ref<EntityBase>& r : inside) {
    EntityBase* e = r.Get();
    if (e == nullptr) continue;
    for (int32_t id : debuffs) GameLogic::SendBuffInternal(e, owner, id, std::vector<float>{});
  }
}

EntityBase* SkillAloneGoodCtrlBase::EnemyOfBody(engine::Collider* other) {
  engine::GameObject* o = other != nullptr ? other->gameObject() : nullptr;
  if (o == nullptr || o->layer() != engine::LayerMask::NameToLayer("Player")) return nullptr;
  return SkillHelper::GetEntityByChild(o);
}

void SkillAloneGoodCtrlBase::OnTriggerEnter(engine::Collider* other) {
  EntityBase* e = EnemyOfBody(other);
  EntityBase* owner = m_Entity.Get();
  if (e == nullptr || owner == nullptr || GameLogic::IsSameTeam(owner->gameObject(), e->gameObject()) ||
      !CanHitEntity(e))
    return;
  mList.emplace_back(e);  // a second contact lists it again
}

void SkillAloneGoodCtrlBase::OnTriggerExit(engine::Collider* other) {
  EntityBase* e = EnemyOfBody(other);
  if (e == nullptr) return;
  for (auto it = mList.begin(); it != mList.end(); ++it) {
    if (it->Get() != e) continue;
    mList.erase(it);
    return;
  }
}
