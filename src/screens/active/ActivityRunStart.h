// ActivityRunStart: starts the run of one activity row from the screens. The
// row's type names the run's battle source: the survivor chapter (7) or the
// material (8), gold (9) and crystal (10) dungeons. The run goes through the
// hub's own start; the hub puts the main chapter back when it shows again,
// also after a restart. A row of the material mode (1020) is a run of rooms
// of its own game mode, started as a challenge is: straight into the battle.
#pragma once

#include <cstdint>

#include "tables/generated/Stage_Level_activity.h"

class ActivityRunStart {
 public:
  static constexpr int32_t kSurvivor = 7;
  static constexpr int32_t kMaterial = 8;
  static constexpr int32_t kGold = 9;
  static constexpr int32_t kCrystal = 10;
  static constexpr int32_t kMaterialMode = 1020;

  // Whether a row of this type has a run to start.
  static bool Startable(int32_t type);
  // Sets the run up for the row (source, chapter, difficulty) and starts it;
  // false (reported) when the row's type has no run.
  static bool Start(const TableTool::Stage_Level_activity& row);
  // Back to the chapter and source chosen before an activity run; nothing
  // when no activity run was started.
  static void RestoreMainChapter();
  static bool Pending();
  // The first activity row of a type; 0 when the content has none.
  static int32_t FirstOfType(int32_t type);

  // The preference that keeps the chapter to go back to, so that a game
  // closed during an activity's run still returns to it.
  static constexpr const char* kReturnChapter = "ActiveRun_ReturnChapter";
};
