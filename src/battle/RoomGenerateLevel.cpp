// The main chapters' room sequencer.
#include "battle/RoomGenerateLevel.h"

#include <fmt/format.h>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/RoomControlBase.h"
#include "framework/links/SdkManager.h"
#include "maps/MapCreator.h"
#include "save/LocalSave.h"
#include "save/progress/HarvestData.h"
#include "stage_tables/StageTables.h"

namespace {
int32_t LevelStage() { return GameLogic::BattleData().Level_CurrentStage(); }

// The door rules below ask this on each call; in a chapter without wave rooms they leave the
// answer to the base class.
bool LevelWaveChapter() { return TableTool::StageTables::Instance().Chapters().is_wave_room(LevelStage()); }

// Null when GameLogic::Release() has no run to give, so each caller checks the result before using
// it.
MapCreator* LevelMapCreator() {
  ReleaseManager* run = GameLogic::Release();
  return run != nullptr ? &run->MapCreatorCtrl() : nullptr;
}

// The second "_"-separated part of a layout id; empty when it has none.
std::string LevelTmxSecondPart(const std::string& id) {
  // "Level_M_0_9901" has its first "_" at 5 and the second at 7, so substr(6, 1) gives "M". With a
  // single "_" the rest of the id is returned.
  const size_t first = id.find('_');
  if (first == std::string::npos) return {};
  const size_t second = id.find('_', first + 1);
  return id.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}
}  // namespace

void RoomGenerateLevel::OnStartGame() {
  maxRoomID = TableTool::StageTables::Instance().Chapters().GetCurrentMaxLevel(LevelStage());
  if (LevelWaveChapter()) {
    if (MapCreator* builder = LevelMapCreator()) builder->waveroom_battlecache_init();
    GameLogic::IsWaveClearMonster = true;
  }
}

void RoomGenerateLevel::OnEnterDoorBefore() {
  if (!LevelWaveChapter()) return;
  if (MapCreator* builder = LevelMapCreator()) builder->waveroom_killseq();
}

bool RoomGenerateLevel::gotonextdoor_canopen() {
  if (!LevelWaveChapter()) return RoomGenerateBase::gotonextdoor_canopen();
  // A resumed room whose layout is a safe room ("_S_") opens at once. An id
  // without a second part is no safe room.
  const std::string tmx = LocalSave::HasInstance() ? LocalSave::Instance().BattleIn_GetTmxID() : std::string();
  if (tmx != "firstroom" && LevelTmxSecondPart(tmx) == "S") return true;
  if (GetCurrentRoomID() == 0) return true;
  MapCreator* builder = LevelMapCreator();
  // Without a map builder nothing can confirm the waves, so the door stays shut here, while
  // CanOpenDoor falls back on the base answer.
  return builder != nullptr && builder->waveroom_is_clear();
}

bool RoomGenerateLevel::CanOpenDoor() {
  if (!LevelWaveChapter()) return RoomGenerateBase::CanOpenDoor();
  // The base rule is asked first because a wave may be reported as beaten only once that rule
  // holds. The report comes before waveroom_is_clear, so the question is put with this wave
  // already reported. Swapping the two would ask about the state before the report.
  const bool empty = RoomGenerateBase::CanOpenDoor();
  MapCreator* builder = LevelMapCreator();
  if (builder == nullptr) return empty;
  if (empty) builder->waveroom_currentwave_clear();
  return builder->waveroom_is_clear() && empty;
}

void RoomGenerateLevel::ShowRoomNumber() {
  if (RoomControlBase* ctrl = RoomCtrl())
    ctrl->SetText(GetCurrentRoomID() == 0 ? std::string() : std::to_string(GetCurrentRoomID()));
}

// The order of the cases decides: survivor runs of a main chapter come first, then dungeons,
// parkour, and last the mode's own lists. The survivor id ignores the room number, so at stage 7
// each room gets "Level_X_7_0001". A missing row or mode yields an empty id.
std::string RoomGenerateLevel::OnGetTmxID(int32_t roomNumber) {
  BattleModuleData& data = GameLogic::BattleData();
  if (data.isEnterSurvivor() && data.IsEnterMainChapter()) return fmt::format("Level_X_{0}_0001", LevelStage());
  // A dungeon is one room: its list row's layout at the run's difficulty.
  if (data.IsEnterGoldDungeon() || data.IsEnterMaterialDungeon() || data.IsEnterCrystalDungeon()) {
    const TableTool::DungeonList& dungeons = TableTool::StageTables::Instance().Dungeons();
    // Gold is tested before material, and crystal is what remains, since the enclosing condition
    // admits only these three.
    const TableTool::Stage_Level_stagedungeon* row = data.IsEnterGoldDungeon() ? dungeons.GetGoldDungeonRoomId()
                                                     : data.IsEnterMaterialDungeon()
                                                         ? dungeons.GetMaterialDungeonRoomId()
                                                         : dungeons.GetCrystalDungeonRoomId();
    return row != nullptr ? row->RoomId : std::string();
  }
  // Every parkour room is built on the run settings' base room.
  if (data.IsEnterParkourMode()) {
    const TableTool::Stage_Level_stageparkour* row = TableTool::StageTables::Instance().Parkour().GetInfo();
    return row != nullptr ? row->RoomId : std::string();
  }
  GameModeBase* mode = data.ModeData();
  if (mode == nullptr) return {};
  // The count kept for this stage and room goes into the choice of the layout list; without a save
  // or its extra part it stays 0.
  int32_t visits = 0;
  if (LocalSave::HasInstance())
    if (auto* extra = LocalSave::Instance().SaveExtra.get()) visits = extra->GetLayerCount(LevelStage(), roomNumber);
  return RandomTmx(mode->GetTmxIds(roomNumber, visits));
}

bool RoomGenerateLevel::IsLastRoom() {
  // A room number past the maximum also counts as last. With a maximum of 50, room 49 is not the
  // last, while 50 and 51 are.
  return GetCurrentRoomID() >= TableTool::StageTables::Instance().Chapters().GetCurrentMaxLevel(LevelStage());
}

// No event is acted on here: whatever arrives is reported by name and its data is dropped.
void RoomGenerateLevel::OnReceiveEvent(const std::string& name, const std::any&) {
  Zek::link::SdkManager::Bugly_Report(ClassName(), fmt::format("OnReceiveEvent [{0}] is not handled", name));
}
