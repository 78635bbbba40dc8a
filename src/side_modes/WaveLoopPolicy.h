// What a wave loop asks of the run around it: the wave plan, the live
// monsters, the creation of monsters and bosses, the screens and the run
// snapshot. The survivor chapter answers against the game; the dungeons
// answer their own way and override what they do differently.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <memory>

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
  // A line for the log (reports of bad plans included).
  virtual void Report(const std::string& /*line*/) {}
};
