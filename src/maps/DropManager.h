// The battle's drop roller: the persistent equipment-drop chance (kept in
// the local save between runs), the equipment guide's forced boss drop, the
// scroll, role-experience and gene rolls of a killed monster, and the split
// of a monster's gold table into coin records.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "maps/BattleDropData.h"

namespace TableTool {
class Soldier_soldier;
}

class DropManager {
 public:
  using EquipOne = LocalSaveParts::EquipOne;

  // The game mode's drop settings.
  struct DropData {
    int32_t EquipProb = 0;
  };

  // What one killed monster brings to the rolls.
  struct Monster {
    int32_t CharID = 0;
    float EquipRate = 0;  // the soldier row's EquipRate
    int32_t TypeID = 11;  // the character row's TypeID (11: a plain soldier)
    int32_t GoldDropGold1 = 0;
  };

  // The one roller of the application (HoldManager::Drop).
  static DropManager& Instance();

  // Reset_Level, then the per-run counters back to 0 (every run start).
  void Reset();
  void Reset_Level();
  // The level roll of one killed monster: equipment, scrolls, role
  // experience and genes, appended in that order.
  void GetRandomLevel(std::vector<BattleDropData>& list, const Monster& m);
  void GetRandomEquip(std::vector<BattleDropData>& list, const Monster& m);
  void GetRandomEquipExp(std::vector<BattleDropData>& list, const Monster& m);
  void GetRandomRoleExp(std::vector<BattleDropData>& list, const Monster& m);
  void GetRandomTalentExp(std::vector<BattleDropData>& list, const Monster& m);
  // One coin record per gold pile of the monster's gold row.
  void GetRandomGoldHitted(std::vector<BattleDropData>& list, const Monster& m);
  // The drop factor: configuration 1045 while replaying a chapter below the
  // saved one, else 1.
  static float GetDropRate();
  // The fixed boss drop of the chapter being played and its current room.
  static std::pair<bool, std::string> CheckSpecialDrop();
  // The fixed boss drop of a chapter and room: the first Drop_must row whose
  // stage is "chapter-(room - 1)", once the chapter and room reach the
  // preferences "topChapter" and "topLevel".
  static std::pair<bool, std::string> CheckSpecialDrop(int32_t chapter, int32_t room);
  // The items of a fixed drop's Drop_must row, one of each, as eEquip records
  // (the row's counts are not read).
  static void AddSpecialDrop(std::vector<BattleDropData>& list, const std::string& stage);
  // The next scripted drop as eEquip records.
  std::vector<BattleDropData> GetDropList();

  // While the equipment guide forces a boss drop, the scripted list is drawn
  // at most this often for one boss; a chapter whose lists never hold a
  // wearable item then drops nothing instead of drawing for ever.
  static constexpr int32_t kMustDropDraws = 20;
  // The configuration row of the drop factor of a replayed chapter.
  static constexpr int32_t kReplayDropRateConfig = 1045;
  // The scroll of a first pass through the first chapter.
  static constexpr int32_t kFirstPassScroll = 181110;

  int64_t level_dropequip = 0;
  DropData mDropData;
  bool equipexp_talent_enable = false;
  bool equip_must_drop = false;
  int32_t scrollCount = 0;
  int32_t roleCount = 0;
  int32_t genesCount = 0;
};
