// The pet of a worn pet item: summoned with the item, dressed with the
// item's pet attributes and pet skills, its attack share kept in step with
// its master's attack.
#include "skills/effects/SkillAlone1027.h"

#include <fmt/format.h>

#include <any>

#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "save/equip/EquipOne.h"
#include "skills/SkillHelper.h"
#include "tables/AttributeString.h"
#include "tables/generated/Skill_skill.h"
#include "tables/queries/GoodsData.h"

SKILLS_REGISTER_CLASS(SkillAlone1027);

namespace {

constexpr const char* kSkillAlone1027ShareName = "AttackParentAttack%";

EntityAttributeBase* SkillAlone1027AttributesOf(EntityBase* e) {
  return e != nullptr && e->m_EntityData ? e->m_EntityData->attribute.get() : nullptr;
}

}  // namespace

void SkillAlone1027::OnInstall(const SkillArgs& args) {
  // 1. The pet's character id: a whole number, anything else is a design
  // fault that leaves the id 0 (the base reports it and makes no pet).
  mBabyID = 0;
  const std::vector<std::string>* skillArgs = m_SkillData != nullptr ? &m_SkillData->Args : nullptr;
  if (skillArgs != nullptr && !skillArgs->empty()) {
    int32_t id = 0;
    if (TableTool::AttributeString::IsInt32((*skillArgs)[0], &id)) {
      mBabyID = id;
    } else {
      SkillHelper::ReportBug("SkillAlone1027", fmt::format("SkillID:{} args[0]:{} is not an integer.",
                                                           m_SkillData->SkillID, (*skillArgs)[0]));
    }
  }
  // 2. The pet beside its master.
  SkillAloneBabyBase::OnInstall();
  EntityBase* pet = baby.Get();
  if (pet == nullptr || !pet->m_EntityData) return;
  // 3. The master's attack changes reach the pet; its per-pet bonuses grow.
  if (EntityBase* parent = pet->CallParent()) {
    mParent = engine::Ref<EntityBase>(parent);
    if (EntityAttributeBase* attrs = SkillAlone1027AttributesOf(parent)) {
      attrs->OnAttackUpdate.Add(engine::Callback<void(int64_t)>(this, &SkillAlone1027::OnAttackUpdate));
      subscribed_ = true;
      const int64_t perPetAttack = attrs->BabyCountAttack.ValueLong();
      if (perPetAttack > 0) {
        givenAttack_ = perPetAttack;
        parent->m_EntityData->ExcuteAttributes("Attack%", perPetAttack);
      }
      const int64_t perPetSpeed = attrs->BabyCountAttackSpeed.ValueLong();
      if (perPetSpeed > 0) {
        givenAttackSpeed_ = perPetSpeed;
        parent->m_EntityData->ExcuteAttributes("AttackSpeed%", perPetSpeed);
      }
    }
  }
  // 4. The skill's own attribute strings for the pet.
  if (skillArgs != nullptr) {
    for (size_t k = 1; k < skillArgs->size(); ++k) {
      const std::string& text = (*skillArgs)[k];
      if (TableTool::GoodsData::GetGoodData(text).goodType == kSkillAlone1027ShareName) attackparentatt = text;
      pet->m_EntityData->ExcuteAttributes(std::string_view(text));
    }
  }
  // 5. The item's pet attributes and pet skills, for this pet only.
  if (args.size() != 1) return;
  const auto* item = std::any_cast<LocalSaveParts::EquipOne>(&args.front());
  if (item == nullptr) return;
  for (const TableTool::GoodsData::GoodData& attribute : item->GetBabyAttributes())
    pet->m_EntityData->ExcuteAttributes(attribute);
  for (int32_t skill : item->GetBabySkills()) pet->AddSkillBaby(skill);
}

void SkillAlone1027::OnAttackUpdate(int64_t /*value*/) {
  EntityBase* pet = baby.Get();
  if (attackparentatt.empty() || pet == nullptr || !pet->m_EntityData) return;
  pet->m_EntityData->ExcuteAttributes(std::string_view(attackparentatt));
}

void SkillAlone1027::OnUninstall() {
  SkillAloneBabyBase::OnUninstall();
  EntityBase* parent = mParent.Get();
  if (parent == nullptr) return;
  EntityAttributeBase* attrs = SkillAlone1027AttributesOf(parent);
  if (subscribed_ && attrs != nullptr)
    attrs->OnAttackUpdate.Remove(engine::Callback<void(int64_t)>(this, &SkillAlone1027::OnAttackUpdate));
  subscribed_ = false;
  // The per-pet bonuses leave with the pet.
  if (givenAttack_ != 0) parent->m_EntityData->ExcuteAttributes("Attack%", -givenAttack_);
  if (givenAttackSpeed_ != 0) parent->m_EntityData->ExcuteAttributes("AttackSpeed%", -givenAttackSpeed_);
  givenAttack_ = 0;
  givenAttackSpeed_ = 0;
  mParent = nullptr;
}
