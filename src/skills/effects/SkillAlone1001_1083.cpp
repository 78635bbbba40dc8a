// Pet grants, the pet's heal of its master and the masteries by name.
#include "skills/effects/SkillAlone1001_1083.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityType.h"
#include "skills/SkillHelper.h"
#include "skills/SkillMasteryBase.h"
#include "tables/generated/Character_Char.h"
#include "tables/generated/Skill_skill.h"

SKILLS_REGISTER_CLASS(SkillAlone1001);
SKILLS_REGISTER_CLASS(SkillAlone1030);
SKILLS_REGISTER_CLASS(SkillAlone1060);
SKILLS_REGISTER_CLASS(SkillAlone1062);
SKILLS_REGISTER_CLASS(SkillAlone1069);
SKILLS_REGISTER_CLASS(SkillAlone1083);

namespace {

int32_t SkillIdOf(const AttributeCtrlBase& e) { return e.m_SkillData != nullptr ? e.m_SkillData->SkillID : 0; }

// The shared empty list lets callers hold the returned reference even when the effect has no skill
// row.
const std::vector<std::string>& Args(const AttributeCtrlBase& e) {
  static const std::vector<std::string> none;
  return e.m_SkillData != nullptr ? e.m_SkillData->Args : none;
}

}  // namespace

void SkillAlone1001::OnInstall() {
  if (const std::string* a = SkillArg(0)) skillid = SkillHelper::ArgInt(*a, 0);
  // An argument that does not parse has become 0 by now, so only positive ids reach the pets.
  if (skillid > 0 && m_Entity != nullptr && m_Entity->m_EntityData)
    m_Entity->m_EntityData->AddBabyLearnSkillId(skillid);
}

void SkillAlone1030::OnInstall() {
  if (m_Entity == nullptr || !m_Entity->m_EntityData) return;
  for (const std::string& text : Args(*this)) {
    m_Entity->m_EntityData->AddBabyAttribute(text);
    added_.push_back(text);
  }
}

// Takes back the recorded texts rather than rereading the row, so removals match the additions one
// for one, duplicates included.
void SkillAlone1030::OnUninstall() {
  if (m_Entity != nullptr && m_Entity->m_EntityData)
    for (const std::string& text : added_) m_Entity->m_EntityData->RemoveBabyAttribute(text);
  added_.clear();
}

void SkillAlone1060::OnInstall() {
  if (m_Entity != nullptr) m_Entity->BabiesClone();
}

void SkillAlone1062::OnInstall() {
  if (m_Entity == nullptr || !m_Entity->m_EntityData) return;
  // Remembers that this effect raised the count, so uninstall lowers it by one only when install
  // got this far.
  added_ = true;
  m_Entity->m_EntityData->Modify_BabyResistBullet(1);
}

void SkillAlone1062::OnUninstall() {
  if (added_ && m_Entity != nullptr && m_Entity->m_EntityData) m_Entity->m_EntityData->Modify_BabyResistBullet(-1);
  added_ = false;
}

void SkillAlone1069::OnInstall() {
  made = 0;
  const std::vector<std::string>& args = Args(*this);
  // A bad entry does not stop the loop: with three arguments and only the second invalid, made
  // ends at 2 and one report names args[1].
  for (size_t k = 0; k < args.size(); ++k) {
    // A number that names no mastery is reported like a malformed entry.
    if (SkillMasteryBase::Create(m_Entity, args[k]) != nullptr) {
      ++made;
      continue;
    }
    SkillHelper::ReportBug("SkillAlone1069",
                           fmt::format("SkillID:{} args[{}]:{} is invalid.", SkillIdOf(*this), k, args[k]));
  }
}

void SkillAlone1083::OnInstall() {
  const int32_t id = SkillIdOf(*this);
  const size_t count = Args(*this).size();
  if (count != 2) {
    SkillHelper::ReportBug("SkillAlone1083", fmt::format("SkillID:{} args.length:{} != 2", id, count));
    return;
  }
  // NaN is the fallback so that text which does not parse can be told from a real 0.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  ratio = SkillHelper::ArgFloat(Args(*this)[0], nan);
  if (std::isnan(ratio)) {
    SkillHelper::ReportBug("SkillAlone1083", fmt::format("SkillID:{} args[0] is not a float type.", id));
    return;
  }
  hppercent = SkillHelper::ArgFloat(Args(*this)[1], nan);
  if (std::isnan(hppercent)) {
    SkillHelper::ReportBug("SkillAlone1083", fmt::format("SkillID:{} args[1] is not a float type.", id));
    return;
  }
  EntityBase* parent = m_Entity != nullptr ? m_Entity->CallParent() : nullptr;
  // Only a pet with a parent goes on; on another entity the effect counts as installed but has no
  // attack handler.
  if (m_Entity == nullptr || m_Entity->Type() != EntityType::Baby || parent == nullptr) {
    const int32_t charId = m_Entity != nullptr && m_Entity->m_Data != nullptr ? m_Entity->m_Data->CharID : 0;
    SkillHelper::ReportBug("SkillAlone1083", fmt::format("entity : {} is not a baby.", charId));
    return;
  }
  mParent = engine::Ref<EntityBase>(parent);
  // This bInit is the class's own field and hides the base flag, which Uninstall has already
  // cleared when it calls OnUninstall. It is set only together with the subscription, so an
  // install that stopped early leaves nothing to remove.
  bInit = true;
  m_Entity->Event_OnAttack.Add({this, &SkillAlone1083::OnAttack});
}

void SkillAlone1083::OnUninstall() {
  if (bInit && m_Entity != nullptr) m_Entity->Event_OnAttack.Remove({this, &SkillAlone1083::OnAttack});
  bInit = false;
}

void SkillAlone1083::OnAttack() {
  EntityBase* parent = mParent.Get();
  if (parent == nullptr || parent->GetIsDead() || !parent->m_EntityData) return;
  // ratio is a percentage: 30 heals when the draw between 0 and 100 falls below 30. A hppercent of
  // 2.5 becomes the text "HPRecoverFixed% + 2.5", applied to the master and not to the pet.
  if (GameLogic::Random(0.0f, 100.0f) < ratio)
    parent->m_EntityData->ExcuteAttributes(fmt::format("{} + {}", "HPRecoverFixed%", hppercent));
}
