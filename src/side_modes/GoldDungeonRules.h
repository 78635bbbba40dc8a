// The gold dungeon's shape of the wave loop, laid over a run that answers
// the plan and the field: one wave whose batches grow with time, single
// monsters spread over each second, no five-second floor, no off-screen
// removal, no special events, and a settlement that ends every monster and
// empties the pools before the run ends.
#pragma once

#include <cstdint>
#include <optional>

#include "side_modes/WaveLoopPolicy.h"

template <class Field>
class GoldDungeonRules : public Field {
 public:
  using Field::Field;

  static constexpr int32_t kMaxBatchSpawnCount = 10;
  static constexpr int32_t kMonsterCap = 999;
  static constexpr int32_t kMonstersMax = 40;

  // Monsters of batch `batch` (1 for the first) with `live` active monsters
  // on the field: odd batches of the first 40 bring none; while fewer than
  // 10 live, one more for every 30 batches played.
  static int32_t GetCorrectMonsterCount(int32_t spawnG, int32_t batch, int32_t live) {
    int32_t n = live < 10 ? spawnG + batch / 30 : spawnG;
    if (batch <= 40 && batch % 2 == 1) n = 0;
    return n;
  }

  bool WaveTip() override { return true; }
  bool ClearFieldAtWaveStart() override { return false; }
  double LeadIn() override { return 2; }
  bool RemainOfWaveOnly() override { return true; }
  bool RemoveOutsideMonsterClose() override { return true; }
  // No low-monster mode in the gold dungeon.
  int32_t EffectQualityLevel() override { return 1; }
  // The gold row's base count per batch travels in the wave record's
  // per-second column.
  std::optional<int32_t> BatchCount(const TableTool::WaveDataInfo& info, int32_t batch, int32_t live) override {
    return GetCorrectMonsterCount(info.MaxSpawnCountPerSecond, batch, live);
  }
  int32_t SingleSpawnLimit() override { return kMaxBatchSpawnCount; }
  int32_t MonsterCap(const TableTool::WaveDataInfo&) override { return kMonsterCap; }
  // The panel shows for the single wave too.
  void FillPanel(BattleLevelWaveData& d, int32_t time, int32_t maxWave, int32_t currentWave) override {
    d.maxwave = maxWave;
    d.currentwave = currentWave;
    d.showui = d.maxwave >= 1 && d.maxwave >= d.currentwave;
    d.lasttime = d.maxwave < d.currentwave ? 0 : time;
  }
  void SpecialEvents(int32_t, int32_t, const std::function<void(int32_t)>&) override {}
  bool SettleClearsAll() override { return true; }
  bool ReleaseBeforeEnd() override { return true; }
  void HandleUnpicked() override {}
  // No editor wave and no preloading of effects here.
  std::optional<int32_t> EditorWave() override { return std::nullopt; }
  void PreLoadEffects() override {}
  void UpgradeSettle() override {}
  // Each group keeps 40 weighted draws; the first batch parks the first
  // group's 40, and every spawn takes a parked monster of any kind first.
  int32_t GroupDraws(const TableTool::WaveDataInfo&) override { return kMonstersMax; }
  int32_t PreloadGroup(int32_t batch, int32_t batchesPerGroup) override { return batch / batchesPerGroup; }
  bool PreloadsGroup(int32_t group) override { return group == 0; }
  bool ReusesAnyParked() override { return true; }
};
