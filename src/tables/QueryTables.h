// The table registry that the hand-written queries read when they need a
// second table (the skill icons of a pool, the show rows of the mystic
// shop). The game's registry by default; a test points it at its own.
#pragma once

#include "tables/generated/LocalModelManager.h"

namespace TableTool {

class QueryTables {
 public:
  static LocalModelManager& Get();
  // Null goes back to LocalModelManager::Instance(). Main thread only.
  static void Use(LocalModelManager* registry);
};

}  // namespace TableTool
