// A survivor chapter's run of waves: the wave loop answered by the game (the
// chapter's wave plan, the run's registry and map builder, the hero, the
// battle screens and the run snapshot). One per run, made when the map
// builder starts the first wave and dropped with the builder's tear-down;
// its clock runs on the battle's scaled frame time.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "side_modes/WaveLoop.h"
#include "side_modes/WaveLoopPolicy.h"

class EntityBase;
class MapCreator;
namespace engine {
class GameObject;
}

class SurvivorChapter : public WaveLoopPolicy {
 public:
  // The running chapter; null outside one.
  static SurvivorChapter* Current();
  // The map builder's wave start: makes the run's chapter on first use.
  static void StartWave();
  // Makes `run` the running one (a dungeon's run, made by its first step).
  static void Begin(std::unique_ptr<SurvivorChapter> run);
  // The map builder's tear-down: every pending step goes with the chapter.
  static void End();
  // Registers the clock that steps the running chapter (once per process).
  static void InstallClock();
  // Waves settled in the last or current survivor run (for the run record);
  // -1 when no survivor run has started.
  static int32_t LastWavesCleared();

  SurvivorChapter();
  ~SurvivorChapter() override;

  WaveLoop& Loop() { return loop_; }
  // The room is read: what the run does before its first wave.
  virtual void DoBeforeCreateMonsters() {}
  // The current wave's bomb (potion) drop ids.
  virtual std::vector<int32_t> DropList(bool bombs);
  int32_t wavesCleared = 0;

  // ---- the scripts' survivor operations ----
  // Single-id monster groups of the stage's waves 1 to 30: id -> the largest
  // live cap of the waves that name it.
  std::map<int32_t, int32_t> GetMonsterCountDict();
  // The arena's map goods this run made are destroyed.
  void ClearSurvivorMapGoods();
  // `count` points in the wall bands of the room shrunk by `offsetCorner`,
  // `edge` deep, away from the band nearest the hero.
  std::vector<engine::Vector3> GetRandomPointsAtEdge(int32_t count, float offsetCorner, float edge);
  // Settings the scripts keep on the run; the loop does not read them.
  int32_t maxBatchSpawnCount = 20;
  float minAwardMonsterTime = 1;
  float maxAwardMonsterTime = 2;

  // ---- WaveLoopPolicy ----
  int32_t TotalWave() override;
  TableTool::WaveDataInfo* WaveInfo(int32_t wave) override;
  TableTool::MonsterGroup MonstersOf(int32_t wave, int32_t group) override;
  int32_t Stage() override;
  bool WaveClearMonster() override;
  bool RemoveOutsideMonsterClose() override;
  int32_t EffectQualityLevel() override;
  bool Resuming() override;
  std::optional<int32_t> EditorWave() override;
  void PreLoadEffects() override;
  void PreLoadMonsters(const std::vector<int32_t>& draws) override;
  int32_t RandomInt(int32_t lo, int32_t hi) override;
  int32_t LiveCount() override;
  int32_t MonsterCount() override;
  void RemoveOutside(int32_t count) override;
  bool CreateBatchMonster(int32_t id, float lowRate) override;
  void SpecialEvents(int32_t wave, int32_t batch, const std::function<void(int32_t)>& missing) override;
  bool CreateBoss(int32_t bossId) override;
  void ShowBoss() override;
  void BossArea(bool on) override;
  void ClearAllMonsters() override;
  void KillAllAtOnce() override;
  void ReleasePools() override;
  void CreateMapGoods() override;
  void SupplyDepot(int32_t goodsId) override;
  void SetCurrentRoom(int32_t wave) override;
  void WriteSnapshot(int32_t finishedWave, int32_t gold) override;
  void RunWon() override;
  void WaveCompleted(int32_t wave) override;
  void HandleUnpicked() override;
  void UpgradeSettle() override;
  void Notify(const std::string& name, int32_t body) override;
  void NotifyPanel(const std::string& name, const std::shared_ptr<BattleLevelWaveData>& panel) override;
  void Report(const std::string& line) override;
  void LogLine(const std::string& line) override;

 protected:
  // Where a batch monster comes: on a ring around the hero.
  virtual engine::Vector3 BatchSpawnPoint(MapCreator& map, EntityBase& hero);
  // The wave's special event at a batch.
  virtual TableTool::SpecialEvent EventAt(int32_t wave, int32_t batch);
  // The wave boss's death is heard among the hero's kills (any monster the
  // hero, a pet or a part body kills) rather than as a boss death.
  virtual bool BossDeathByKills() { return false; }
  // The ring event keeps away from the arena's map goods.
  virtual bool EventsAvoidGoods() { return false; }
  // A monster of the run has just been made.
  virtual void OnMonsterMade(EntityBase& /*made*/) {}
  // The preload parks the group's draws (each id as often as it was drawn,
  // the pool cap being their number) rather than one of each single-id
  // group of the plan.
  virtual bool PreloadsDraws() { return false; }
  // The oldest parked monster of the lowest parked id, started again with
  // its own id at `at` and handed to crowd avoidance with its motion off, as
  // a new batch monster is; null when none is parked.
  EntityBase* TakeParked(MapCreator& map, engine::Vector3 at);
  EntityBase* SpawnAt(int32_t id, engine::Vector3 at);
  // The mark that shows where a monster is about to come.
  static void SpawnMark(engine::Vector3 at);

 private:
  void OnBossDead(EntityBase* boss);

  WaveLoop loop_;
  engine::Ref<EntityBase> boss_;
  engine::Vector3 bossPosition_{};
  std::vector<engine::Vector3> exceptedPoints_;
  std::vector<engine::Ref<engine::GameObject>> survivorList_;
  engine::Ref<EntityBase> subscribedHero_;
  engine::Ref<engine::GameObject> depot_;
  std::set<int32_t> unmakeable_;
};
