// Test support for the wave loop: a wave plan written as rows, a policy that
// plays it and writes down what the loop asked and when (on the loop's own
// clock), and a fixed step to run the loop by.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "side_modes/SurvivorModeBase.h"
#include "side_modes/WaveLoop.h"
#include "side_modes/WaveLoopPolicy.h"

namespace loopt {

inline TableTool::WaveDataInfo Wave(int32_t duration, int32_t cap, int32_t init, int32_t in5s, int32_t perSecond,
                                    int32_t boss = 0, std::string monsters = "3001", std::string weights = "100") {
  TableTool::WaveDataInfo w;
  w.Duration = duration;
  w.MonsterCount = cap;
  w.InitMonsterCount = init;
  w.SpawnCountIn5s = in5s;
  w.MaxSpawnCountPerSecond = perSecond;
  w.BossID = boss;
  if (!monsters.empty()) w.Monsters = {monsters};
  if (!weights.empty()) w.Weights = {weights};
  return w;
}

struct Event {
  double at = 0;
  std::string what;
  int32_t value = 0;
};

class PlanPolicy : public WaveLoopPolicy {
 public:
  explicit PlanPolicy(std::vector<TableTool::WaveDataInfo> waves, int32_t total = -1)
      : waves_(std::move(waves)), total_(total < 0 ? static_cast<int32_t>(waves_.size()) : total) {
    for (size_t i = 0; i < waves_.size(); ++i) waves_[i].ID = 3001 + static_cast<int32_t>(i);
  }
  WaveLoop* loop = nullptr;
  bool clear = true;
  int32_t quality = 1;
  // Monsters alive stay on the field (nothing kills them) unless set here.
  int32_t fixedLive = -1;
  std::vector<int32_t> noTemplate;
  // The editor's room selection, when it holds one.
  std::optional<int32_t> editorWave;
  std::vector<Event> events;
  std::vector<std::string> reports;
  std::vector<std::string> lines;
  // What each preload was handed, in order.
  std::vector<std::vector<int32_t>> preloaded;
  int32_t alive = 0;

  int32_t TotalWave() override { return total_; }
  TableTool::WaveDataInfo* WaveInfo(int32_t wave) override {
    if (wave < 1 || wave > static_cast<int32_t>(waves_.size())) return nullptr;
    return &waves_[static_cast<size_t>(wave - 1)];
  }
  TableTool::MonsterGroup MonstersOf(int32_t wave, int32_t group) override {
    const TableTool::WaveDataInfo* w = WaveInfo(wave);
    if (w == nullptr) return {};
    return TableTool::GroupOfRow(w->Monsters, w->Weights, w->ID, group, false, "plan", 0);
  }
  int32_t Stage() override { return 3; }
  bool WaveClearMonster() override { return clear; }
  std::optional<int32_t> EditorWave() override { return editorWave; }
  void PreLoadEffects() override { Note("preload effects", 0); }
  void PreLoadMonsters(const std::vector<int32_t>& draws) override {
    Note("preload monsters", loop->GetCurrentWave());
    preloaded.push_back(draws);
  }
  int32_t EffectQualityLevel() override { return quality; }
  int32_t RandomInt(int32_t lo, int32_t hi) override { return std::uniform_int_distribution<int32_t>(lo, hi)(rng_); }
  int32_t LiveCount() override {
    Note("batch", loop->currentBatch);
    return fixedLive >= 0 ? fixedLive : alive;
  }
  int32_t MonsterCount() override { return alive; }
  bool CreateBatchMonster(int32_t id, float) override {
    for (int32_t bad : noTemplate)
      if (bad == id) return false;
    ++alive;
    Note("monster", id);
    return true;
  }
  bool CreateBoss(int32_t id) override {
    Note("boss", id);
    return id < 9000;
  }
  void ClearAllMonsters() override {
    alive = 0;
    Note("clear", 0);
  }
  void KillAllAtOnce() override {
    alive = 0;
    Note("killall", 0);
  }
  void ReleasePools() override { Note("release", 0); }
  void SupplyDepot(int32_t id) override { Note("depot", id); }
  void WriteSnapshot(int32_t finished, int32_t) override { Note("snapshot", finished); }
  void WaveCompleted(int32_t wave) override { Note("settle", wave); }
  void UpgradeSettle() override { Note("upgrade", 0); }
  void Notify(const std::string& name, int32_t body) override { Note(name, body); }
  void Report(const std::string& line) override { reports.push_back(line); }
  void LogLine(const std::string& line) override { lines.push_back(line); }

  // The times of one kind of event, in order.
  std::vector<double> Times(const std::string& what) const {
    std::vector<double> out;
    for (const Event& e : events)
      if (e.what == what) out.push_back(e.at);
    return out;
  }
  const Event* First(const std::string& what, int32_t value) const {
    for (const Event& e : events)
      if (e.what == what && e.value == value) return &e;
    return nullptr;
  }

 private:
  void Note(const std::string& what, int32_t value) { events.push_back({loop->Timers().Now(), what, value}); }
  std::vector<TableTool::WaveDataInfo> waves_;
  int32_t total_;
  std::mt19937 rng_{7};
};

// A loop over a plan, stepped at 1/100 s; `Policy` lays a run's shape over
// the plan's policy.
template <class Policy>
struct BasicLoopRun {
  explicit BasicLoopRun(std::vector<TableTool::WaveDataInfo> waves, int32_t total = -1)
      : policy(std::move(waves), total) {
    policy.loop = &loop;
  }
  Policy policy;
  SurvivorModeBase state;
  WaveLoop loop{policy, state};

  void Start() { loop.CreateWaveMonsters(); }
  // Steps until `seconds` of loop time have passed or the run has ended.
  void For(double seconds) {
    const int steps = static_cast<int>(std::lround(seconds * 100));
    for (int i = 0; i < steps && !loop.finished; ++i) loop.Advance(0.01);
  }
};
using LoopRun = BasicLoopRun<PlanPolicy>;

}  // namespace loopt
