// The run record's reads and writes of the local save that the save does not
// yet offer under their own names: the run snapshot's stored amounts,
// revive count, equipment list, entry source and skill energy, the current
// source and dungeon difficulty, the test selection, the equipment guide's
// layer count and the layer tries. All on the one local save
// (LocalSave::Instance); each is a plain read or write of the save's fields,
// marking the changed part for writing where the save would.
#pragma once

#include <cstdint>
#include <vector>

#include "save/LocalSaveParts.h"

class RunSave {
 public:
  using EquipOne = LocalSaveParts::EquipOne;

  static int32_t Stage_GetStage();
  static bool BattleIn_GetIn();
  // Loads the run snapshot and marks a new run in it (owner, mode and the
  // in-progress flag), then saves it.
  static void BattleIn_Init();
  // The run is one of the main chapters, the only kind a resume rebuilds.
  static bool IsMainChapterRun();
  // The run snapshot's stored amounts; 0 without a snapshot.
  static float BattleIn_GetGold();
  static float BattleIn_GetCrystal();
  static int64_t BattleIn_GetDiamond();
  // How often the revive window was shown in the run (0 without a snapshot).
  static int32_t BattleIn_GetRebornUI();
  // Replaces the snapshot's equipment list with a copy and marks it.
  static void BattleIn_RefreshEquips(const std::vector<EquipOne>& equips);
  // Stores the entry source; with `refresh` marks the snapshot for saving.
  static void BattleIn_UpdateSource(int32_t source, bool refresh);
  // Stores the active-skill energy in the run snapshot.
  static void BattleIn_ChangeIntegral(float value);

  static int32_t Stage_GetCurrentSource();
  static void Stage_SetCurrentSource(int32_t source);
  static int32_t Stage_GetCurrentDungeonDifficulty();
  static void Stage_SetCurrentDungeonDifficulty(int32_t difficulty);

  // The save's test selection: a chapter when a map and a chapter are
  // selected, else 0. The save keeps no test selection yet, so 0.
  static int32_t EditorSelectedChapter();

  // Wearable bag items, worn ones counted.
  static int32_t HaveEquipsCountWithWorn();
  static void AddEquipAllLayer();
  static void AddLayerCount(int32_t chapter, int32_t layer);
  // Tries of layer 1 (0 when absent).
  static int32_t GetLayerOneTryCount();
  static void Modify_Key(int64_t change, bool over);
};
