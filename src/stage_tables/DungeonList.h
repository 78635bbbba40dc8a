// The dungeon list "Stage_Level_stagedungeon" (rows 100 + difficulty for the
// gold dungeon, 200 + for the material and 300 + for the crystal dungeon:
// the room's map, the crystal dungeon's alternative maps, the scenery
// object) and the gold dungeon's single wave "Stage_Level_GoldDungeon"
// (row 100 + difficulty), both asked for the run's dungeon difficulty.
#pragma once

#include <cstdint>

#include "stage_tables/WavePlan.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Stage_Level_GoldDungeon.h"
#include "tables/generated/Stage_Level_stagedungeon.h"

namespace TableTool {

class DungeonList {
 public:
  explicit DungeonList(LocalModelManager& registry);

  // The dungeon list's row of the run's difficulty; null when missing.
  Stage_Level_stagedungeon* GetGoldDungeonRoomId() const;
  Stage_Level_stagedungeon* GetMaterialDungeonRoomId() const;
  Stage_Level_stagedungeon* GetCrystalDungeonRoomId() const;
  // The gold dungeon's row of the run's difficulty; null when missing.
  Stage_Level_GoldDungeon* GetInfo() const;
  // One monster group of a gold row (a group index past the last warns and
  // takes the last); both none without a row or for an empty group.
  MonsterGroup GetMonstersId(const Stage_Level_GoldDungeon* row, int32_t index) const;

 private:
  Stage_Level_stagedungeon* Row(int32_t base) const;

  LocalModelManager& registry_;
};

}  // namespace TableTool
