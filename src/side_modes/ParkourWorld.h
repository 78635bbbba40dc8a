// What the parkour run asks of the battle around it: the tables of the
// run's difficulty, the hero, the map pieces and their doors, monster
// creation, the seeded draws and the battle screens. The game answers it
// with the run's real objects (ParkourRun); a run is played through it only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "maps/TiledLayout.h"
#include "stage_tables/ParkourRooms.h"

class ParkourWorld {
 public:
  virtual ~ParkourWorld() = default;

  // ---- tables ----
  // The room of the run's difficulty (wrapped round the table); null when none.
  virtual TableTool::ParkourDataInfo* RoomInfo(int32_t room) = 0;
  virtual TableTool::MonsterGroup Monsters(int32_t room) = 0;
  // The run settings row of the difficulty; null when none.
  virtual const TableTool::Stage_Level_stageparkour* Settings() = 0;
  // The Tiled map id of a layout row; none for a missing row.
  virtual std::optional<std::string> LayoutId(int32_t mapId) = 0;
  // Reads a Tiled map; false with `why` when it cannot be read.
  virtual bool ReadLayout(const std::string& tiledId, TiledLayout& out, std::string& why) = 0;
  virtual std::optional<std::vector<TableTool::ParkourSpawnEvent>> SpawnEvents(int32_t waveId) = 0;

  // ---- run-wide ----
  virtual std::string RankData() = 0;
  virtual int32_t NewParkourRank() = 0;
  virtual void SetNewParkourRank(int32_t rank) = 0;
  // Draws in [lo, hi] (ints) and [lo, hi) (floats) from the run's seeded generator.
  virtual int32_t RandomInt(int32_t lo, int32_t hi) = 0;
  virtual float RandomFloat(float lo, float hi) = 0;
  virtual int32_t WeightedPick(const std::vector<int32_t>& ids, const std::vector<int32_t>& weights) = 0;
  virtual void Notify(const std::string& name, int32_t body) = 0;
  virtual void Report(const std::string& line) = 0;
  virtual void Log(const std::string& line) = 0;
  // The run's end: snapshot, tasks, finished record handed on.
  virtual void FinishRun() = 0;

  // ---- the hero ----
  virtual std::optional<float> HeroX() = 0;
  virtual std::optional<float> HeroZ() = 0;
  virtual void SetHeroSprint(bool on) = 0;
  virtual void HeroMoveEnd() = 0;
  virtual float HeroSpeed() = 0;
  virtual void SetCameraSpeed(float speed) = 0;

  // ---- map pieces, goods and doors ----
  // The current piece is made the room's: its drop node scaled, emptied
  // unless `keepDrops`, its door put away at once in a sprint room.
  virtual void TakeCurrentPiece(bool sprint, bool keepDrops) = 0;
  virtual void RefreshMapGoods() = 0;
  virtual void HandRoomGrid(const TiledLayout& grid, int32_t layer) = 0;
  virtual void RenamePiece(const std::string& tiledId) = 0;
  // Creates the goods `id` at cell (x, y) of the room; false when it has no template.
  virtual bool CreateGood(int32_t id, int32_t x, int32_t y) = 0;
  // Creates a moving trap at (x, y) running to (farX, farY) (-1 when unknown).
  virtual void CreateTrap(int32_t id, int32_t x, int32_t y, int32_t farX, int32_t farY) = 0;
  virtual void WallRoom(int32_t roomIndex) = 0;
  virtual void GoodsToObstacles() = 0;
  virtual void OpenDoor() = 0;
  virtual void CloseLastDoor() = 0;
  virtual void CloseNextPieceDoor() = 0;
  virtual void ShowSprintDecoration() = 0;
  virtual void ClearRoomNodes() = 0;
  // At the next layout of a sprint: the now current piece's drops go, its door is put away.
  virtual void NextSprintPiece() = 0;
  virtual void HideGoldInParkourMode() = 0;
  virtual void HandleUnpicked() = 0;

  // ---- monsters ----
  virtual int32_t LiveCount() = 0;
  virtual int32_t MonsterCount() = 0;
  virtual void ExceptGoodsPositions() = 0;
  // A spawn point radius away from the hero inside the room starting at
  // `roomStart`; none when the draw finds none.
  virtual std::optional<std::pair<float, float>> SpawnPoint(float radius, float roomStart) = 0;
  // Creates monster `id` at world (x, z); `mayMove` adds it to crowd avoidance.
  virtual void CreateMonster(int32_t id, float x, float z, bool mayMove, bool spawnMark) = 0;
  // Creates a boss at world (x, z) with its cell (row, column).
  virtual void CreateBoss(int32_t id, float x, float z, int32_t row, int32_t column) = 0;
  virtual void KillAllMonsters() = 0;
  // The layout cell (x, y) as a monster's world point relative to the room
  // start: (along the run, across it).
  virtual std::pair<float, float> CellPoint(int32_t x, int32_t y) = 0;
  // Boss deaths are heard on the hero's kills while subscribed.
  virtual void WatchKills(bool on) = 0;
};
