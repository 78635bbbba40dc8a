// Gathering of the parkour room tables and the parkour pools.
#include "stage_tables/ParkourRooms.h"

#include <string_view>

#include "framework/links/SdkManager.h"
#include "framework/util/Utils.h"
#include "platform/core/Log.h"
#include "stage_tables/StageRunLink.h"
#include "stage_tables/StageTableReport.h"
#include "tables/generated/LocalModels.h"

namespace TableTool {

using Zek::Util::Utils;

namespace {

// One event entry; false when it is not six fields of numbers.
bool ParseSpawnEvent(std::string_view entry, ParkourSpawnEvent& out, std::string& fault) {
  // "12.5|3|2|1.5|4|1001,1002" splits into six fields and gives trigger 12.5, code 3, waves 2,
  // interval 1.5, count 4 and the ids 1001 and 1002. The number of fields is checked before f is
  // indexed.
  const std::vector<std::string_view> f = StageTableReport::Split(entry, '|');
  if (f.size() != 6) {
    fault = std::to_string(f.size()) + " fields, not 6 (trigger|code|waves|interval|count|ids)";
    return false;
  }
  // Evaluation stops at the first bad field, so out may be half filled when the result is false;
  // the caller has to drop it.
  if (!StageTableReport::ParseFloat(f[0], out.trigger) || !StageTableReport::ParseInt(f[1], out.code) ||
      !StageTableReport::ParseInt(f[2], out.waves) || !StageTableReport::ParseFloat(f[3], out.interval) ||
      !StageTableReport::ParseInt(f[4], out.count)) {
    fault = "a field that is not a number";
    return false;
  }
  // Emptied first so that an event passed in twice does not keep the ids of its earlier entry.
  out.ids.clear();
  for (std::string_view part : StageTableReport::Split(f[5], ',')) {
    int32_t id = 0;
    if (!StageTableReport::ParseInt(part, id)) {
      fault = "the monster id \"" + std::string(part) + "\"";
      return false;
    }
    out.ids.push_back(id);
  }
  return true;
}

}  // namespace

// Keeps a reference to the registry, which must outlive this object. No list is built here:
// InitParkour has to run before the room lookups, while GetInfo, GetMap, GetWave and
// GetSpawnEvents read the registry directly and do not need it.
ParkourRooms::ParkourRooms(LocalModelManager& registry) : registry_(registry) {}

template <class Model>
void ParkourRooms::Gather(int32_t stage, const char* file, Model* model) {
  const auto& rows = model->GetAllBeans();
  // An empty table is reported but still gets a plan below, one without rooms.
  if (rows.empty()) {
    Zek::link::SdkManager::Bugly_Report(std::string(file) + "Model", std::string(file) + " has no rows: difficulty " +
                                                                         std::to_string(stage) + " has no room");
  }
  ParkourData data(stage, static_cast<int32_t>(rows.size()), file, WaveRules{true, true});
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& row = *rows[i];
    ParkourDataInfo info;
    // Assigns just the wave part of the room. It replaces that whole part, ID included, so the
    // renumbering must follow: the row at i = 0 becomes room 202001 with file row 1. The parkour
    // columns lie outside that part and are copied one by one.
    static_cast<WaveDataInfo&>(info) = WaveDataInfo::FromRow(row, static_cast<int32_t>(i) + 1);
    info.ID = kFirstRoomId + static_cast<int32_t>(i);
    info.MonsterDis = row.MonsterDis;
    info.RoomXml = row.RoomXml;
    info.RoomType = row.RoomType;
    info.SpawnEvents = row.SpawnEvents;
    data.AddAttributes(std::move(info));
  }
  list.push_back(std::move(data));
}

void ParkourRooms::InitParkour(bool isForce) {
  if (isInit && !isForce) return;
  // The old lists go before new ones are added, since Find returns the first match. Pointers that
  // Find gave out earlier end here.
  if (isForce) list.clear();
  isInit = true;
  list.emplace_back(0, 0, "", WaveRules{true, true});
  LocalModelManager& r = registry_;
  Gather(1, "Stage_Level_Parkour1", r.Stage_Level_Parkour1Model());
  Gather(2, "Stage_Level_Parkour2", r.Stage_Level_Parkour2Model());
  Gather(3, "Stage_Level_Parkour3", r.Stage_Level_Parkour3Model());
}

ParkourRooms::ParkourData* ParkourRooms::Find(int32_t stage) {
  for (ParkourData& data : list) {
    if (data.Stage == stage) return &data;
  }
  return nullptr;
}

ParkourDataInfo* ParkourRooms::GetParkourDataInfo(int32_t room) {
  return GetParkourDataInfo(StageRunLink::Get().CurrentDungeonDifficulty(), room);
}

ParkourDataInfo* ParkourRooms::GetParkourDataInfo(int32_t stage, int32_t room) {
  ParkourData* data = Find(stage);
  if (data == nullptr) {
    // This message covers a missing stage; whether the room exists is decided by the plan's own
    // lookup below.
    engine::Log::Error(Utils::FormatString("第{0}章，第{1}波数据为空", stage, room));
    return nullptr;
  }
  return data->GetDataInfo(room);
}

MonsterGroup ParkourRooms::GetMonstersId(int32_t stage, int32_t room, int32_t index) {
  ParkourData* data = Find(stage);
  return data ? data->GetMonstersId(room, index) : MonsterGroup{};
}

SpecialEvent ParkourRooms::GetSpecialEvents(int32_t stage, int32_t wave, int32_t time) {
  ParkourData* data = Find(stage);
  return data ? data->GetSpecialEventsMonsters(wave, time) : SpecialEvent{};
}

const IntList* ParkourRooms::GetDropBombs(int32_t stage, int32_t wave) {
  ParkourData* data = Find(stage);
  return data ? data->GetDropBombs(wave) : nullptr;
}

const IntList* ParkourRooms::GetDropAgentias(int32_t stage, int32_t wave) {
  ParkourData* data = Find(stage);
  return data ? data->GetDropAgentias(wave) : nullptr;
}

int32_t ParkourRooms::GetSurvivorTotalWave(int32_t stage) {
  ParkourData* data = Find(stage);
  if (data == nullptr) {
    engine::Log::Error(Utils::FormatString("第{0}章数据为空", stage));
    return 0;
  }
  // A Count of 8 answers 7.
  return data->Count - 1;
}

Stage_Level_stageparkour* ParkourRooms::GetInfo() const {
  // Difficulty 2 reads row 102.
  return registry_.Stage_Level_stageparkourModel()->GetBeanById(StageRunLink::Get().CurrentDungeonDifficulty() + 100);
}

Parkour_Random_Map* ParkourRooms::GetMap(int32_t id) const {
  return registry_.Parkour_Random_MapModel()->GetBeanById(id);
}

Parkour_Random_Wave* ParkourRooms::GetWave(int32_t id) const {
  return registry_.Parkour_Random_WaveModel()->GetBeanById(id);
}

std::vector<ParkourSpawnEvent> ParkourRooms::GetSpawnEvents(int32_t waveId) const {
  std::vector<ParkourSpawnEvent> events;
  const Parkour_Random_Wave* set = GetWave(waveId);
  // An unknown set gives the same empty list as a set without events.
  if (set == nullptr) return events;
  const int32_t fileRow = StageTableReport::FileRowOf(*registry_.Parkour_Random_WaveModel(), set);
  for (const std::string& entry : set->SpawnEvents) {
    // Declared inside the loop so that fields left by a failed parse do not reach the next entry.
    ParkourSpawnEvent event;
    std::string fault;
    if (!ParseSpawnEvent(entry, event, fault)) {
      // A bad entry costs just itself. The others keep their order but move up, so an index into
      // the result may differ from the one in the column.
      StageTableReport::Malformed("Parkour_Random_Wave", fileRow, "SpawnEvents",
                                  "the spawn event \"" + entry + "\" has " + fault + "; it is skipped");
      continue;
    }
    events.push_back(std::move(event));
  }
  return events;
}

}  // namespace TableTool
