// The battle's drop roller: the persistent equipment-drop chance (kept in
// the local save between runs), the equipment guide's forced boss drop, the
// scroll, role-experience and gene rolls of a killed monster, and the split
// of a monster's gold table into coin records.
#pragma once

#include <cstdint>
#include <functional>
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

  // Where the roller reads the chapter, the hero, the tables and the save.
  // The defaults read the local save and the game's seeded generator and
  // leave the chapter's drop columns neutral; the battle and tests refill
  // them after Engine::Reset.
  struct Hooks {
    std::function<DropData()> ModeDropData;
    // The stored chance, the equipment guide's flag, whether scrolls may drop.
    std::function<int64_t()> LoadEquipDropRate;
    std::function<void(int64_t)> SaveEquipDropRate;
    std::function<bool()> EquipGuideMustDrop;
    std::function<void()> ClearEquipGuideMustDrop;
    std::function<bool()> EquipExpDropEnabled;
    // 1045 of the configuration when replaying a chapter below the saved one.
    std::function<float()> DropRate;
    // The chapter row lets soldiers drop equipment (EquipDrop 1).
    std::function<bool()> ChapterSoldierDrop;
    // Upper bound of the chance (configuration 130 x 100,000,000).
    std::function<int64_t()> MaxRate;
    // The hero's equipment-drop bonus (EquipDrop%, a fraction).
    std::function<float()> HeroEquipDrop;
    // The fixed boss drop of the current chapter and room: its stage text.
    std::function<std::pair<bool, std::string>()> CheckSpecialDrop;
    // The items of a fixed drop's Drop_must row.
    std::function<std::vector<EquipOne>(const std::string&)> SpecialDropItems;
    // The next scripted chapter drop as bag items; empty without one.
    std::function<std::vector<EquipOne>()> ScriptedDrop;
    // A bag item of equipment that can be worn (its row's Position is not 1).
    std::function<bool(const EquipOne&)> IsWearable;
    // The bag needs this stackable material.
    std::function<bool(const EquipOne&)> BagNeeds;
    // Scroll, role-experience and gene counts of the chapter for the type.
    std::function<std::vector<int32_t>(int32_t)> ScrollCounts;
    std::function<std::vector<int32_t>(int32_t)> RoleCounts;
    std::function<std::vector<int32_t>(int32_t)> GeneCounts;
    std::function<int32_t()> ScrollLimit, RoleLimit, GeneLimit;
    std::function<int32_t()> RandomScrollId, RandomRoleId;
    std::function<int32_t(int32_t)> GeneItemId;  // the rolled gene of a count's roll
    // Runs without scrolls (gold, material and crystal dungeons, parkour),
    // the saved chapter and the current room number.
    std::function<bool()> NoScrollRun;
    std::function<int32_t()> SavedChapter;
    std::function<int32_t()> CurrentRoom;
    // The gold piles of a Drop_Gold row.
    std::function<std::vector<int32_t>(int32_t)> GoldPiles;
    // [min, max) from the game's seeded generator.
    std::function<int32_t(int32_t, int32_t)> Random;
    static Hooks Defaults();
  };
  static Hooks& Link();
  static void ResetLink();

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
  // The fixed boss drop of a chapter and room: the first Drop_must row whose
  // stage is "chapter-(room - 1)", once the chapter and room reach the
  // preferences "topChapter" and "topLevel".
  static std::pair<bool, std::string> CheckSpecialDrop(int32_t chapter, int32_t room);
  // The next scripted drop as eEquip records.
  std::vector<BattleDropData> GetDropList();

  // While the equipment guide forces a boss drop, the scripted list is drawn
  // at most this often for one boss; a chapter whose lists never hold a
  // wearable item then drops nothing instead of drawing for ever.
  static constexpr int32_t kMustDropDraws = 20;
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
