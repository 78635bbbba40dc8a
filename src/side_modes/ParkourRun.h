// A parkour run in the battle: the parkour controller answered by the
// game (the parkour tables, the run's hero and map builder, the scrolling
// map pieces, the monster registry, the seeded draws and the battle
// screens). One per run, made by the map builder's start step and dropped
// with the builder's tear-down; its clock runs on the battle's scaled frame
// time, and it follows the hero's farthest x every frame.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "side_modes/ParkourDungeon.h"

class EntityBase;
class ParkourMapScroll;
namespace engine {
class GameObject;
}

class ParkourRun : public ParkourWorld {
 public:
  // The running run; null outside one.
  static ParkourRun* Current();
  // Makes the run's controller (on the first request of the run).
  static ParkourRun& Begin();
  // The tear-down: every pending step goes with the run.
  static void End();
  // Registers the clock that steps the running run (once per process).
  static void InstallClock();

  ParkourRun();
  ~ParkourRun() override;
  TableTool::ParkourDungeon& Dungeon() { return dungeon_; }

  // ---- ParkourWorld ----
  TableTool::ParkourDataInfo* RoomInfo(int32_t room) override;
  TableTool::MonsterGroup Monsters(int32_t room) override;
  const TableTool::Stage_Level_stageparkour* Settings() override;
  std::optional<std::string> LayoutId(int32_t mapId) override;
  bool ReadLayout(const std::string& tiledId, TiledLayout& out, std::string& why) override;
  std::optional<std::vector<TableTool::ParkourSpawnEvent>> SpawnEvents(int32_t waveId) override;
  std::string RankData() override;
  int32_t NewParkourRank() override;
  void SetNewParkourRank(int32_t rank) override;
  int32_t RandomInt(int32_t lo, int32_t hi) override;
  float RandomFloat(float lo, float hi) override;
  int32_t WeightedPick(const std::vector<int32_t>& ids, const std::vector<int32_t>& weights) override;
  void Notify(const std::string& name, int32_t body) override;
  void Report(const std::string& line) override;
  void Log(const std::string& line) override;
  void FinishRun() override;
  std::optional<float> HeroX() override;
  std::optional<float> HeroZ() override;
  void SetHeroSprint(bool on) override;
  void HeroMoveEnd() override;
  float HeroSpeed() override;
  void SetCameraSpeed(float speed) override;
  void TakeCurrentPiece(bool sprint, bool keepDrops) override;
  void RefreshMapGoods() override;
  void HandRoomGrid(const TiledLayout& grid, int32_t layer) override;
  void RenamePiece(const std::string& tiledId) override;
  bool CreateGood(int32_t id, int32_t x, int32_t y) override;
  void CreateTrap(int32_t id, int32_t x, int32_t y, int32_t farX, int32_t farY) override;
  void WallRoom(int32_t roomIndex) override;
  void GoodsToObstacles() override;
  void OpenDoor() override;
  void CloseLastDoor() override;
  void CloseNextPieceDoor() override;
  void ShowSprintDecoration() override;
  void ClearRoomNodes() override;
  void NextSprintPiece() override;
  void HideGoldInParkourMode() override;
  void HandleUnpicked() override;
  int32_t LiveCount() override;
  int32_t MonsterCount() override;
  void ExceptGoodsPositions() override;
  std::optional<std::pair<float, float>> SpawnPoint(float radius, float roomStart) override;
  void CreateMonster(int32_t id, float x, float z, bool mayMove, bool spawnMark) override;
  void CreateBoss(int32_t id, float x, float z, int32_t row, int32_t column) override;
  void KillAllMonsters() override;
  std::pair<float, float> CellPoint(int32_t x, int32_t y) override;
  void WatchKills(bool on) override;

 private:
  void OnHeroKill(EntityBase* dead);
  ParkourMapScroll* Scroll() const;
  engine::GameObject* CurrentPiece() const;
  engine::GameObject* GoodsNode() const;
  engine::GameObject* DropNode() const;
  static void SetDoor(engine::GameObject* door, bool standing, bool animate);
  static engine::GameObject* DoorOf(engine::GameObject* piece);

  TableTool::ParkourDungeon dungeon_{*this};
  engine::Ref<engine::GameObject> piece_;
  engine::Ref<engine::GameObject> lastRoomDoor_;
  std::vector<engine::Ref<engine::GameObject>> goods_;
  std::vector<engine::Vector3> excepted_;
  engine::Ref<EntityBase> watchedHero_;
  std::vector<int32_t> unmakeable_;
};
