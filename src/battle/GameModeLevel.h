// The main chapters' game-mode data: the answers come from the chapter
// tables for the chosen chapter and the room sequencer's current room.
// Without a mode manager and room sequencer (early in the set-up) the
// attribute lists are empty and the standard defence is 0.
#pragma once

#include "battle/GameModeBase.h"

class GameModeLevel : public GameModeBase {
 public:
  std::vector<std::string> GetMonsterTmxAttributes() override;
  std::vector<std::string> GetMapAttributes() override;
  std::vector<std::string> GetTmxIds(int32_t roomNumber, int32_t roomCount) override;
  int32_t GetMaxLayer() override;
  int64_t GetMapStandardDefence() override;
  DropManager::DropData GetDropData() override;
  int32_t GetDropDataGold(const TableTool::Soldier_soldier& row) override;
  int32_t GetDropDataEquipExp(const TableTool::Soldier_soldier& row) override;
};
