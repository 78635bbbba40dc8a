// The activity modes' game-mode data: the answers come from the run's
// activity row and its activity level rows.
#pragma once

#include "battle/GameModeBase.h"

class GameModeGold1 : public GameModeBase {
 public:
  std::vector<std::string> GetMonsterTmxAttributes() override;
  std::vector<std::string> GetMapAttributes() override;
  // The level row of that room; the room count is not read.
  std::vector<std::string> GetTmxIds(int32_t roomNumber, int32_t roomCount) override;
  int32_t GetMaxLayer() override;
  int64_t GetMapStandardDefence() override;
  DropManager::DropData GetDropData() override;
  int32_t GetDropDataGold(const TableTool::Soldier_soldier& row) override;
  int32_t GetDropDataEquipExp(const TableTool::Soldier_soldier& row) override;
};
