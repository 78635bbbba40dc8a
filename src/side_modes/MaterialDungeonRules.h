// The material dungeon's shape of the wave loop, laid over a run that
// answers the plan and the field: ten waves, a batch size that fills the
// wave's cap over its time, single monsters spread over each second, a 2 s
// lead-in with the wave tip, a settlement that ends every monster, and the
// skill choice after the fifth wave that the sixth waits for.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "side_modes/SurvivorModeBase.h"
#include "side_modes/WaveLoopPolicy.h"

template <class Field>
class MaterialDungeonRules : public Field {
 public:
  using Field::Field;

  static constexpr int32_t kMaxBatchSpawnCount = 10;
  static constexpr int32_t kSkillChoiceWave = 5;

  int32_t totalWave = 10;
  // Most monsters one batch spawns; the scripts may change it.
  int32_t maxBatchSpawnCount = kMaxBatchSpawnCount;
  // Kept for the scripts; the run itself does not use them.
  float minAwardMonsterTime = 1;
  float maxAwardMonsterTime = 2;
  // The run state whose skill choice gates the wave after the fifth.
  SurvivorModeBase* runState = nullptr;

  // Batch `batch` (1 for the first) with `live` active monsters: the wave's
  // five-second count for the first five batches, then the share of the
  // cap still missing over the time left, the live count per batch played
  // and a push in the wave's second half, at most the per-second count.
  static int32_t GetCorrectMonsterCount(const TableTool::WaveDataInfo& w, int32_t batch, int32_t live) {
    if (batch < 6) return w.SpawnCountIn5s;
    const double d = w.Duration, b = batch, l = live;
    const int32_t a = static_cast<int32_t>(std::ceil(2.0 * std::max(0.0, w.MonsterCount - l) / std::max(1.0, d - b)));
    const int32_t bb = static_cast<int32_t>(std::ceil(l / b));
    const int32_t c = std::max(0, static_cast<int32_t>(std::ceil((b - d / 2.0) / 5.0)));
    return std::min(a + bb + c, w.MaxSpawnCountPerSecond);
  }

  int32_t TotalWave() override { return totalWave; }
  bool WaveTip() override { return true; }
  bool ClearFieldAtWaveStart() override { return false; }
  double LeadIn() override { return 2; }
  bool RemainOfWaveOnly() override { return true; }
  bool RemoveOutsideMonsterClose() override { return true; }
  // No low-monster mode in the material dungeon.
  int32_t EffectQualityLevel() override { return 1; }
  std::optional<int32_t> BatchCount(const TableTool::WaveDataInfo& info, int32_t batch, int32_t live) override {
    const int32_t n = GetCorrectMonsterCount(info, batch, live);
    return batch == 1 ? n + info.InitMonsterCount : n;
  }
  int32_t SingleSpawnLimit() override { return maxBatchSpawnCount; }
  bool SettleClearsAll() override { return true; }
  double SettlePause(bool) override { return 1.5; }
  void HandleUnpicked() override {}
  // No editor wave and no preloading of effects here.
  std::optional<int32_t> EditorWave() override { return std::nullopt; }
  void PreLoadEffects() override {}
  void UpgradeSettle() override {}
  // Each group keeps as many weighted draws as the wave's cap; a batch that
  // enters a new group parks that group's draws, and every spawn takes a
  // parked monster of any kind first.
  int32_t GroupDraws(const TableTool::WaveDataInfo& info) override { return info.MonsterCount; }
  int32_t PreloadGroup(int32_t batch, int32_t batchesPerGroup) override { return batch / batchesPerGroup; }
  bool ReusesAnyParked() override { return true; }
  // After the fifth wave the skill choice opens, and the sixth wave starts
  // when it closes: once, whatever later choices of the run close.
  bool HoldNextWave(int32_t wave, std::function<void()> next) override {
    if (wave != kSkillChoiceWave || runState == nullptr) return false;
    auto pending = std::make_shared<bool>(true);
    runState->OnSkillChooseFinished = [pending, next = std::move(next)] {
      if (!*pending) return;
      *pending = false;
      next();
    };
    runState->UpgradeSettleDungeon();
    return true;
  }
};
