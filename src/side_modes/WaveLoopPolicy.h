// What a wave loop asks of the run around it: the wave plan, the live
// monsters, the creation of monsters and bosses, the screens and the run
// snapshot. The survivor chapter answers against the game; the dungeons
// answer their own way and override what they do differently.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage_tables/WavePlan.h"
#include "ui/screens/BattleHUDWidgets.h"

class WaveLoopPolicy {
 public:
  virtual ~WaveLoopPolicy() = default;

  // ---- The plan ----
  virtual int32_t TotalWave() = 0;
  // The wave's data; null when the plan has none (the caller reports it).
  virtual TableTool::WaveDataInfo* WaveInfo(int32_t wave) = 0;
  virtual TableTool::MonsterGroup MonstersOf(int32_t wave, int32_t group) = 0;
  // The stage named in reports.
  virtual int32_t Stage() = 0;

  // ---- Settings ----
  virtual bool WaveClearMonster() { return true; }
  virtual bool RemoveOutsideMonsterClose() { return false; }
  virtual int32_t EffectQualityLevel() { return 1; }
  // A saved run is still landing its hero: batch monsters wait.
  virtual bool Resuming() { return false; }
  // The wave the editor's room selection holds every wave start to; none.
  virtual std::optional<int32_t> EditorWave() { return std::nullopt; }

  // ---- The loop's shape (the defaults are the survivor chapter's) ----
  // Each wave start sends the wave tip, and clears the field 0.01 s in.
  virtual bool WaveTip() { return WaveClearMonster(); }
  virtual bool ClearFieldAtWaveStart() { return WaveClearMonster(); }
  // Seconds from the wave start (after the clearing, if any) to the first batch.
  virtual double LeadIn() { return WaveClearMonster() ? 2.5 : 0.01; }
  // The remaining time counts the current wave alone, not the rest of the run.
  virtual bool RemainOfWaveOnly() { return WaveClearMonster(); }
  // Monsters that batch `batch` (1 for the first) asks for, its initial
  // count included; none: the survivor rule (per second, topped up to the
  // five-second floor, plus the initial count in the first batch).
  virtual std::optional<int32_t> BatchCount(const TableTool::WaveDataInfo& /*info*/, int32_t /*batch*/,
                                            int32_t /*live*/) {
    return std::nullopt;
  }
  // Above 0: a batch makes single monsters, at most this many, spread evenly
  // over its second; 0: groups of the loop's group size.
  virtual int32_t SingleSpawnLimit() { return 0; }
  // The cap of live monsters a batch monster checks.
  virtual int32_t MonsterCap(const TableTool::WaveDataInfo& info) { return info.MonsterCount; }
  // The wave panel's record for a wave start.
  virtual void FillPanel(BattleLevelWaveData& d, int32_t time, int32_t maxWave, int32_t currentWave) {
    d.maxwave = maxWave;
    d.currentwave = currentWave;
    d.showui = d.maxwave > 1 && d.maxwave >= d.currentwave;
    d.lasttime = d.maxwave < d.currentwave ? 0 : time;
  }
  // A wave has started (before its panel is filled).
  virtual void OnWaveStart(int32_t /*wave*/) {}
  // Once per run, at the first wave start: the hit and death effects and the
  // floating numbers are made ready in their pools.
  virtual void PreLoadEffects() {}
  // Weighted draws (repeats allowed) kept for each monster group at every
  // wave start; 0 keeps the group's ids themselves.
  virtual int32_t GroupDraws(const TableTool::WaveDataInfo& /*info*/) { return 0; }
  // The monster group that batch `batch` (1 for the first) makes ready,
  // groups being `batchesPerGroup` batches long: the survivor loop asks for
  // the second group at every batch, so its preload runs once, at the first
  // wave of two groups or more.
  virtual int32_t PreloadGroup(int32_t /*batch*/, int32_t /*batchesPerGroup*/) { return 1; }
  // Whether group `group` is made ready at all.
  virtual bool PreloadsGroup(int32_t /*group*/) { return true; }
  // A group is made ready (once until another group is): the entity pools
  // are emptied, the live entities no longer go back to them, and monsters
  // are parked for the batches to reuse; `draws` is what the wave start
  // kept for the group.
  virtual void PreLoadMonsters(const std::vector<int32_t>& /*draws*/) {}
  // A batch monster is taken from any parked monster of any kind before the
  // drawn one is made (so a pick that found no monster may still spawn one).
  virtual bool ReusesAnyParked() { return false; }
  // The wave's first batch has been scheduled.
  virtual void AfterFirstBatch() {}
  // Settlement: every entity dies at every wave's end (not only ahead of a
  // boss wave), and 0.8 s later the entity pools are emptied, the last
  // wave's settlement included.
  virtual bool SettleClearsAll() { return false; }
  // The last wave's settlement empties the entity pools 0.8 s in and only
  // then moves on to the end of the run.
  virtual bool ReleaseBeforeEnd() { return false; }
  // The pause between the pickups and the level-up settlement.
  virtual double SettlePause(bool bossWave) { return bossWave || !WaveClearMonster() ? 1.5 : 0.0; }
  // After a wave's settlement: true when the run starts the next wave itself
  // (by calling `next`, once).
  virtual bool HoldNextWave(int32_t /*wave*/, std::function<void()> /*next*/) { return false; }

  // ---- Chance ----
  // A uniform whole number in [lo, hi].
  virtual int32_t RandomInt(int32_t lo, int32_t hi) = 0;

  // ---- The field ----
  // Active living entities of the live list, and the registry's monsters.
  virtual int32_t LiveCount() = 0;
  virtual int32_t MonsterCount() = 0;
  // Force-kills up to `count` off-screen soldiers.
  virtual void RemoveOutside(int32_t /*count*/) {}
  // Creates one batch monster of `id` around the hero; false when the id
  // has no row or template. `lowRate` is 1 outside low-monster mode.
  virtual bool CreateBatchMonster(int32_t id, float lowRate) = 0;
  // The wave's special event at a batch; every monster id it could not make
  // is passed to `missing`.
  virtual void SpecialEvents(int32_t /*wave*/, int32_t /*batch*/, const std::function<void(int32_t)>& /*missing*/) {}
  // Creates the wave boss (hidden); false when it cannot be made.
  virtual bool CreateBoss(int32_t /*bossId*/) { return false; }
  virtual void ShowBoss() {}
  virtual void BossArea(bool /*on*/) {}
  // Every monster of the live list dies without drops (clearing deaths).
  virtual void ClearAllMonsters() {}
  // Every entity dies at once ahead of a boss wave.
  virtual void KillAllAtOnce() {}
  // Empties the entity pools ahead of a boss wave.
  virtual void ReleasePools() {}
  // The arena's map goods (once per run) and the supply depot.
  virtual void CreateMapGoods() {}
  virtual void SupplyDepot(int32_t /*goodsId*/) {}

  // ---- The run ----
  virtual void SetCurrentRoom(int32_t /*wave*/) {}
  // The wave start's snapshot: the last finished wave and the held gold.
  virtual void WriteSnapshot(int32_t /*finishedWave*/, int32_t /*gold*/) {}
  // The last wave is behind: the run is won (the snapshot is finished).
  virtual void RunWon() {}
  virtual void WaveCompleted(int32_t /*wave*/) {}
  // Survivor pickups and the level-up settlement at a wave's end.
  virtual void HandleUnpicked() {}
  virtual void UpgradeSettle() {}
  // Notifications to the battle screens; the panel ones carry the record.
  virtual void Notify(const std::string& /*name*/, int32_t /*body*/) {}
  virtual void NotifyPanel(const std::string& /*name*/, const std::shared_ptr<BattleLevelWaveData>& /*panel*/) {}
  // The report of a wave the plan has no data for.
  virtual std::string MissingWaveLine(int32_t stage, int32_t wave);
  // A line for the log (reports of bad plans included).
  virtual void Report(const std::string& /*line*/) {}
  // A plain line for the log, no report (the wave start's look at its
  // groups; a bad group is reported when a monster is picked from it).
  virtual void LogLine(const std::string& /*line*/) {}
};
