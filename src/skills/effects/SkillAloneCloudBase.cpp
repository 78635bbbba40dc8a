/*
 * Leaves a cloud where a monster died and keeps track of it until its time runs out or the room
 * changes. The death hook adds clouds to mClouds, and CloudTimeOver and OnGotoNextRoom take them
 * out again. A cloud leaves the list before its Deinit, so each entry is torn down once.
 */
#include "skills/effects/SkillAloneCloudBase.h"

#include <algorithm>

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "skills/SkillHelper.h"
#include "skills/effects/SkillCreateBase.h"
#include "tables/generated/Skill_skill.h"

SKILLS_REGISTER_CLASS(SkillAlone1003);
SKILLS_REGISTER_CLASS(SkillAlone1012);
SKILLS_REGISTER_CLASS(SkillAlone1022);

// Repeating the uninstall here does no harm: the flag is already down and the list empty if it ran
// before.
SkillAloneCloudBase::~SkillAloneCloudBase() { OnUninstall(); }

void SkillAloneCloudBase::OnInstall() {
  // A second install is ignored; hooking twice would leave two clouds for each death.
  if (m_Entity == nullptr || hooked_) return;
  m_Entity->OnMonsterDeadAction.Add({this, &SkillAloneCloudBase::DeadAction});
  hooked_ = true;
  room_.Subscribe([this] { OnGotoNextRoom(); });
}

void SkillAloneCloudBase::OnUninstall() {
  if (hooked_ && m_Entity != nullptr) m_Entity->OnMonsterDeadAction.Remove({this, &SkillAloneCloudBase::DeadAction});
  hooked_ = false;
  room_.Unsubscribe();
  // The remaining clouds hold callbacks into this effect, so they are torn down with it.
  OnGotoNextRoom();
}

SkillCreateBase* SkillAloneCloudBase::GetCloud() {
  engine::GameObject* o = GameLogic::EffectGet("Game/SkillPrefab/" + ClassName());
  if (o == nullptr) return nullptr;
  auto* cloud = o->GetComponent<SkillCreateBase>();
  if (cloud == nullptr) {
    SkillHelper::ReportBug(ClassName(), "Game/SkillPrefab/" + ClassName() + " has no cloud");
    // An object without the cloud component goes straight back to the pool, and the caller gets
    // null.
    GameLogic::EffectCache(o);
  }
  return cloud;
}

void SkillAloneCloudBase::DeadAction(EntityBase* dead) {
  if (dead == nullptr || m_Entity == nullptr) return;
  SkillCreateBase* cloud = GetCloud();
  if (cloud == nullptr) return;
  cloud->transform()->SetPosition(dead->position());
  static const std::vector<std::string> kNoArgs;
  cloud->Init(m_Entity, m_SkillData != nullptr ? m_SkillData->Args : kNoArgs);
  cloud->SetTimeCallback([this](SkillCreateBase* c) { CloudTimeOver(c); });
  mClouds.emplace_back(cloud);
}

void SkillAloneCloudBase::CloudTimeOver(SkillCreateBase* cloud) {
  const auto it = std::find_if(mClouds.begin(), mClouds.end(),
                               [cloud](const engine::Ref<SkillCreateBase>& c) { return c.Get() == cloud; });
  // A cloud no longer in the list was already taken out by a room change or an uninstall, so a
  // late callback does nothing.
  if (it == mClouds.end()) return;
  mClouds.erase(it);
  cloud->Deinit();
}

void SkillAloneCloudBase::OnGotoNextRoom() {
  // Taken out first: a cloud's tear-down may not reach back into the list.
  std::vector<engine::Ref<SkillCreateBase>> clouds;
  clouds.swap(mClouds);
  for (const engine::Ref<SkillCreateBase>& cloud : clouds)
    if (SkillCreateBase* c = cloud.Get()) c->Deinit();
}
