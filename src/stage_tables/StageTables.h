// The stage tables of one table registry: the chapter levels, the chapter
// list, the activity lists and room counts, the dungeon rewards, the wave
// plans of the survivor chapters and the dungeons, the dungeon list and the
// parkour tables, and the start-up step that gathers them once. Instance() serves the game's
// registry (QueryTables); tests make their own or point QueryTables at theirs
// and call Reset().
#pragma once

#include <memory>

#include "stage_tables/ActivityLayers.h"
#include "stage_tables/ActivityList.h"
#include "stage_tables/ChapterLevels.h"
#include "stage_tables/ChapterList.h"
#include "stage_tables/DungeonList.h"
#include "stage_tables/DungeonWaves.h"
#include "stage_tables/ParkourRooms.h"
#include "stage_tables/SecretWorlds.h"
#include "stage_tables/SurvivorWaves.h"
#include "tables/generated/LocalModelManager.h"

namespace TableTool {

class StageTables {
 public:
  explicit StageTables(LocalModelManager& registry);

  static StageTables& Instance();
  // Drops the instance; the next Instance() starts over on QueryTables::Get().
  static void Reset();

  // The start-up gatherings, each once: the chapter list, the chapter levels,
  // the activity grouping and the survivor and material wave plans. Also hands the chapter answers to a loaded save.
  void StartupInit();
  // The save's chapter questions (last chapter, levels of a chapter, the
  // room that unlocks it, its first scripted equipment drop) answered by
  // the game's stage tables (Instance()).
  static void InstallSave();

  LocalModelManager& Registry() { return registry_; }
  ChapterLevels& Levels() { return levels_; }
  ChapterList& Chapters() { return chapters_; }
  ActivityList& Activities() { return activities_; }
  ActivityLayers& ActivityRooms() { return activityLayers_; }
  SecretWorlds& SecretWorld() { return secretWorlds_; }
  SurvivorWaves& SurvivorWave() { return survivorWaves_; }
  CrystalDungeonWaves& CrystalWaves() { return crystalWaves_; }
  MaterialDungeonWaves& MaterialWaves() { return materialWaves_; }
  DungeonList& Dungeons() { return dungeons_; }
  ParkourRooms& Parkour() { return parkour_; }

 private:
  LocalModelManager& registry_;
  ChapterLevels levels_;
  ChapterList chapters_;
  ActivityList activities_;
  ActivityLayers activityLayers_;
  SecretWorlds secretWorlds_;
  SurvivorWaves survivorWaves_;
  CrystalDungeonWaves crystalWaves_;
  MaterialDungeonWaves materialWaves_;
  DungeonList dungeons_;
  ParkourRooms parkour_;
};

}  // namespace TableTool
