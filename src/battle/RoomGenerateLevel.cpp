#include "battle/RoomGenerateLevel.h"

#include <fmt/format.h>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/RoomControlBase.h"
#include "framework/links/SdkManager.h"
#include "save/LocalSave.h"
#include "save/progress/HarvestData.h"
#include "stage_tables/StageTables.h"

namespace {
int32_t Stage() { return GameLogic::BattleData().Level_CurrentStage(); }
}  // namespace

void RoomGenerateLevel::OnStartGame() {
  maxRoomID = TableTool::StageTables::Instance().Chapters().GetCurrentMaxLevel(Stage());
}

void RoomGenerateLevel::ShowRoomNumber() {
  if (RoomControlBase* ctrl = RoomCtrl())
    ctrl->SetText(GetCurrentRoomID() == 0 ? std::string() : std::to_string(GetCurrentRoomID()));
}

std::string RoomGenerateLevel::OnGetTmxID(int32_t roomNumber) {
  BattleModuleData& data = GameLogic::BattleData();
  if (data.isEnterSurvivor() && data.IsEnterMainChapter()) return fmt::format("Level_X_{0}_0001", Stage());
  // A dungeon is one room: its list row's layout at the run's difficulty.
  if (data.IsEnterGoldDungeon() || data.IsEnterMaterialDungeon() || data.IsEnterCrystalDungeon()) {
    const TableTool::DungeonList& dungeons = TableTool::StageTables::Instance().Dungeons();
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
  int32_t visits = 0;
  if (LocalSave::HasInstance())
    if (auto* extra = LocalSave::Instance().SaveExtra.get()) visits = extra->GetLayerCount(Stage(), roomNumber);
  return RandomTmx(mode->GetTmxIds(roomNumber, visits));
}

bool RoomGenerateLevel::IsLastRoom() {
  return GetCurrentRoomID() >= TableTool::StageTables::Instance().Chapters().GetCurrentMaxLevel(Stage());
}

void RoomGenerateLevel::OnReceiveEvent(const std::string& name, const std::any&) {
  Zek::link::SdkManager::Bugly_Report(ClassName(), fmt::format("OnReceiveEvent [{0}] is not handled", name));
}
