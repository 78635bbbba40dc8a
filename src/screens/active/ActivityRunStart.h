// ActivityRunStart: starts the run of one activity row from the screens. A
// row's type is the game mode it runs (the gold mode 1010, the material
// mode 1020, ...: every mode with a room sequencer): its id becomes the
// run's activity and the battle opens at once, as a challenge's does. Our
// side modes on the wave loop name their battle source instead: the
// survivor chapter (7) or the material (8), gold (9) and crystal (10)
// dungeons; such a run goes through the hub's own start, and the hub puts
// the main chapter back when it shows again, also after a restart. A row of
// any other type has no run: the activities window leaves it out.
#pragma once

#include <cstdint>

#include "tables/generated/Stage_Level_activity.h"

class ActivityRunStart {
 public:
  static constexpr int32_t kSurvivor = 7;
  static constexpr int32_t kMaterial = 8;
  static constexpr int32_t kGold = 9;
  static constexpr int32_t kCrystal = 10;
  static constexpr int32_t kGoldMode = 1010;
  static constexpr int32_t kMaterialMode = 1020;

  // Whether a row of this type has a run to start.
  static bool Startable(int32_t type);
  // Whether the activities window lists the row: a row of a type with no run
  // is reported once, by its id and type, and left out.
  static bool Listed(const TableTool::Stage_Level_activity& row);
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
