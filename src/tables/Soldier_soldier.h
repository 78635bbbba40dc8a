// Reward values of one monster; its survivor gold can be overwritten in memory.
#pragma once

#include <memory>

#include "tables/generated/Soldier_soldierColumns.h"

namespace TableTool {

class Soldier_soldier final : public Soldier_soldierColumns {
 public:
  std::unique_ptr<Soldier_soldier> Copy() const;
  // Changes the loaded row only; the table file is not touched.
  void SetSurvivorGold(int gold) { SurvivorGold = gold; }
};

}  // namespace TableTool
