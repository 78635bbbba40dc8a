// The wave plans of the survivor chapters, gathered once from the sixteen
// survivor wave tables into one plan per survivor stage (the file number is
// not the stage: "Stage_Level_Survivor1" is stage 3, "Stage_Level_Survivor0"
// stage 1, ...), and the per-wave questions of the survivor wave loop, the
// monster drops and the game-mode layer, asked by (stage, wave).
#pragma once

#include <cstdint>
#include <vector>

#include "stage_tables/WavePlan.h"
#include "tables/generated/LocalModelManager.h"

namespace TableTool {

class SurvivorWaves {
 public:
  using SurvivorDataInfo = WaveDataInfo;
  using SurvivorData = WavePlan<SurvivorDataInfo>;

  explicit SurvivorWaves(LocalModelManager& registry);

  // Appends the placeholder stage 0, then one plan per file in stage-table
  // order. Not guarded: a second call appends copies the lookups never reach.
  void InitSurvivor();

  // The wave, or null; a missing stage logs "第{0}章，第{1}波数据为空".
  SurvivorDataInfo* GetSurvivorDataInfo(int32_t stage, int32_t wave);
  // Rows of the stage minus 1; 0 (logging "第{0}章数据为空") for a missing
  // stage, -1 for the placeholder stage 0.
  int32_t GetSurvivorTotalWave(int32_t stage);
  MonsterGroup GetMonstersId(int32_t stage, int32_t wave, int32_t index);
  // The group rule on a raw row of any survivor table.
  template <class Row>
  static MonsterGroup GetMonstersId(const Row& row, int32_t index) {
    return GroupOfRow(row.Monsters, row.Weights, row.ID, index, false, "Stage_Level_Survivor", 0);
  }
  SpecialEvent GetSpecialEvents(int32_t stage, int32_t wave, int32_t time);
  const IntList* GetDropBombs(int32_t stage, int32_t wave);
  const IntList* GetDropAgentias(int32_t stage, int32_t wave);

  // The first plan of the stage; null when there is none.
  SurvivorData* Find(int32_t stage);
  const std::vector<SurvivorData>& Plans() const { return list; }

 private:
  template <class Model>
  void Gather(int32_t stage, const char* file, Model* model);

  LocalModelManager& registry_;
  std::vector<SurvivorData> list;
};

}  // namespace TableTool
