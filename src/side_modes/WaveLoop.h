// The timed wave loop of survivor-style runs: starts each wave from the
// plan, spawns one-second batches around the hero up to the wave's cap,
// fires the timed special events, runs boss waves, settles each wave and
// moves on, and ends the run after the last wave. What differs between
// runs is asked of its policy.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "side_modes/SurvivorModeBase.h"
#include "side_modes/WaveLoopPolicy.h"
#include "side_modes/WaveTimers.h"

class WaveLoop {
 public:
  WaveLoop(WaveLoopPolicy& policy, SurvivorModeBase& state) : policy_(policy), state_(state) {}

  // A: the next wave starts (after the last one, the run ends).
  void CreateWaveMonsters();
  // H: the current wave is settled (once).
  void WaveSettle();
  // 0.5 s later, the next wave.
  void DoNext();
  // The wave boss died.
  void OnBossDead();
  // L: every pending step is dropped.
  void DeinitSurvivor();

  // The loop's clock, advanced by the battle's scaled frame time.
  void Advance(double seconds) { timers_.Advance(seconds); }
  WaveTimers& Timers() { return timers_; }

  // M4 for the current wave, as the scripts start a batch.
  void CreateBatchMonsters();

  int32_t GetCurrentWave() const { return state_.currentWave; }
  int32_t TotalWave();
  // The scripts' wave count: the run ends after wave `waves`.
  void SetTotalWave(int32_t waves) { totalWave_ = waves; }
  TableTool::WaveDataInfo* GetCurrentWaveInfo(int32_t wave = 0);
  bool IsFinalWave() { return GetCurrentWave() == TotalWave(); }
  bool NextWaveIsBoss();
  bool CurrentWaveIsBoss();
  float GetRemainWaveTime();
  // Fills the wave panel's record.
  void send_ui(int32_t time, int32_t maxWave);

  // The loop's fields.
  int32_t currentBatch = 0;
  int32_t perMaxCount = 5;
  int32_t randomMosnterTime = 20;
  bool isStopWave = false;
  bool initMapGoods = false;
  bool isBossRound = false;
  bool bossAlive = false;
  bool isPreLoadEffect = false;
  // The current wave's monster groups (one entry per group of its plan).
  std::map<int32_t, std::vector<int32_t>> monstersGroupDict;
  int32_t preLoadGroup = -1;
  int32_t lastSettleWave = -1;
  float bossCameraDur = 1;
  bool isLowMonsterCount = false;
  float lowMonsterRate = 1;
  bool finished = false;
  std::shared_ptr<BattleLevelWaveData> mWaveData = std::make_shared<BattleLevelWaveData>();

 private:
  void CreateBatchMonsters(const TableTool::WaveDataInfo& info, int32_t wave);
  void CreateGroup(int32_t count, int32_t cap);
  void CreateOneMonster(int32_t cap);
  int32_t GetCorrectMonster();
  // One weighted draw from a group (-1, said once, when its weights cannot
  // be drawn from).
  int32_t WeightedPick(const std::vector<int32_t>& ids, const std::vector<int32_t>& weights, int32_t wave,
                       int32_t group);
  // J.3: the wave's monster groups, each said once when it lacks ids or weights.
  void SetCorrectWaveMonsters(int32_t wave);
  // J.2: the monster preload, once for the group asked.
  void PreLoadBatchMonsters(int32_t group);
  // Says a bad entry of the plan once per wave and id.
  void ReportOnce(int32_t wave, const std::string& what, int32_t id, const std::string& line);

  WaveLoopPolicy& policy_;
  SurvivorModeBase& state_;
  WaveTimers timers_;
  int32_t totalWave_ = 0;
  int32_t survivorSeq_ = 0;
  // The row the current wave's batches spawn from, copied at its first
  // batch; kept here so that the batch chain carries no copy of its own.
  TableTool::WaveDataInfo batchInfo_;
  std::set<std::pair<int32_t, std::string>> reported_;
};
