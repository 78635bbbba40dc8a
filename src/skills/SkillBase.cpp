/*
 * Puts one skill row on an entity and later takes it off again. Both Install overloads end in the
 * pointer one, which stores entity and row, then runs InstallEffects and the OnInstall hook.
 * InstallEffects must get past the category rule and a parse check of the row's own strings before
 * it sets applied_, and Uninstall reads that flag to decide whether there is anything to give
 * back. Entity and row are held as plain pointers, so both must outlive the installed skill.
 */
#include "skills/SkillBase.h"

#include <set>
#include <string>

#include "battle/GameLogic.h"
#include "entities/BattleStruct.h"
#include "entities/EBattleAction.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "framework/util/ContentUseLog.h"
#include "platform/core/ResetRegistry.h"
#include "skills/SkillHelper.h"
#include "tables/generated/LocalModels.h"
#include "tables/generated/Skill_alone.h"
#include "tables/generated/Skill_skill.h"

namespace {

// The skills the hero wears (equipment and pets); none for other entities.
std::vector<int32_t> WornSkills(EntityBase& entity) {
  // An entity that is not a hero yields an empty list, so the category rule finds no rival for it.
  const auto* hero = dynamic_cast<const EntityHero*>(&entity);
  return hero != nullptr ? hero->GetEquipSkills() : std::vector<int32_t>{};
}

constexpr int32_t kWeaponSkillFirst = 9030000;
constexpr int32_t kWeaponSkillLast = 9030099;

std::set<std::string>& SkillBaseReported() {
  static std::set<std::string> reports;
  return reports;
}

// One report per message: a message names its id where there is one.
void Report(const std::string& message, int32_t id) {
  // The key joins message and id, so the same fault met again stays silent until ResetReports
  // clears the set.
  if (!SkillBaseReported().insert(message + "#" + std::to_string(id)).second) return;
  SkillHelper::ReportBug("AddSkill", message);
}

const TableTool::Skill_skill* SkillRow(int32_t id) {
  auto* model = TableTool::LocalModelManager::Instance().Skill_skill();
  return model != nullptr ? model->GetBeanById(id) : nullptr;
}

const TableTool::Skill_alone* EffectRow(int32_t id) {
  auto* model = TableTool::LocalModelManager::Instance().Skill_alone();
  return model != nullptr ? model->GetBeanById(id) : nullptr;
}

// Whether every plain attribute string would be applied (bad ones are
// reported by the numbers, once per text).
bool AttributesParse(EntityBase& entity, const std::vector<std::string>& texts) {
  if (!entity.m_EntityData) return true;
  for (const std::string& t : texts)
    if (!entity.m_EntityData->CheckAttributeString(t)) return false;
  return true;
}

// A text with "SP:" anywhere in it is read as a skill tag, the others as plain attributes. The
// parsed tag values are thrown away; only whether they parse matters here.
bool SkillAttributesParse(EntityBase& entity, const std::vector<std::string>& texts) {
  if (!entity.m_EntityData) return true;
  for (const std::string& t : texts) {
    if (t.find("SP:") != std::string::npos) {
      std::string name, op;
      int32_t value = 0;
      float percent = 0;
      if (!EntityData::ParseSkillTag(t, name, value, percent, op)) return false;
    } else if (!entity.m_EntityData->CheckAttributeString(t)) {
      return false;
    }
  }
  return true;
}

const engine::ResetRegistry::Entry kSkillBaseReset("skills.SkillBase", &SkillBase::ResetReports);

}  // namespace

SkillBase::SkillBase() = default;
SkillBase::~SkillBase() = default;

void SkillBase::ResetReports() { SkillBaseReported().clear(); }

void SkillBase::Install(EntityBase& entity, const TableTool::Skill_skill& row, const SkillArgs& args) {
  Install(&entity, &row, args);
}

// Both pointers are stored before the check, so after "error 1" at least one is null and Uninstall
// returns early. Neither hook runs for such an install.
void SkillBase::Install(EntityBase* entity, const TableTool::Skill_skill* data, const SkillArgs& args) {
  m_Entity = entity;
  m_Data = data;
  if (data == nullptr || entity == nullptr) {
    Report("error 1", 0);
    return;
  }
  Zek::Util::ContentUseLog::Loaded(Zek::Util::ContentUseLog::Kind::Skill, data->SkillID);
  InstallEffects(args);
  // Runs even when InstallEffects refused the row, so an override that relies on the row's effects
  // has to ask Applied() first.
  OnInstall(args);
}

void SkillBase::InstallEffects(const SkillArgs& args) {
  if (!IsLegalToAddEffect()) return;
  if (!SkillAttributesParse(*m_Entity, m_Data->Attributes)) {
    // Refused whole: nothing applied, so nothing is given back either.
    Report("error 5:" + std::to_string(m_Data->SkillID), m_Data->SkillID);
    return;
  }
  // Set only after both refusals and before the first change to the entity, so Uninstall never
  // takes back attributes that were not added.
  applied_ = true;
  Zek::Util::ContentUseLog::Acted(Zek::Util::ContentUseLog::Kind::Skill, m_Data->SkillID);
  UpdateAttributes(1);
  for (int32_t id : m_Data->Effects) {
    // An effect that cannot be made is left out and the rest of the row still goes on.
    if (std::unique_ptr<SkillAloneBase> e = MakeEffect(id, args)) effects.push_back(std::move(e));
  }
  for (int32_t id : m_Data->Buffs) GameLogic::SendBuffInternal(m_Entity, nullptr, id, std::vector<float>{});
  for (int32_t id : m_Data->Debuffs) m_Entity->AddDebuff(id);
  if (m_Data->LearnEffectID != 0) m_Entity->PlayEffect(m_Data->LearnEffectID);
}

// The effect is installed on the entity as the last step, after class, kind, row and attribute
// strings have been checked, so a refused id has not run its Install.
std::unique_ptr<SkillAloneBase> SkillBase::MakeEffect(int32_t id, const SkillArgs& args) {
  const std::string name = "SkillAlone" + std::to_string(id);
  const SkillObjectBase::Registry& registry = SkillObjectBase::Registry::Instance();
  if (!registry.Contains(name)) {
    Report("error 2: " + name, id);
    return nullptr;
  }
  std::unique_ptr<SkillObjectBase> made = registry.Create(name);
  // The registry also holds buffs and masteries, so a known name can still make the wrong kind of
  // object; `made` then keeps ownership and deletes it.
  auto* effect = dynamic_cast<SkillAloneBase*>(made.get());
  if (effect == nullptr) {
    Report("error 3: " + name, id);
    return nullptr;
  }
  (void)made.release();
  // Takes over the object just released, so the early returns below delete it.
  std::unique_ptr<SkillAloneBase> owned(effect);
  const TableTool::Skill_alone* row = EffectRow(id);
  if (row == nullptr) {
    Report("error 4:" + std::to_string(id), id);
    return nullptr;
  }
  if (!AttributesParse(*m_Entity, row->Attributes)) {
    Report("error 5:" + std::to_string(id), id);
    return nullptr;
  }
  owned->SetClassName(name);
  owned->Install(m_Entity, m_Data, row, args);
  return owned;
}

// Category 0 and entities other than the player's own are exempt. Otherwise a tie loses: with
// priority 2, a worn skill of the same category refuses this one at priority 2 or 3 but not at 1.
bool SkillBase::IsLegalToAddEffect() const {
  if (m_Data->SkillCategory == 0) return true;
  if (!m_Entity->IsSelf()) return true;
  for (int32_t id : WornSkills(*m_Entity)) {
    const TableTool::Skill_skill* worn = SkillRow(id);
    // The skill's own id is skipped, since a worn skill would otherwise tie with itself and be
    // refused.
    if (worn == nullptr || worn->SkillCategory != m_Data->SkillCategory || worn->SkillID == m_Data->SkillID) continue;
    if (worn->SkillPriority >= m_Data->SkillPriority) return false;
  }
  return true;
}

void SkillBase::UpdateAttributes(int32_t symbol) {
  if (m_Entity == nullptr || !m_Entity->m_EntityData || m_Data == nullptr) return;
  m_Entity->m_EntityData->ExcuteAttributeList(m_Data->Attributes, symbol);
}

// Both ends count: 9030000 and 9030099 are weapon skills, 9030100 is not.
bool SkillBase::IsWeaponSkill() const {
  return m_Data != nullptr && m_Data->SkillID >= kWeaponSkillFirst && m_Data->SkillID <= kWeaponSkillLast;
}

void SkillBase::Uninstall() {
  if (m_Data == nullptr || m_Entity == nullptr) return;
  if (applied_) {
    // A weapon skill's attributes stay on the entity; its effects, debuffs and buffs are still
    // taken back.
    if (!IsWeaponSkill()) UpdateAttributes(-1);
    // Last installed goes first. The test comes before the decrement, so three effects give 2, 1,
    // 0 and an empty list ends at once without wrapping the unsigned index.
    for (size_t i = effects.size(); i-- > 0;) effects[i]->Uninstall();
    for (int32_t id : m_Data->Debuffs) m_Entity->RemoveDebuff(id);
    for (int32_t id : m_Data->Buffs) {
      const BattleStruct::BuffStruct record{engine::Ref<EntityBase>(m_Entity), id, std::nullopt};
      m_Entity->ExcuteCommend(EBattleAction::EBattle_Action_Remove_Buff, &record);
    }
    effects.clear();
    // Keeps a second Uninstall from subtracting the attributes again; OnUninstall still runs on
    // that call.
    applied_ = false;
  }
  OnUninstall();
}
