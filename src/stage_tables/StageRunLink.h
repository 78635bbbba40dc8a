// What the stage queries read of the running battle and of the save: the
// chapter being played, the game mode, the active activity, the layer, the
// dungeon difficulty and the current room, the player's stage and level.
// The battle's run record fills the hooks when it installs; until then the
// defaults answer as between runs (chapter 1, main-chapter mode, no room).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace TableTool {

class StageRunLink {
 public:
  struct Hooks {
    // The chapter being played (the run record's Level_CurrentStage).
    std::function<int32_t()> CurrentStage;
    // The run's game mode (1001 main chapters, 1010, 1020, ...).
    std::function<int32_t()> GameMode;
    // The run's active activity row id; 0 when none.
    std::function<int32_t()> ActiveID;
    // The run's layer (the room number stored when the hero leaves a room).
    std::function<int32_t()> Layer;
    // The dungeon difficulty to play, 1 to 5.
    std::function<int32_t()> CurrentDungeonDifficulty;
    // The run enters the gold (9) or the material (8) dungeon.
    std::function<bool()> IsEnterGoldDungeon;
    std::function<bool()> IsEnterMaterialDungeon;
    // The room sequencer's current room while a run with a sequencer is
    // under way; nothing otherwise.
    std::function<std::optional<int32_t>()> CurrentRoomID;
    // The save: the highest chapter unlocked and the player level.
    std::function<int32_t()> PlayerStage;
    std::function<int32_t()> PlayerLevel;
  };

  static constexpr int32_t kModeLevel = 1001;

  // The hooks in use, holding the defaults until replaced.
  static Hooks& Get();
  // Back to the defaults: chapter 1, mode 1001, activity 0, layer 0,
  // difficulty 2, no dungeon, no room; the save's stage and level when a
  // save is loaded, else 1.
  static void Reset();
};

}  // namespace TableTool
