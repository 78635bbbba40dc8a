/*
 * Drives a survivor run as a chain of timers. CreateWaveMonsters opens a wave, CreateBatchMonsters
 * spawns and schedules itself again every second, and the last batch or the boss's death leads to
 * WaveSettle, whose DoNext opens the following wave. What differs between kinds of run is asked of
 * policy_, while the wave number and time left live in state_, shared with the rest of the run.
 * Callbacks fire later, so they rely on the wave number, isStopWave and timer tags to notice that
 * their wave has moved on.
 */
#include "side_modes/WaveLoop.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {
constexpr double kShortLeadIn = 0.01;
constexpr double kBatchInterval = 1;
constexpr int32_t kLowMonsterCap = 200;
constexpr double kBossSettleDelay = 3.5;
constexpr double kReleaseBeforeBoss = 0.8;
constexpr double kNextWaveDelay = 0.5;
}  // namespace

std::string WaveLoopPolicy::MissingWaveLine(int32_t stage, int32_t wave) {
  return fmt::format("未找到第{0}章第{1}波的表格数据", stage, wave);
}

// Zero doubles as "not asked yet", so an answer of 0 is not cached and the policy is asked again.
int32_t WaveLoop::TotalWave() {
  if (totalWave_ == 0) totalWave_ = policy_.TotalWave();
  return totalWave_;
}

// Wave 0 stands for the current wave. A missing row is reported on each call and comes back as
// null, which callers must handle.
TableTool::WaveDataInfo* WaveLoop::GetCurrentWaveInfo(int32_t wave) {
  const int32_t w = wave == 0 ? GetCurrentWave() : wave;
  TableTool::WaveDataInfo* info = policy_.WaveInfo(w);
  if (info == nullptr) policy_.Report(policy_.MissingWaveLine(policy_.Stage(), w));
  return info;
}

bool WaveLoop::NextWaveIsBoss() {
  const int32_t next = GetCurrentWave() + 1;
  if (next > TotalWave()) return false;
  const TableTool::WaveDataInfo* info = policy_.WaveInfo(next);
  return info != nullptr && info->BossID > 0;
}

bool WaveLoop::CurrentWaveIsBoss() {
  const TableTool::WaveDataInfo* info = policy_.WaveInfo(GetCurrentWave());
  return info != nullptr && info->BossID > 0;
}

// Adds up the durations from the current wave to the last, skipping missing rows. With 20, 30 and
// 40 seconds left to play the answer is 90, or 20 when the policy wants the current wave only.
float WaveLoop::GetRemainWaveTime() {
  float sum = 0;
  for (int32_t w = GetCurrentWave(); w <= TotalWave(); ++w) {
    const TableTool::WaveDataInfo* info = policy_.WaveInfo(w);
    if (info == nullptr) continue;
    sum += static_cast<float>(info->Duration);
    if (policy_.RemainOfWaveOnly()) break;
  }
  return sum;
}

void WaveLoop::send_ui(int32_t time, int32_t maxWave) {
  policy_.FillPanel(*mWaveData, time, maxWave, GetCurrentWave());
}

// The key is the wave plus "what:id". GetCorrectMonster looks up the same "group:" and "weights:"
// keys to skip groups already reported, so the format must stay the same in both places.
void WaveLoop::ReportOnce(int32_t wave, const std::string& what, int32_t id, const std::string& line) {
  if (reported_.emplace(wave, fmt::format("{0}:{1}", what, id)).second) policy_.Report(line);
}

// ---------------------------------------------------------------- A. wave start

void WaveLoop::CreateWaveMonsters() {
  state_.currentWave += 1;
  if (const std::optional<int32_t> pinned = policy_.EditorWave()) state_.currentWave = *pinned;
  const int32_t wave = state_.currentWave;
  policy_.SetCurrentRoom(wave);
  // The run is won here: the settlement of the last wave also calls DoNext, which raises the
  // counter past the total. The `finished` flag keeps the win from being handed out twice.
  if (wave > TotalWave()) {
    if (finished) return;
    finished = true;
    policy_.RunWon();
    policy_.Notify("BATTLE_GAMEOVER", 0);
    return;
  }
  state_.ResetDropCount();
  if (policy_.WaveTip()) policy_.Notify("BATTLE_WAVE_TIP", wave);
  const bool clear = policy_.ClearFieldAtWaveStart();
  const double leadIn = policy_.LeadIn();
  // The snapshot stores the wave before this one: starting wave 5 writes 4.
  policy_.WriteSnapshot(wave - 1, state_.GetHeroSurvivorGold());
  SetCorrectWaveMonsters(wave);
  isStopWave = false;
  currentBatch = 0;
  if (!isPreLoadEffect) {
    isPreLoadEffect = true;
    policy_.PreLoadEffects();
  }
  isLowMonsterCount = false;
  lowMonsterRate = 1;
  policy_.OnWaveStart(wave);

  TableTool::WaveDataInfo* info = GetCurrentWaveInfo();
  if (info != nullptr && info->MonsterCount > kLowMonsterCap && policy_.EffectQualityLevel() == 0) {
    isLowMonsterCount = true;
    // Fewer monsters are made up for by stronger ones, up to 1.25 times. A count of 240 gives 200
    // / 240 and a rate of 1.2; a count of 400 gives 0.5, which the floor of 0.8 turns into 1.25.
    // The lowered count is written before the lead-in copies the row into batchInfo_, so the
    // batches see it.
    lowMonsterRate = 1.0f / std::max(0.8f, static_cast<float>(kLowMonsterCap) / static_cast<float>(info->MonsterCount));
    info->MonsterCount = kLowMonsterCap;
  }
  state_.remainWaveTime = GetRemainWaveTime();
  send_ui(static_cast<int32_t>(state_.remainWaveTime), TotalWave());
  policy_.NotifyPanel("BattleUI_level_wave_startUpdate", mWaveData);

  // Drops the spawns still waiting from the latest batch, so that they don't appear in a field
  // about to be cleared.
  if (clear) {
    timers_.Kill(survivorSeq_);
    survivorSeq_ = 0;
  }
  const int32_t seq = timers_.NewTag();
  auto afterLeadIn = [this, info, wave, seq, leadIn] {
    timers_.After(
        leadIn,
        [this, info, wave] {
          if (info == nullptr) {
            // Nothing to spawn: the wave is over as soon as it began.
            isStopWave = true;
            WaveSettle();
            return;
          }
          policy_.NotifyPanel(info->BossID > 0 ? "BattleUI_level_wave_endUpdate" : "BattleUI_level_wave_update",
                              mWaveData);
          if (!initMapGoods) {
            initMapGoods = true;
            policy_.CreateMapGoods();
          }
          // The wave's batches all spawn from the row as it stands now.
          batchInfo_ = *info;
          CreateBatchMonsters(batchInfo_, wave);
          policy_.AfterFirstBatch();
        },
        seq);
  };
  // When the field is cleared, the lead-in starts counting only after the clearing, which itself
  // waits a short moment.
  if (clear) {
    timers_.After(
        kShortLeadIn,
        [this, afterLeadIn] {
          policy_.ClearAllMonsters();
          afterLeadIn();
        },
        seq);
  } else {
    afterLeadIn();
  }
}

// ---------------------------------------------------------------- B. one batch

void WaveLoop::CreateBatchMonsters(const TableTool::WaveDataInfo& info, int32_t wave) {
  // A chain outlives its wave only to stop: a boss wave settled early must
  // not spawn its plan into the next wave nor settle that wave.
  if (wave != GetCurrentWave()) return;
  const int32_t b = currentBatch;
  // From here on currentBatch includes this batch, so it counts from 1, while `b` keeps the count
  // from 0 for the first-batch test.
  currentBatch += 1;
  int32_t n = info.MaxSpawnCountPerSecond;
  if (b == 0) {
    n += info.InitMonsterCount;
    if (info.BossID > 0) {
      // isBossRound keeps the batches coming past the row's Duration. If the boss cannot be
      // created neither flag is set, and the wave ends by its Duration like any other.
      if (policy_.CreateBoss(info.BossID)) {
        isBossRound = true;
        bossAlive = true;
        timers_.After(bossCameraDur, [this] { policy_.ShowBoss(); });
      } else {
        ReportOnce(
            wave, "boss", info.BossID,
            fmt::format("wave {0}: boss {1} has no row or template; the wave goes on without it", wave, info.BossID));
        policy_.BossArea(false);
      }
    } else {
      policy_.BossArea(false);
    }
  }
  PreLoadBatchMonsters(policy_.PreloadGroup(currentBatch, std::max(1, randomMosnterTime)));
  const int32_t live = policy_.LiveCount();
  const std::optional<int32_t> asked = policy_.BatchCount(info, currentBatch, live);
  // Without an answer from the policy, the batch is the larger of the regular number and the
  // shortfall of living monsters. With n 5, SpawnCountIn5s 30 and 12 alive, 18 are spawned.
  const int32_t num = asked ? std::max(0, *asked) : std::max(n, std::max(0, info.SpawnCountIn5s - live));
  // Makes room before the field is full: at 195 monsters, a limit of 200 and a batch of 10, 195 is
  // not below 190, so removal of 10 is asked for.
  if (num > 0 && !policy_.RemoveOutsideMonsterClose() && policy_.MonsterCount() >= info.MonsterCount - num)
    policy_.RemoveOutside(num);

  const int32_t cap = policy_.MonsterCap(info);
  const int32_t single = policy_.SingleSpawnLimit();
  const int32_t seq = timers_.NewTag();
  survivorSeq_ = seq;
  if (single > 0) {
    // Single monsters, the last at the end of the second.
    const int32_t count = std::min(num, single);
    for (int32_t i = 0; i < count; ++i)
      timers_.After(
          static_cast<double>(i + 1) / count, [this, cap] { CreateGroup(1, cap); }, seq);
  } else {
    // Rounds up, and the last group takes the remainder. For 23 monsters with perMaxCount 10,
    // groups of 10, 10 and 3 come at one third, two thirds and the end of the second. A batch of 0
    // makes no group.
    const int32_t groups = (num + perMaxCount - 1) / perMaxCount;
    double at = 0;
    for (int32_t i = 0; i < groups; ++i) {
      at += groups < 1 ? 0.0 : 1.0 / groups;
      const int32_t size = i + 1 < groups ? perMaxCount : (num % perMaxCount == 0 ? perMaxCount : num % perMaxCount);
      timers_.After(
          at, [this, size, cap] { CreateGroup(size, cap); }, seq);
    }
  }

  // In a boss wave the special events stop as soon as the boss is dead, although batches may go
  // on.
  if (info.BossID <= 0 || bossAlive)
    policy_.SpecialEvents(wave, currentBatch, [this, wave](int32_t id) {
      ReportOnce(wave, "event", id,
                 fmt::format("wave {0}: monster {1} has no row or template; the wave goes on without it", wave, id));
    });

  // With a Duration of 20, batch 21 comes 20 seconds after the first and ends the wave. Its own
  // groups are already scheduled by then, but CreateOneMonster turns them away while isStopWave is
  // set.
  if (currentBatch <= info.Duration || isBossRound) {
    timers_.After(kBatchInterval, [this, wave] {
      if (wave != GetCurrentWave()) return;
      state_.remainWaveTime = GetRemainWaveTime() - static_cast<float>(currentBatch);
      CreateBatchMonsters(batchInfo_, wave);
    });
  } else {
    isStopWave = true;
    WaveSettle();
  }
}

// ---------------------------------------------------------------- C. monsters

void WaveLoop::CreateGroup(int32_t count, int32_t cap) {
  for (int32_t i = 0; i < count; ++i) CreateOneMonster(cap);
}

void WaveLoop::CreateOneMonster(int32_t cap) {
  // These checks run at spawn time, not when the batch was planned, because up to a second passes
  // in between and the field may have filled or the wave ended.
  if (policy_.MonsterCount() >= cap || isStopWave || policy_.Resuming()) return;
  const int32_t id = GetCorrectMonster();
  // A run that reuses any parked monster still spawns one without a pick.
  if ((id == -1 && !policy_.ReusesAnyParked()) || isStopWave) return;
  if (!policy_.CreateBatchMonster(id, isLowMonsterCount ? lowMonsterRate : 1.0f)) {
    const int32_t wave = GetCurrentWave();
    ReportOnce(wave, "monster", id,
               fmt::format("wave {0}: monster {1} has no row or template; the wave goes on without it", wave, id));
  }
}

int32_t WaveLoop::WeightedPick(const std::vector<int32_t>& ids, const std::vector<int32_t>& weights, int32_t wave,
                               int32_t group) {
  int64_t sum = 0;
  bool bad = ids.empty() || ids.size() != weights.size();
  for (int32_t w : weights) {
    bad = bad || w < 0;
    sum += w;
  }
  if (bad || sum <= 0) {
    ReportOnce(wave, "weights", group, fmt::format("wave {0}: monster group {1} has unusable weights", wave, group));
    return -1;
  }
  // Walks the running sum until it reaches the draw. Weights 10, 30 and 60 with a draw of 35 give
  // sums of 10 and 40, so the second id wins. As draws start at 1, an entry of weight 0 is not
  // picked. One negative weight or a length mismatch rules out the whole group.
  const int32_t r = policy_.RandomInt(1, static_cast<int32_t>(sum));
  int64_t running = 0;
  for (size_t i = 0; i < ids.size(); ++i) {
    running += weights[i];
    if (running >= r) return ids[i];
  }
  return ids.back();
}

int32_t WaveLoop::GetCorrectMonster() {
  const int32_t wave = GetCurrentWave();
  // Batches share a group for randomMosnterTime seconds. With a value of 5, batches 1 to 4 use
  // group 0 and batches 5 to 9 group 1.
  const int32_t group = currentBatch / randomMosnterTime;
  // A group already found empty is not asked again this wave.
  if (reported_.count({wave, fmt::format("group:{0}", group)}) != 0) return -1;
  const TableTool::MonsterGroup g = policy_.MonstersOf(wave, group);
  if (wave > TotalWave()) return -1;
  if (!g.ids || !g.weights) {
    ReportOnce(wave, "group", group, fmt::format("第{0}章第{1}波怪物和权重一栏有空元素", policy_.Stage(), wave));
    return -1;
  }
  if (reported_.count({wave, fmt::format("weights:{0}", group)}) != 0) return -1;
  return WeightedPick(*g.ids, *g.weights, wave, group);
}

// ---------------------------------------------------------------- J. preloading

void WaveLoop::SetCorrectWaveMonsters(int32_t wave) {
  monstersGroupDict.clear();
  const TableTool::WaveDataInfo* info = policy_.WaveInfo(wave);
  const int32_t duration = info != nullptr ? std::max(0, info->Duration) : 0;
  const int32_t groups = (duration + randomMosnterTime - 1) / randomMosnterTime;
  const int32_t draws = info != nullptr ? std::max(0, policy_.GroupDraws(*info)) : 0;
  for (int32_t g = 0; g < groups; ++g) {
    const TableTool::MonsterGroup group = policy_.MonstersOf(wave, g);
    // The entry is created even when the group's lists are missing, so the map's size equals the
    // number of groups, which the range check in PreLoadBatchMonsters relies on. With no draws
    // asked for, the full id list is kept.
    std::vector<int32_t>& kept = monstersGroupDict[g];
    if (!group.ids || !group.weights) {
      policy_.LogLine(fmt::format("{0}怪物和权重一栏有空元素", info->ID));
    } else if (draws == 0) {
      kept = *group.ids;
    } else {
      // A group whose weights cannot be drawn from keeps no draws.
      for (int32_t i = 0; i < draws; ++i) {
        const int32_t id = WeightedPick(*group.ids, *group.weights, wave, g);
        if (id == -1) {
          kept.clear();
          break;
        }
        kept.push_back(id);
      }
    }
  }
}

void WaveLoop::PreLoadBatchMonsters(int32_t group) {
  // Every batch asks for a preload, so a group equal to the last one loaded is skipped. The range
  // check also keeps the lookup below from adding an empty entry.
  if (group == preLoadGroup || group < 0 || group >= static_cast<int32_t>(monstersGroupDict.size()) ||
      !policy_.PreloadsGroup(group))
    return;
  policy_.PreLoadMonsters(monstersGroupDict[group]);
  preLoadGroup = group;
}

// ---------------------------------------------------------------- F. boss

void WaveLoop::OnBossDead() {
  // Only the first report of the death counts. isBossRound stays set until the delay is over, so
  // the wave is not ended by its Duration in the meantime.
  if (!bossAlive) return;
  bossAlive = false;
  timers_.After(kBossSettleDelay, [this] {
    WaveSettle();
    isBossRound = false;
    policy_.BossArea(false);
  });
}

// ---------------------------------------------------------------- H. settlement

void WaveLoop::WaveSettle() {
  const int32_t wave = GetCurrentWave();
  // Settlement can be reached twice for one wave, from the boss's death and from the batch chain
  // running out; only the first goes through.
  if (lastSettleWave == wave) return;
  lastSettleWave = wave;
  policy_.WaveCompleted(wave);
  const bool next = NextWaveIsBoss();
  const bool cur = CurrentWaveIsBoss();
  const bool clearsAll = policy_.SettleClearsAll();
  if (next || clearsAll) policy_.KillAllAtOnce();
  // The last wave skips the supply depot, the unpicked items and the level-up settlement, and goes
  // straight on to the win.
  if (wave == TotalWave()) {
    if (policy_.ReleaseBeforeEnd()) {
      timers_.After(kReleaseBeforeBoss, [this] {
        policy_.ReleasePools();
        DoNext();
      });
    } else {
      DoNext();
    }
    return;
  }
  const TableTool::WaveDataInfo* info = policy_.WaveInfo(wave);
  const int32_t depot = info != nullptr ? info->SupplyDepot : 0;
  // Captures its values by copy because it may run from a timer after WaveSettle has returned.
  // Unpicked items are handled before the pause and levels are settled after it.
  auto depotOn = [this, depot, cur, wave] {
    if (depot > 0) policy_.SupplyDepot(depot);
    policy_.HandleUnpicked();
    timers_.After(policy_.SettlePause(cur), [this, wave] {
      policy_.UpgradeSettle();
      // When the policy holds the wave, it takes over calling DoNext; otherwise the call is made
      // here. Doing both would open two waves.
      if (!policy_.HoldNextWave(wave, [this] { DoNext(); })) DoNext();
    });
  };
  if (next || clearsAll) {
    timers_.After(kReleaseBeforeBoss, [this, depotOn] {
      policy_.ReleasePools();
      depotOn();
    });
  } else {
    depotOn();
  }
}

void WaveLoop::CreateBatchMonsters() {
  if (TableTool::WaveDataInfo* info = GetCurrentWaveInfo()) {
    // The copy goes into the member because later batches of the chain read batchInfo_ again from
    // their timers.
    batchInfo_ = *info;
    CreateBatchMonsters(batchInfo_, GetCurrentWave());
  }
}

void WaveLoop::DoNext() {
  timers_.After(kNextWaveDelay, [this] { CreateWaveMonsters(); });
}

void WaveLoop::DeinitSurvivor() {
  // Pending callbacks hold a bare `this`, so they must be gone before the loop is. The run state
  // outlives the run, so its callback is dropped as well.
  timers_.Clear();
  currentBatch = 0;
  state_.OnSkillChooseFinished = nullptr;
}
