// A crystal-dungeon run: the crystal dungeon's waves answered by the game.
// The waves are the crystal plan drawn for the run's difficulty; the elites
// it makes new carry the drop pairs of the dungeon's reward row in turn.
// Made by the map builder's first step and dropped with the builder's
// tear-down.
#pragma once

#include "side_modes/CrystalDungeonRules.h"
#include "side_modes/SurvivorChapter.h"

class CrystalDungeon : public CrystalDungeonRules<SurvivorChapter> {
 public:
  CrystalDungeon();
  std::vector<int32_t> DropList(bool bombs) override;

  int32_t TotalWave() override;
  TableTool::WaveDataInfo* WaveInfo(int32_t wave) override;
  TableTool::MonsterGroup MonstersOf(int32_t wave, int32_t group) override;
  int32_t Stage() override;
  void RunWon() override;
  void Report(const std::string& line) override;

 protected:
  TableTool::SpecialEvent EventAt(int32_t wave, int32_t batch) override;
  void OnMonsterMade(EntityBase& made) override;
  bool EventsAvoidGoods() override { return true; }
  bool BossDeathByKills() override { return true; }
};
