// The pet that wears the player's pet equipment.
#include "skills/effects/SkillAlone1117.h"

#include <optional>
#include <string>
#include <vector>

#include "entities/EntityBabyBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "save/LocalSave.h"
#include "save/equip/EquipData.h"
#include "save/equip/EquipOne.h"
#include "skills/SkillHelper.h"
#include "tables/generated/Skill_skill.h"
#include "tables/queries/GoodsData.h"

SKILLS_REGISTER_CLASS(SkillAlone1117);

namespace {
constexpr int32_t kSkillAlone1117FirstPetItem = 190000;
constexpr int32_t kSkillAlone1117LastPetItem = 199999;
constexpr int32_t kSkillAlone1117FirstPet = 2001;
}  // namespace

void SkillAlone1117::OnInstall() {
  // Reset first, so an empty argument list gives 0 and not an id from an earlier install. The id
  // is in place before the base install runs.
  mBabyID = 0;
  if (m_SkillData != nullptr && !m_SkillData->Args.empty())
    SkillHelper::ReadArg(ClassName(), &m_SkillData->Args[0], 0, mBabyID);
  SkillAloneBabyBase::OnInstall();
}

int32_t SkillAlone1117::PetOfItem(int32_t equipId) {
  if (equipId < kSkillAlone1117FirstPetItem || equipId > kSkillAlone1117LastPetItem) return 0;
  // The thousands and hundreds digits choose the pet, counted from 10. For 191105, dividing gives
  // 1911, the remainder is 11 and k is 1, so the pet is 2002. For 192000 k is 10, outside 0 to 3,
  // and the answer is 0.
  const int32_t k = equipId / 100 % 100 - 10;
  return k >= 0 && k <= 3 ? kSkillAlone1117FirstPet + k : 0;
}

void SkillAlone1117::AddBabyEquipState() {
  EntityBase* pet = baby.Get();
  if (pet == nullptr || !pet->m_EntityData || !LocalSave::HasInstance()) return;
  LocalSave& save = LocalSave::Instance();
  LocalSave::EquipData* bag = save.GetEquips();
  if (bag == nullptr) return;
  // The worn list in slot order; empty slots and ids without an item are skipped.
  for (const std::optional<std::string>& uniqueId : bag->wears) {
    if (!uniqueId || uniqueId->empty()) continue;
    const LocalSave::EquipOne* item = bag->GetEquipByUniqueID(*uniqueId);
    if (item == nullptr || PetOfItem(item->EquipID) != mBabyID) continue;
    for (const std::string& text : item->GetBabyEquipAttributes())
      if (!HandleSpecialState(text)) pet->m_EntityData->ExcuteAttributes(std::string_view(text));
  }
}

bool SkillAlone1117::HandleSpecialState(std::string_view text) {
  // Without an EntityBabyBase there are no counters, and false sends the text on to the ordinary
  // attributes.
  auto* pet = dynamic_cast<EntityBabyBase*>(baby.Get());
  if (pet == nullptr) return false;
  BabyAddData& add = pet->m_BabyAddData;
  int64_t* counter = nullptr;
  // The names are searched for anywhere in the text and the first match in this order wins, so one
  // text raises one counter.
  if (text.find("AttackTime") != std::string_view::npos) {
    counter = &add.AttackTime;
  } else if (text.find("AttackNum") != std::string_view::npos) {
    counter = &add.AttackNum;
  } else if (text.find("AttackRange") != std::string_view::npos) {
    counter = &add.AttackRange;
  } else if (text.find("BulletNum") != std::string_view::npos) {
    counter = &add.BulletNum;
  }
  if (counter == nullptr) return false;
  *counter += TableTool::GoodsData::GetGoodData(text).value;
  return true;
}
