// The equipment table (equipment, experience items and pets) with the
// questions the bag, the drops and the equipment screens ask: the ids of a
// quality or slot, random experience items, an owned item's attributes at a
// level, its addition attributes and skills, and the next level's gain.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tables/AttributeString.h"
#include "tables/generated/Equip_equipModelBase.h"

namespace TableTool {

class Equip_equipModel final : public Equip_equipModelBase {
 public:
  // What the queries need of an owned item: its row, level and whether it
  // is a pet. The level used by the display forms is clamped to the row's
  // MaxLevel.
  struct OwnedItem {
    int32_t EquipID = 0;
    int32_t Level = 1;
  };

  Equip_equipModel();

  // Fills the derived lists in one pass in file order. Not run by the
  // constructor; a second call appends every id again.
  void Init();

  // That quality's ids, or null.
  const std::vector<int32_t>* GetQuality(int32_t quality) const;
  // Uniform picks (Zek::link::GameLogic::Random); 0 when the list is missing or empty.
  int32_t RandomByQuality(int32_t quality) const;
  int32_t RandomEquipExp() const;
  int32_t RandomRoleExp() const;
  int32_t RandomTalentExp() const;
  std::vector<int32_t> GetListByPosition(int32_t position) const;
  // Attributes plus Skills entries of the row; 0 without the row.
  int32_t GetAttributeAllCount(int32_t equipId) const;

  // The row's Attributes grown to `level`: (level - 1) x AttributesUp[i],
  // x 100 for a percentage. Empty when the row is missing.
  std::vector<GoodData> GetEquipAttributes(const OwnedItem& item) const;
  // AdditionSkills entries that are attribute strings (not integers).
  std::vector<std::string> GetEquipAddAttributes(const OwnedItem& item) const;
  // Non-zero Skills, then the integer AdditionSkills entries.
  std::vector<int32_t> GetSkills(const OwnedItem& item) const;
  std::vector<int32_t> GetAdditionSkills_ui(const OwnedItem& item) const;
  // The values shown for the item: its level clamped to 0..MaxLevel, then
  // truncate((bonus + 1) x v) in single precision, bonus being the upgrade
  // share of the item's position.
  std::vector<GoodData> GetEquipShowValues(const OwnedItem& item, float positionBonus) const;
  // One text per attribute: "+ {0}%" with AttributesUp[i] for a percentage,
  // else "+ {0}" with the bonus-applied gain of the next level.
  std::vector<std::string> GetEquipAttributesNext(const OwnedItem& item, float positionBonus) const;

  // truncate((bonus + 1) x v), single precision, toward zero.
  static int64_t ApplyPositionBonus(int64_t value, float bonus);

 private:
  std::vector<GoodData> AttributesAtLevel(const Equip_equip& row, int32_t level) const;
  static int32_t RandomOf(const std::vector<int32_t>& list);

  std::map<int32_t, std::vector<int32_t>> mQualities;
  std::vector<int32_t> mEquipExps;
  std::vector<int32_t> mRoleExps;
  std::vector<int32_t> mTalentExps;
};

}  // namespace TableTool
