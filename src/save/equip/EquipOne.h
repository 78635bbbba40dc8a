// One owned item: its stored identity (unique id, server row id, equipment
// id, level, count, wear slot, new mark) and the values derived from its
// equipment row: slot, quality, stacking, level-up and merge needs, its
// attributes at its level and what its spent levels return.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/data/SpriteManager.h"
#include "save/LocalSaveParts.h"
#include "save/SaveJson.h"
#include "tables/generated/Equip_equip.h"
#include "tables/queries/GoodsData.h"

// The attribute set a worn item adds to (the hero's own attributes): the
// bonus share of an item position and the application of one attribute.
// The entity layer implements it over its attribute set.
class LocalSaveParts::EquipAttributeSet {
 public:
  virtual ~EquipAttributeSet() = default;
  // Bonus fraction for a position (1 weapon, 2 armour, 5 ornament, 6 pet).
  virtual float GetUpPercent(int32_t position) const = 0;
  // Applies one parsed attribute.
  virtual void Excute(const TableTool::GoodsData::GoodData& attribute) = 0;
};

class LocalSaveParts::EquipOne {
 public:
  std::string UniqueID;  // empty stands for the stored null
  uint64_t RowID = 0;
  int32_t EquipID = 0;
  int32_t Level = 1;
  int32_t dropRoomId = 0;
  int32_t Count = 0;
  int32_t WearIndex = -1;
  bool bNew = true;
  // The save model whose bag the item's material and merge counts come
  // from (not stored); the bag and the snapshot set it. Without one the
  // bag counts as empty.
  LocalSaveParts* owner = nullptr;

  template <class Self, class Visit>
  static void Fields(Self& s, Visit& v) {
    v("UniqueID", savejson::EmptyAsNull(s.UniqueID));
    v("RowID", s.RowID);
    v("EquipID", s.EquipID);
    v("Level", s.Level);
    v("dropRoomId", s.dropRoomId);
    v("Count", s.Count);
    v("WearIndex", s.WearIndex);
    v("bNew", s.bNew);
  }

  // The Equip_equip row, fetched again when EquipID changed; null without.
  const TableTool::Equip_equip* data() const;
  bool Overlying() const;
  int32_t PropType() const;
  int32_t Position() const;
  int32_t Quality() const;
  bool QualityCanUp() const;
  int32_t IdBase() const;
  bool IsWear() const { return WearIndex >= 0; }
  bool IsBaby() const { return Position() == 6; }
  int32_t CurrentMaxLevel() const;
  bool IsMax() const { return Level >= CurrentMaxLevel(); }
  int32_t NeedMatID() const;
  int32_t HaveMatCount() const;
  int32_t NeedMatCount() const;
  int32_t NeedGold() const;
  bool GoldEnough() const;
  bool CountEnough() const { return HaveMatCount() >= NeedMatCount(); }
  // Gold is not part of this test (GoldEnough tells it apart).
  bool CanLevelUp() const;
  int32_t BreakNeed() const;
  bool CanCombine() const;

  const std::string* NeedMatUniqueID() const;
  int32_t IconBase() const;
  bool ShowQualityGoldImage() const { return !Overlying() && Quality() == 5; }
  engine::Color qualityColor() const;
  // "equip_type_{position}" of the character screen atlas; none for a
  // stackable item.
  SpriteManager::SpritePtr TypeIcon() const;
  SpriteManager::SpritePtr Icon() const;
  std::string NameOnlyString() const;
  std::string QualityString() const;
  std::string NameString() const;
  std::string InfoString() const;
  std::string SpecialInfoString() const;
  // "Attr_{name}" localised for the index-th attribute; empty outside.
  std::string GetAttName(int32_t index) const;

  // Adds the item's attributes at its level, with its position's bonus,
  // then its attribute-string addition skills, to the set.
  void EquipWear(EquipAttributeSet& set) const;
  std::vector<int32_t> GetSkills() const;
  // The pet forms: the "EquipBaby:" attributes (grown with the level) and
  // addition skills (not grown); their texts; the integer addition skills.
  std::vector<TableTool::GoodsData::GoodData> GetBabyAttributes() const;
  std::vector<std::string> GetBabyEquipAttributes() const;
  std::vector<int32_t> GetBabySkills() const;
  // The attributes at the item's level, as the battle applies them.
  std::vector<TableTool::GoodsData::GoodData> GetEquipAttributes() const;
  void QualityUp();
  // "+12" or "+2.5%": the index-th attribute at the item's level.
  std::string GetCurrentAttributeString(int32_t index) const;
  // Adds the gold and materials spent on levels 1 .. Level - 1 into `list`.
  void CombineReturn(DropList& list) const;
  void Clear();
  std::string ToString() const;

 private:
  mutable const TableTool::Equip_equip* _data = nullptr;
  mutable int32_t _dataId = 0;
  mutable int32_t _qualityState = -1;  // -1 unknown, 1 a next quality exists, 2 none
};
