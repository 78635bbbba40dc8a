// The wave plans of the crystal and material dungeons, one per difficulty
// (the stage number is the difficulty, 1 to 5), gathered from the five wave
// tables of each dungeon and asked by (difficulty, wave). A crystal table
// holds several alternative plans, each closed by a row of Duration 0; each
// build draws one of them per difficulty and renumbers its waves 202001 and
// upwards. A material table is one plan of all its rows, as they stand.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/links/GameLogic.h"
#include "stage_tables/WavePlan.h"
#include "tables/generated/LocalModelManager.h"

namespace TableTool {

class CrystalDungeonWaves {
 public:
  using CrystalDungeonDataInfo = WaveDataInfo;
  using CrystalDungeonData = WavePlan<CrystalDungeonDataInfo>;
  static constexpr int32_t kFirstWaveId = 202001;

  explicit CrystalDungeonWaves(LocalModelManager& registry);

  // Draws one plan of each table, in table order. Without force after a
  // build nothing changes; with force the plans and their indexes are
  // thrown away and drawn again.
  void InitCrystalDungeon(bool isForce);

  CrystalDungeonDataInfo* GetCrystalDungeonDataInfo(int32_t stage, int32_t wave);
  int32_t GetSurvivorTotalWave(int32_t stage);
  MonsterGroup GetMonstersId(int32_t stage, int32_t wave, int32_t index);
  SpecialEvent GetSpecialEvents(int32_t stage, int32_t wave, int32_t time);
  const IntList* GetDropBombs(int32_t stage, int32_t wave);
  const IntList* GetDropAgentias(int32_t stage, int32_t wave);

  // One group of the rows: each row joins the current group and a row of
  // Duration 0 closes it; rows after the last closing row form one more
  // group. One group is drawn uniformly; an empty list gives an empty group.
  template <class Row, class Deleter>
  static std::vector<const Row*> GetRandFromSrcList(const std::vector<std::unique_ptr<Row, Deleter>>& rows) {
    std::vector<std::vector<const Row*>> groups;
    std::vector<const Row*> current;
    for (const auto& row : rows) {
      current.push_back(row.get());
      if (row->Duration == 0) {
        groups.push_back(std::move(current));
        current.clear();
      }
    }
    if (!current.empty()) groups.push_back(std::move(current));
    if (groups.empty()) return {};
    return groups[static_cast<size_t>(Zek::link::GameLogic::Random(0, static_cast<int32_t>(groups.size())))];
  }

  CrystalDungeonData* Find(int32_t stage);
  bool isInit = false;

 private:
  template <class Model>
  void Draw(int32_t stage, const char* file, Model* model);

  LocalModelManager& registry_;
  std::vector<CrystalDungeonData> list;
};

class MaterialDungeonWaves {
 public:
  using MaterialDungeonDataInfo = WaveDataInfo;
  using MaterialDungeonData = WavePlan<MaterialDungeonDataInfo>;

  explicit MaterialDungeonWaves(LocalModelManager& registry);

  // The placeholder, then one plan per table with every row as a wave. Not
  // guarded: a second call appends copies the lookups never reach.
  void InitMaterialDungeon();

  MaterialDungeonDataInfo* GetMaterialDungeonDataInfo(int32_t stage, int32_t wave);
  MonsterGroup GetMonstersId(int32_t stage, int32_t wave, int32_t index);
  template <class Row>
  static MonsterGroup GetMonstersId(const Row& row, int32_t index) {
    return GroupOfRow(row.Monsters, row.Weights, row.ID, index, true, "Stage_Level_MaterialDungeon", 0);
  }
  SpecialEvent GetSpecialEvents(int32_t stage, int32_t wave, int32_t time);
  const IntList* GetDropBombs(int32_t stage, int32_t wave);
  const IntList* GetDropAgentias(int32_t stage, int32_t wave);

  MaterialDungeonData* Find(int32_t stage);

 private:
  template <class Model>
  void Gather(int32_t stage, const char* file, Model* model);

  LocalModelManager& registry_;
  std::vector<MaterialDungeonData> list;
};

}  // namespace TableTool
