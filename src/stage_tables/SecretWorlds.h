// The dungeon rewards table "Stage_SecretWorld" (rows 100 + difficulty for
// the gold dungeon, 200 + for the material and 300 + for the crystal
// dungeon): the row of the dungeon being played.
#pragma once

#include <cstdint>

#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Stage_SecretWorld.h"

namespace TableTool {

class SecretWorlds {
 public:
  // Battle sources of the three dungeons.
  static constexpr int32_t kMaterialDungeon = 8;
  static constexpr int32_t kGoldDungeon = 9;
  static constexpr int32_t kCrystalDungeon = 10;

  explicit SecretWorlds(LocalModelManager& registry);

  // The row of the run's dungeon difficulty for a dungeon source; null for
  // any other source or a missing row.
  Stage_SecretWorld* GetInfo(int32_t source) const;
  Stage_SecretWorld* GetBeanById(int32_t level) const;

 private:
  LocalModelManager& registry_;
};

}  // namespace TableTool
