/*
 * Turns a talent row and a level into attribute strings, applies them to the hero's data and owns
 * the skills it adds. Install builds and applies the strings but adds no skills; InstallSkills is
 * a separate call. m_Attributes records what was applied, so removal replays the same strings with
 * the sign reversed.
 */
#include "entities/LabTalentBase.h"

#include <cmath>
#include <string>

#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "framework/util/NumberText.h"
#include "platform/core/Log.h"
#include "skills/SkillBase.h"
#include "tables/generated/LocalModels.h"
#include "tables/queries/GoodsData.h"

LabTalentBase::~LabTalentBase() = default;

void LabTalentBase::Install(EntityBase* entity, const TableTool::Lab_talent* data, int32_t level) {
  m_Entity = entity;
  m_Data = data;
  curLv = level;
  InitAttributes();
  UpdateAttributes(1);
}

// Appends without clearing, so a rebuild must empty m_Attributes first. Growth counts from level
// 1: a growth of 2.5 at level 4 gives 3 * 2.5 = 7.5, cut to 7, as a second string after the base
// one.
void LabTalentBase::InitAttributes() {
  if (m_Data == nullptr) return;
  const std::vector<std::string>& base = m_Data->BaseAttributes;
  for (size_t i = 0; i < base.size(); ++i) {
    // 1. The base attribute
    const std::string& text = base[i];
    m_Attributes.push_back(text);
    // 2. Its growth per level
    const float g = i < m_Data->AddAttributes.size() ? m_Data->AddAttributes[i] : 0.0f;
    if (!(g > 0)) continue;
    const std::string name = text.substr(0, text.find(' '));
    std::string amount;
    if (name.find("SP:") != std::string::npos && text.find('%') != std::string::npos) {
      // Turns a fraction into a percentage rounded to one decimal before multiplying: 0.015
      // becomes 1.5, which at level 3 gives 3.
      const float step = std::nearbyint(g * 100.0f * 10.0f) / 10.0f;
      amount = Zek::Util::NumberText::General(step * static_cast<float>(curLv - 1)) + "%";
    } else {
      amount = std::to_string(static_cast<int64_t>(static_cast<float>(curLv - 1) * g));
    }
    m_Attributes.push_back(name + " + " + amount);
  }
}

void LabTalentBase::UpdateAttributes(int32_t sign) {
  EntityData* data = m_Entity != nullptr ? m_Entity->m_EntityData.get() : nullptr;
  for (const std::string& text : m_Attributes) {
    engine::Log::Info("Attributes " + text);
    if (data == nullptr) continue;
    if (text.find("SP:") != std::string::npos) {
      // Tags take the direction as a removal flag, whereas plain attributes below take a signed
      // value.
      data->ExcuteSkillTag(text, sign == -1);
    } else {
      const TableTool::GoodsData::GoodData parsed = TableTool::GoodsData::GetGoodData(text);
      data->ExcuteAttributes(parsed.goodType, sign * parsed.value);
    }
  }
}

void LabTalentBase::InstallSkills() {
  if (m_Data == nullptr) return;
  for (int32_t id : m_Data->Skills) AddSkill(id);
}

void LabTalentBase::AddSkill(int32_t skillId, const SkillArgs& args) {
  // An id already in the map is skipped, so a repeated id installs one skill.
  if (m_Entity == nullptr || skillsList.count(skillId) != 0) return;
  const auto* row = TableTool::LocalModelManager::Instance().Skill_skill()->GetBeanById(skillId);
  if (row == nullptr) return;
  auto skill = std::make_unique<SkillBase>();
  skill->Install(*m_Entity, *row, args);
  skillsList[skillId] = std::move(skill);
}

void LabTalentBase::RemoveSkill(int32_t skillId) {
  auto it = skillsList.find(skillId);
  if (it == skillsList.end()) return;
  // Must come before the erase, which destroys the skill.
  it->second->Uninstall();
  skillsList.erase(it);
}

void LabTalentBase::UninstallAllSkills() {
  if (m_Data == nullptr) return;
  for (int32_t id : m_Data->Skills) RemoveSkill(id);
}

void LabTalentBase::UpdateLevel(int32_t level) {
  if (level == curLv) return;
  // Takes the old strings back while they still exist; clearing them or changing curLv first would
  // lose the amounts to remove. Skills stay as they are.
  UpdateAttributes(-1);
  m_Attributes.clear();
  curLv = level;
  InitAttributes();
  UpdateAttributes(1);
}

void LabTalentBase::Uninstall() {
  UpdateAttributes(-1);
  UninstallAllSkills();
  m_Attributes.clear();
  skillsList.clear();
}
