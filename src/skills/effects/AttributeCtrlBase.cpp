/*
 * Installs one skill effect on an entity and takes it back. Install parses the row's attribute
 * strings into a list, places a pooled effect object, applies the list, and only then runs the
 * subclass hook, which therefore sees the changed attributes. Uninstall works from that same list
 * and object, so Install must come first. A null row or entity skips the steps that need it, but
 * the hooks still run.
 */
#include "skills/effects/AttributeCtrlBase.h"

#include <charconv>

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "platform/core/Transform.h"
#include "tables/generated/Fx_fx.h"
#include "tables/generated/LocalModels.h"
#include "tables/generated/Skill_alone.h"
#include "tables/generated/Skill_skill.h"

namespace {

// Parsing must use up all four characters: "SkillAlone2038" gives 2038, while a tail such as
// "12a4" stops at the letter and gives 0.
int32_t LastFourAsNumber(std::string_view name) {
  if (name.size() < 4) return 0;
  const std::string_view tail = name.substr(name.size() - 4);
  int32_t id = 0;
  const auto [end, ec] = std::from_chars(tail.data(), tail.data() + tail.size(), id);
  return ec == std::errc() && end == tail.data() + tail.size() ? id : 0;
}

}  // namespace

void AttributeCtrlBase::Install(EntityBase* entity, const TableTool::Skill_skill* skilldata,
                                const TableTool::Skill_alone* skill, const SkillArgs& args) {
  bInit = true;
  _classid = LastFourAsNumber(_className);
  m_Entity = entity;
  m_Data = skill;
  m_SkillData = skilldata;
  ExcuteAttributes();
  CreateEffect();
  InstallAttrs(1);
  if (!args.empty()) {
    OnInstall(args);
  } else {
    OnInstall();
  }
}

void AttributeCtrlBase::Uninstall() {
  if (!bInit) return;
  // Cleared before the other steps, so a nested call from OnUninstall returns at once.
  bInit = false;
  RemoveEffect();
  InstallAttrs(-1);
  OnUninstall();
}

void AttributeCtrlBase::ExcuteAttributes() {
  if (m_Data == nullptr) return;
  for (const std::string& s : m_Data->Attributes) list.push_back(TableTool::GoodsData::GetGoodData(s));
}

void AttributeCtrlBase::InstallAttrs(int32_t symbol) {
  if (m_Entity == nullptr || !m_Entity->m_EntityData) return;
  for (const auto& a : list) m_Entity->m_EntityData->ExcuteAttributes(a.goodType, symbol * a.value);
}

void AttributeCtrlBase::CreateEffect() {
  if (m_Data == nullptr || m_Entity == nullptr) return;
  auto* model = TableTool::LocalModelManager::Instance().Fx_fx();
  const TableTool::Fx_fx* fx = model != nullptr ? model->GetBeanById(m_Data->CreateEffectID) : nullptr;
  if (fx == nullptr) return;
  engine::Ref<engine::GameObject> made = GameLogic::EffectGet(fx->Path);
  if (!made) return;
  engine::Transform* t = made->transform();
  // A pooled object may still carry an earlier pose; the resets below seat it exactly on the node.
  if (engine::Transform* node = m_Entity->GetKetNode(fx->Node)) t->SetParent(node, false);
  t->SetLocalPosition(engine::Vector3(0, 0, 0));
  t->SetLocalRotation(engine::Quaternion::Identity());
  t->SetLocalScale(engine::Vector3(1, 1, 1));
  effect = made;
}

void AttributeCtrlBase::RemoveEffect() {
  if (!effect) return;
  GameLogic::EffectCache(effect.Get());
  // Forgetting the object keeps a later call from handing it to the pool twice.
  effect = nullptr;
}

const std::string* AttributeCtrlBase::SkillArg(size_t k) const {
  if (m_SkillData == nullptr || k >= m_SkillData->Args.size()) return nullptr;
  return &m_SkillData->Args[k];
}
