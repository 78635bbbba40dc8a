// The dungeon rows of the run's difficulty.
#include "stage_tables/DungeonList.h"

#include "stage_tables/StageRunLink.h"
#include "stage_tables/StageTableReport.h"
#include "tables/generated/Stage_Level_GoldDungeonModel.h"
#include "tables/generated/Stage_Level_stagedungeonModel.h"

namespace TableTool {

// Picks dungeon rows by adding a fixed base to the run's dungeon difficulty. The difficulty is
// read from StageRunLink at each call, so the same call can answer another row once it changes.
// The room getters share Row, while GetInfo and GetMonstersId use the gold dungeon's own table.
DungeonList::DungeonList(LocalModelManager& registry) : registry_(registry) {}

Stage_Level_stagedungeon* DungeonList::Row(int32_t base) const {
  // At difficulty 3, base 200 asks for id 203.
  return registry_.Stage_Level_stagedungeonModel()->GetBeanById(StageRunLink::Get().CurrentDungeonDifficulty() + base);
}

Stage_Level_stagedungeon* DungeonList::GetGoldDungeonRoomId() const { return Row(100); }
Stage_Level_stagedungeon* DungeonList::GetMaterialDungeonRoomId() const { return Row(200); }
Stage_Level_stagedungeon* DungeonList::GetCrystalDungeonRoomId() const { return Row(300); }

Stage_Level_GoldDungeon* DungeonList::GetInfo() const {
  return registry_.Stage_Level_GoldDungeonModel()->GetBeanById(StageRunLink::Get().CurrentDungeonDifficulty() + 100);
}

MonsterGroup DungeonList::GetMonstersId(const Stage_Level_GoldDungeon* row, int32_t index) const {
  if (row == nullptr) return {};
  // The row has to come from this same table, because its file row is looked up there.
  const int32_t fileRow = StageTableReport::FileRowOf(*registry_.Stage_Level_GoldDungeonModel(), row);
  return GroupOfRow(row->Monsters, row->Weights, row->ID, index, true, "Stage_Level_GoldDungeon", fileRow);
}

}  // namespace TableTool
