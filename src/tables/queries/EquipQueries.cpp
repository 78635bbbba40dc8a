/*
 * Answers questions about equipment rows: random picks by kind or quality, and the attributes and
 * skills of an owned item. Init sorts the row ids into the lists that the Random methods draw
 * from, so those methods give 0 until it has run. The attribute methods all build on
 * AttributesAtLevel, which turns a row and a level into values, and the display methods add the
 * position bonus on top. An EquipID with no row gives an empty result.
 */
#include <algorithm>

#include "framework/links/GameLogic.h"
#include "tables/Equip_equipModel.h"

namespace TableTool {

Equip_equipModel::Equip_equipModel() { Initialise(); }

// Appends to the lists without clearing them, so it is meant to run once per model. Only kind 0 is
// split further, by Quality; a row of a kind not listed here is in no random pool.
void Equip_equipModel::Init() {
  for (const auto& row : GetAllBeans()) {
    switch (row->PropType) {
      case 0:
        mQualities[row->Quality].push_back(row->Id);
        break;
      case 1:
        mEquipExps.push_back(row->Id);
        break;
      case 2:
        mRoleExps.push_back(row->Id);
        break;
      case 4:
        mTalentExps.push_back(row->Id);
        break;
      default:
        break;
    }
  }
}

const std::vector<int32_t>* Equip_equipModel::GetQuality(int32_t quality) const {
  auto it = mQualities.find(quality);
  return it == mQualities.end() ? nullptr : &it->second;
}

// An empty list gives 0. The size can be passed as the upper bound only because Random never
// returns that bound.
int32_t Equip_equipModel::RandomOf(const std::vector<int32_t>& list) {
  if (list.empty()) return 0;
  return list[static_cast<size_t>(Zek::link::GameLogic::Random(0, static_cast<int32_t>(list.size())))];
}

int32_t Equip_equipModel::RandomByQuality(int32_t quality) const {
  const auto* list = GetQuality(quality);
  return list ? RandomOf(*list) : 0;
}
int32_t Equip_equipModel::RandomEquipExp() const { return RandomOf(mEquipExps); }
int32_t Equip_equipModel::RandomRoleExp() const { return RandomOf(mRoleExps); }
int32_t Equip_equipModel::RandomTalentExp() const { return RandomOf(mTalentExps); }

std::vector<int32_t> Equip_equipModel::GetListByPosition(int32_t position) const {
  std::vector<int32_t> ids;
  for (const auto& row : GetAllBeans())
    if (row->Position == position) ids.push_back(row->Id);
  return ids;
}

int32_t Equip_equipModel::GetAttributeAllCount(int32_t equipId) const {
  const Equip_equip* row = GetBeanById(equipId);
  return row ? static_cast<int32_t>(row->Attributes.size() + row->Skills.size()) : 0;
}

// Level 1 is the base value, and each further level adds the matching AttributesUp entry, or
// nothing where that list is shorter. "HPRecover + 170" with an up of 10 gives 170 + 2 * 10 = 190
// at level 3.
std::vector<GoodData> Equip_equipModel::AttributesAtLevel(const Equip_equip& row, int32_t level) const {
  std::vector<GoodData> list;
  for (size_t i = 0; i < row.Attributes.size(); ++i) {
    GoodData data = GoodsData::GetGoodData(row.Attributes[i]);
    const int32_t up = i < row.AttributesUp.size() ? row.AttributesUp[i] : 0;
    // 32-bit step as the design data is written; the sum is 64-bit.
    const int32_t step = static_cast<int32_t>(static_cast<int64_t>(level - 1) * up);
    // A percentage is held in hundredths of a percent while the up entry is in whole percent,
    // hence the factor of 100. The step is widened first so that the product cannot overflow 32
    // bits.
    data.value += data.percent ? int64_t{step} * 100 : step;
    list.push_back(std::move(data));
  }
  return list;
}

std::vector<GoodData> Equip_equipModel::GetEquipAttributes(const OwnedItem& item) const {
  const Equip_equip* row = GetBeanById(item.EquipID);
  return row ? AttributesAtLevel(*row, item.Level) : std::vector<GoodData>{};
}

// AdditionSkills mixes attribute texts with skill ids. This returns the entries that are not
// integers, and GetAdditionSkills_ui returns the integer ones.
std::vector<std::string> Equip_equipModel::GetEquipAddAttributes(const OwnedItem& item) const {
  std::vector<std::string> list;
  if (const Equip_equip* row = GetBeanById(item.EquipID))
    for (const auto& entry : row->AdditionSkills)
      if (!AttributeString::IsInt32(entry)) list.push_back(entry);
  return list;
}

std::vector<int32_t> Equip_equipModel::GetSkills(const OwnedItem& item) const {
  std::vector<int32_t> list;
  const Equip_equip* row = GetBeanById(item.EquipID);
  if (!row) return list;
  for (int32_t id : row->Skills)
    if (id != 0) list.push_back(id);
  for (int32_t id : GetAdditionSkills_ui(item)) list.push_back(id);
  return list;
}

std::vector<int32_t> Equip_equipModel::GetAdditionSkills_ui(const OwnedItem& item) const {
  std::vector<int32_t> list;
  if (const Equip_equip* row = GetBeanById(item.EquipID)) {
    for (const auto& entry : row->AdditionSkills) {
      int32_t id = 0;
      if (AttributeString::IsInt32(entry, &id)) list.push_back(id);
    }
  }
  return list;
}

// The cast drops the fraction: 25 with a bonus of 0.5 is 37.5 and gives 37.
int64_t Equip_equipModel::ApplyPositionBonus(int64_t value, float bonus) {
  return static_cast<int64_t>((bonus + 1.0f) * static_cast<float>(value));
}

std::vector<GoodData> Equip_equipModel::GetEquipShowValues(const OwnedItem& item, float positionBonus) const {
  const Equip_equip* row = GetBeanById(item.EquipID);
  if (!row) return {};
  // A negative MaxLevel counts as 0, because std::clamp needs its lower bound not to exceed the
  // upper.
  const int32_t level = std::clamp(item.Level, 0, std::max(row->MaxLevel, 0));
  std::vector<GoodData> list = AttributesAtLevel(*row, level);
  for (auto& data : list) data.value = ApplyPositionBonus(data.value, positionBonus);
  return list;
}

std::vector<std::string> Equip_equipModel::GetEquipAttributesNext(const OwnedItem& item, float positionBonus) const {
  std::vector<std::string> texts;
  const Equip_equip* row = GetBeanById(item.EquipID);
  if (!row) return texts;
  const auto now = AttributesAtLevel(*row, item.Level);
  const auto next = AttributesAtLevel(*row, item.Level + 1);
  for (size_t i = 0; i < now.size(); ++i) {
    if (now[i].percent) {
      const int32_t up = i < row->AttributesUp.size() ? row->AttributesUp[i] : 0;
      texts.push_back("+ " + std::to_string(up) + "%");
    } else {
      // The gain is the difference of the two boosted, truncated values, so it matches the change
      // in the totals. Going from 25 to 28 with a bonus of 0.5 is 37 to 42, a gain of 5, where
      // boosting the difference of 3 would give 4.
      const int64_t gain =
          ApplyPositionBonus(next[i].value, positionBonus) - ApplyPositionBonus(now[i].value, positionBonus);
      texts.push_back("+ " + std::to_string(gain));
    }
  }
  return texts;
}

}  // namespace TableTool
