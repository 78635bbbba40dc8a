// The dungeon row of a battle source.
#include "stage_tables/SecretWorlds.h"

#include "stage_tables/StageRunLink.h"
#include "tables/generated/Stage_SecretWorldModel.h"

namespace TableTool {

// Turns a battle source into the base of its dungeon's reward rows and adds the run's difficulty
// to get the row's id.
SecretWorlds::SecretWorlds(LocalModelManager& registry) : registry_(registry) {}

Stage_SecretWorld* SecretWorlds::GetInfo(int32_t source) const {
  int32_t base = 0;
  switch (source) {
    case kMaterialDungeon:
      base = 200;
      break;
    case kGoldDungeon:
      base = 100;
      break;
    case kCrystalDungeon:
      base = 300;
      break;
    default:
      return nullptr;
  }
  // Source 8 at difficulty 4 asks for row 204, source 10 for row 304.
  return GetBeanById(StageRunLink::Get().CurrentDungeonDifficulty() + base);
}

Stage_SecretWorld* SecretWorlds::GetBeanById(int32_t level) const {
  return registry_.Stage_SecretWorldModel()->GetBeanById(level);
}

}  // namespace TableTool
