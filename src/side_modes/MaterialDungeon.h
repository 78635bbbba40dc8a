// A material-dungeon run: the material dungeon's ten waves answered by the
// game. The waves are the material plan of the run's difficulty; monsters
// come anywhere in the room at least 15 from the hero; a skill choice opens
// before the first wave and after the fifth. Made by the map builder's
// first step and dropped with the builder's tear-down.
#pragma once

#include "platform/core/Ref.h"
#include "side_modes/MaterialDungeonRules.h"
#include "side_modes/SurvivorChapter.h"

class MaterialDungeon : public MaterialDungeonRules<SurvivorChapter> {
 public:
  MaterialDungeon();
  ~MaterialDungeon() override;
  void DoBeforeCreateMonsters() override;
  std::vector<int32_t> DropList(bool bombs) override;

  TableTool::WaveDataInfo* WaveInfo(int32_t wave) override;
  TableTool::MonsterGroup MonstersOf(int32_t wave, int32_t group) override;
  int32_t Stage() override;
  // The room's obstacles go to crowd avoidance once, before its goods.
  void CreateMapGoods() override;
  void AfterFirstBatch() override;
  void RunWon() override;
  void Report(const std::string& line) override;
  // All of a batch's event monsters at once, in list order.
  void SpecialEvents(int32_t wave, int32_t batch, const std::function<void(int32_t)>& missing) override;

  // The event points of types 0 and 2 for `count` monsters, drawn round the
  // hero's position in the room (none without a room or a hero).
  std::vector<engine::Vector3> GetRandomPointsInOppositeCorners(int32_t count);
  std::vector<engine::Vector3> GetRandomPointsAtEdge(int32_t count);

  // Kills of the run counted for the scripts' result screen.
  int32_t GetEliteMonsterKillCount() const { return killEliteCount; }
  int32_t GetBossKillCount() const { return killBossCount; }
  int32_t killEliteCount = 0;
  int32_t killBossCount = 0;

 protected:
  engine::Vector3 BatchSpawnPoint(MapCreator& map, EntityBase& hero) override;
  bool PreloadsDraws() override { return true; }
  TableTool::SpecialEvent EventAt(int32_t wave, int32_t batch) override;
  bool BossDeathByKills() override { return true; }

 private:
  void OnMonsterDeadAction(EntityBase* dead);
  engine::Ref<EntityBase> countedHero_;
};
