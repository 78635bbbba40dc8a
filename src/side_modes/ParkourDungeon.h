// The parkour run: a row of 50-unit rooms against a 600 s countdown. Each
// room is a row of the difficulty's parkour table: a normal room draws a
// layout, fills it with goods, traps, distance-triggered spawn events and
// two-second monster batches, and opens its door on the door switch (or a
// boss's death); a sprint room lays several layouts with standing monsters
// while the hero runs on its own. It keeps the farthest x as the run's
// distance and announces every better rank. All timing is on its own clock,
// advanced by the battle's scaled frame time.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "side_modes/ParkourWorld.h"
#include "side_modes/WaveTimers.h"

namespace TableTool {

struct ParkourMapGoodData {
  int32_t x = 0;
  int32_t y = 0;
  int32_t goodsId = 0;
  float offsetX = 0;
};

struct ParkourSpawnData {
  float triggerX = 0;
  std::vector<ParkourMapGoodData> bornData;
  int32_t totalWave = 1;
  int32_t curWave = 0;
  int32_t spawnType = 0;
  float waveInterval = 1;
  int32_t waveMonsterCount = 1;
  int32_t id = 0;
  std::vector<int32_t> monsterIds;
  bool isActive = false;
};

class ParkourDungeon {
 public:
  static constexpr float kRoomLength = 50;
  static constexpr float kSprintSpacing = 52;
  static constexpr int32_t kCountdown = 600;
  // A normal room's door switch stands at this cell, so a layout is at
  // least this wide and this high.
  static constexpr int32_t kSwitchX = 7;
  static constexpr int32_t kSwitchY = 2;

  explicit ParkourDungeon(ParkourWorld& world);

  // What keeps a layout from being a parkour room (no layer, or too small
  // for the door switch's cell); empty when it can be played.
  static std::string LayoutFault(const TiledLayout& layout);
  // The goods a layout cell makes in a normal room (the door switch aside);
  // spawn cells, moving traps and their markers, water and empty cells make none.
  static bool MakesGoods(int32_t goodsId);

  void StartLogic();
  void LoadCurrentRoom();
  float GetCurRoomStartX() const;
  TableTool::ParkourDataInfo* GetRoomInfo(int32_t room = 0);
  TableTool::ParkourDataInfo* GetCurrentWaveInfo() { return GetRoomInfo(0); }
  std::vector<std::string> GetCurrentRoomAttributes();
  std::vector<std::string> GetCurrentRoomMapAttributes();
  void OpenCurrentRoomDoor();
  void DeinitSurvivor();
  // The hero has moved (its x now).
  void OnMoveBy(float heroX);
  // The hero killed an entity of this character id.
  void OnMonsterDeadAction(int32_t characterId);
  void EndLogic();
  // Moves the run's clock on by the battle's scaled frame time.
  void Advance(double seconds) { timers_.Advance(seconds); }
  // The run's clock: the running step's due time inside a step.
  double Now() const { return timers_.Now(); }

  // ---- state read by the battle ----
  int32_t currentRoomID = 1;
  int32_t extraRoomCount = 0;
  int32_t MaxRoomCount = 100;
  std::vector<ParkourMapGoodData> curRoomGoodsList;
  std::vector<ParkourMapGoodData> curRoomBornList;
  std::vector<ParkourMapGoodData> sprintMonsterList;
  size_t sprintIndex = 0;
  std::vector<ParkourSpawnData> mSpawnData;
  int32_t perMaxCount = 5;
  bool isWaveDisOk = false;
  bool isSprintMode = false;
  int32_t curSprintMapId = 1;
  int32_t curSprintMapCount = 1;
  bool mIsBossRoom = false;
  bool IsInitAttr = false;
  std::vector<std::vector<std::string>> monsterAttrList;
  std::vector<std::vector<std::string>> mapAttrList;
  std::set<std::string> usedMapIds;
  int32_t usedMapCount = 0;
  int32_t RemainTime = kCountdown;
  bool IsEnd = false;
  bool IsPreParkourMode = false;
  float heroMoveX = 0;
  int32_t curSprintProgress = 0;
  std::vector<int32_t> rankDisList;
  // Set when the run met content it cannot play (and so ended).
  bool contentFault = false;

 private:
  using Step = std::function<void()>;
  bool Passed(float distance) const;
  std::optional<TiledLayout> ReadTileMap(int32_t mapId);
  void CheckRankChange();
  void Fault(const std::string& line);
  void InitSpawnEvents(const TableTool::ParkourDataInfo& info);
  bool CheckIsBossRoom() const;
  void CreateCurrentAllMapGoods();
  void DealTrap(const TiledLayout& grid, int32_t layer);
  void StartCheckSpawnEvents();
  void ActiveSpwanEvent(ParkourSpawnData& event);
  void SpawnWave(size_t event);
  void CreateWaveMonsters();
  void CreateBatchMonsters(int32_t room);
  void CreateOneMonster(int32_t cap, float x, float z);
  int32_t GetCorrectMonster();
  void StartEnterNewRoomEvents();
  void NextRoomSoon();
  void CreateStandMonsters(float offsetX);
  void CreateStandMonstersBySeq();
  void StartSprintEvent();
  void SprintCheck();
  void InitAttr();
  static std::vector<std::vector<std::string>> GrowAttributes(const std::vector<std::string>& base,
                                                              const std::vector<std::string>& up, int32_t rooms);

  // Sequences: each is a tag of the clock; pooled ones go with ClearPool.
  int32_t NewSequence(bool pooled);
  void KillSequence(int32_t& tag);
  bool Alive(int32_t tag) const { return live_.count(tag) > 0; }
  int32_t StartRepeatingTimer(double interval, Step action, bool pooled = true);
  void StartRepeatingTimerWithCount(double interval, int32_t count, Step action);
  void Later(double seconds, Step step);
  void ClearPool();
  void Repeat(int32_t tag, double interval, Step action);

  ParkourWorld& world_;
  WaveTimers timers_;
  std::set<int32_t> live_;
  std::vector<int32_t> pool_;
  int32_t countDownSeq_ = 0;
  int32_t roomSeq_ = 0;
  int32_t runSeq_ = 0;
  int32_t layer_ = 0;
  std::optional<TiledLayout> grid_;
};

}  // namespace TableTool
