// The parkour tables: the room lists of the three difficulties, gathered
// once from "Stage_Level_Parkour1" to "Stage_Level_Parkour3" (every row is
// a room, renumbered 202001 and upwards; rooms past the last wrap round to
// the first), the layout and spawn-event pools, and the run settings of
// each difficulty (row 100 + difficulty of "Stage_Level_stageparkour").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stage_tables/WavePlan.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Parkour_Random_Map.h"
#include "tables/generated/Parkour_Random_Wave.h"
#include "tables/generated/Stage_Level_stageparkour.h"

namespace TableTool {

// One room: the wave columns, then the parkour room's own.
struct ParkourDataInfo : WaveDataInfo {
  int32_t MonsterDis = 0;
  std::string RoomXml;
  int32_t RoomType = 0;
  TextList SpawnEvents;
};

// One distance-triggered spawn event of a spawn-event set:
// "trigger|code|waves|interval|count|ids".
struct ParkourSpawnEvent {
  float trigger = 0;   // distance past the room's start
  int32_t code = 0;    // spawn-point code of the layout's cells
  int32_t waves = 0;   // waves of the event
  float interval = 0;  // seconds between waves, also before the first
  int32_t count = 0;   // monsters per wave
  IntList ids;         // each monster draws one of them
};

class ParkourRooms {
 public:
  using ParkourData = WavePlan<ParkourDataInfo>;
  static constexpr int32_t kFirstRoomId = 202001;

  explicit ParkourRooms(LocalModelManager& registry);

  // Builds the room lists (placeholder, then difficulties 1 to 3); without
  // force after a build nothing changes.
  void InitParkour(bool isForce);

  // The room of the run's difficulty, or of `stage`; null (logging
  // "第{0}章，第{1}波数据为空" for a missing stage) when there is none.
  ParkourDataInfo* GetParkourDataInfo(int32_t room);
  ParkourDataInfo* GetParkourDataInfo(int32_t stage, int32_t room);
  MonsterGroup GetMonstersId(int32_t stage, int32_t room, int32_t index);
  template <class Row>
  static MonsterGroup GetMonstersId(const Row& row, int32_t index) {
    return GroupOfRow(row.Monsters, row.Weights, row.ID, index, true, "Stage_Level_Parkour", 0);
  }
  SpecialEvent GetSpecialEvents(int32_t stage, int32_t wave, int32_t time);
  const IntList* GetDropBombs(int32_t stage, int32_t wave);
  const IntList* GetDropAgentias(int32_t stage, int32_t wave);
  int32_t GetSurvivorTotalWave(int32_t stage);

  // The run settings of the run's difficulty; null when missing.
  Stage_Level_stageparkour* GetInfo() const;
  Parkour_Random_Map* GetMap(int32_t id) const;
  Parkour_Random_Wave* GetWave(int32_t id) const;
  // The spawn events of a spawn-event set, in order; an entry that is not
  // six fields of numbers is reported (naming the row and column) and left
  // out. None for a set that does not exist.
  std::vector<ParkourSpawnEvent> GetSpawnEvents(int32_t waveId) const;

  ParkourData* Find(int32_t stage);
  bool isInit = false;

 private:
  template <class Model>
  void Gather(int32_t stage, const char* file, Model* model);

  LocalModelManager& registry_;
  std::vector<ParkourData> list;
};

}  // namespace TableTool
