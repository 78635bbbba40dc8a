// A gold-dungeon run: the gold dungeon's wave answered by the game. The
// wave is the gold row of the run's difficulty; monsters come anywhere in
// the room; a skill choice opens before the wave and the reward row's base
// gold is added when the run ends. Made by the map builder's first step and
// dropped with the builder's tear-down.
#pragma once

#include <optional>

#include "side_modes/GoldDungeonRules.h"
#include "side_modes/SurvivorChapter.h"

class GoldDungeon : public GoldDungeonRules<SurvivorChapter> {
 public:
  void DoBeforeCreateMonsters() override;
  std::vector<int32_t> DropList(bool) override { return {}; }

  int32_t TotalWave() override { return 1; }
  TableTool::WaveDataInfo* WaveInfo(int32_t wave) override;
  TableTool::MonsterGroup MonstersOf(int32_t wave, int32_t group) override;
  int32_t Stage() override;
  void CreateMapGoods() override {}
  void AfterFirstBatch() override;
  void RunWon() override;
  std::string MissingWaveLine(int32_t stage, int32_t wave) override;
  void Report(const std::string& line) override;

 protected:
  engine::Vector3 BatchSpawnPoint(MapCreator& map, EntityBase& hero) override;
  bool PreloadsDraws() override { return true; }

 private:
  std::optional<TableTool::WaveDataInfo> info_;
};
