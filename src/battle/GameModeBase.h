// The run's game-mode data: answers the level-design questions of the
// current room (layout candidates, room count, attribute lines of monsters
// and map, standard defence, drop settings and drop columns), read from the
// tables at the moment they are asked. GameModeLevel reads the main
// chapters' tables, GameModeGold1 the activity tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "maps/DropManager.h"

namespace TableTool {
class Soldier_soldier;
}

class GameModeBase {
 public:
  virtual ~GameModeBase() = default;

  virtual std::vector<std::string> GetMonsterTmxAttributes() = 0;
  virtual std::vector<std::string> GetMapAttributes() = 0;
  virtual std::vector<std::string> GetTmxIds(int32_t roomNumber, int32_t roomCount) = 0;
  virtual int32_t GetMaxLayer() = 0;
  virtual int64_t GetMapStandardDefence() = 0;
  virtual DropManager::DropData GetDropData() = 0;
  virtual int32_t GetDropDataGold(const TableTool::Soldier_soldier& row) = 0;
  virtual int32_t GetDropDataEquipExp(const TableTool::Soldier_soldier& row) = 0;
};
