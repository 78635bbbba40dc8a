/*
 * Each answer is looked up afresh through the shared battle data, from the run's activity row or
 * one of its level rows. Nothing is cached here, and a missing row turns into an empty list, 0 or
 * default drop data.
 */
#include "battle/GameModeGold1.h"

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "stage_tables/StageTables.h"
#include "tables/Soldier_soldier.h"

namespace {
BattleModuleData& Data() { return GameLogic::BattleData(); }
}  // namespace

std::vector<std::string> GameModeGold1::GetMonsterTmxAttributes() {
  auto row = Data().ActiveLevelData();
  return row ? row->Attributes : std::vector<std::string>{};
}

std::vector<std::string> GameModeGold1::GetMapAttributes() {
  auto row = Data().ActiveLevelData();
  return row ? row->MapAttributes : std::vector<std::string>{};
}

std::vector<std::string> GameModeGold1::GetTmxIds(int32_t roomNumber, int32_t /*roomCount*/) {
  BattleModuleData& data = Data();
  // The room number is first turned into a layer, and the layer picks the row, so the answer
  // follows the room passed in and not the active row the attribute getters use.
  auto row = data.GetActiveLevelData(data.GetActiveLayer(roomNumber));
  return row ? row->RoomIDs : std::vector<std::string>{};
}

int32_t GameModeGold1::GetMaxLayer() { return TableTool::StageTables::Instance().ActivityRooms().GetMaxLayer(); }

int64_t GameModeGold1::GetMapStandardDefence() {
  auto row = Data().ActiveLevelData();
  return row ? row->StandardDefence : 0;
}

DropManager::DropData GameModeGold1::GetDropData() {
  DropManager::DropData data;
  // Without an activity row the default drop data goes out unchanged.
  if (auto row = Data().ActiveData()) data.EquipProb = row->EquipProb;
  return data;
}

int32_t GameModeGold1::GetDropDataGold(const TableTool::Soldier_soldier& row) { return row.GoldDropGold2; }
int32_t GameModeGold1::GetDropDataEquipExp(const TableTool::Soldier_soldier& row) { return row.ScrollDropLevel; }
