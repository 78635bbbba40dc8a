// The crystal dungeon's shape of the wave loop, laid over a run that
// answers the plan and the field: the survivor loop with the wave-clear
// option always off, a wave panel that shows the whole run as one timeline
// with the places of its elites, and the drop pairs its elites carry.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "side_modes/WaveLoopPolicy.h"

// The crystal dungeon's run information, worked out once per run.
struct CrystalRunInfo {
  // Whole seconds of every playable wave.
  static int32_t TotalTime(const std::function<const TableTool::WaveDataInfo*(int32_t)>& wave, int32_t totalWave);
  // Where in the run (in percent of its time) each wave's elite events
  // come, joined with ","; an event counts once, at its first elite id.
  static std::string GetEliteInfo(const std::function<const TableTool::WaveDataInfo*(int32_t)>& wave, int32_t totalWave,
                                  const std::function<bool(int32_t)>& isElite);
  // The values of a drop-pair text "kind,count,kind,count,..."; a value that
  // is not a whole number makes the text give no pairs.
  static std::vector<int32_t> ParseDropPairs(const std::string& text);
  // The pair (kind, count) the k-th elite of the run carries: the pairs in
  // order, the last one again after them; none for an empty or odd list.
  static std::vector<int32_t> GetCurrentBossDropList(const std::vector<int32_t>& list, int32_t k);
};

template <class Field>
class CrystalDungeonRules : public Field {
 public:
  using Field::Field;

  // Whether a monster id is a survivor elite (its character row says so).
  std::function<bool(int32_t)> eliteId;
  // The drop pairs of the dungeon's reward row, "" without one.
  std::function<std::string()> dropPairsText;

  float mTotalTime = 0;
  std::string mEliteInfo;
  bool bInitInfo = false;
  std::vector<int32_t> bossDropList;
  int32_t bossCount = 0;

  // The dungeon never looks at the wave-clear option: no tip, no clearing,
  // 0.01 s to the first batch, the time left counts to the end of the run
  // and every settlement pauses 1.5 s.
  bool WaveClearMonster() override { return false; }

  void InitInfo() {
    if (bInitInfo) return;
    auto wave = [this](int32_t w) -> const TableTool::WaveDataInfo* { return this->WaveInfo(w); };
    mTotalTime = static_cast<float>(CrystalRunInfo::TotalTime(wave, this->TotalWave()));
    mEliteInfo = CrystalRunInfo::GetEliteInfo(
        wave, this->TotalWave(), eliteId ? eliteId : [](int32_t) { return false; });
    this->Report("strInfo is " + mEliteInfo);
    bossDropList = CrystalRunInfo::ParseDropPairs(dropPairsText ? dropPairsText() : std::string());
    bInitInfo = true;
  }
  // The drop pair of the next elite made new in this run.
  std::vector<int32_t> NextEliteDrops() {
    ++bossCount;
    return CrystalRunInfo::GetCurrentBossDropList(bossDropList, bossCount);
  }

  void OnWaveStart(int32_t) override { InitInfo(); }
  void FillPanel(BattleLevelWaveData& d, int32_t time, int32_t maxWave, int32_t currentWave) override {
    d.maxwave = maxWave;
    d.isCrystalMode = true;
    d.currentwave = currentWave;
    d.totalTime = static_cast<int32_t>(mTotalTime);
    d.eliteInfo = mEliteInfo;
    d.showui = false;
    d.lasttime = d.currentwave > d.maxwave ? 0 : time;
  }
};
