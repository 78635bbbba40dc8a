/*
 * Runs rooms whose monsters come in timed waves. Entering a room shuts the door, reads its level
 * row and starts a fresh wave plan from the row's arguments, and the door test waits for that plan
 * to end.
 */
#include "battle/RoomGenerateGold1.h"

#include <fmt/format.h>

#include "battle/GameLogic.h"
#include "battle/RoomControlBase.h"
#include "stage_tables/StageTables.h"
#include "tables/generated/Stage_Level_activitylevel.h"

void RoomGenerateGold1::OnStartGame() { maxRoomID = TableTool::StageTables::Instance().ActivityRooms().GetMaxLayer(); }

std::string RoomGenerateGold1::OnGetTmxID(int32_t roomNumber) {
  if (roomNumber == 0) return "emptyroom";
  const auto* row = LevelRow(roomNumber);
  // Falling back here also keeps the draw below from indexing an empty list.
  if (row == nullptr || row->RoomIDs.empty()) return "emptyroom";
  return row->RoomIDs[GameLogic::Random(0, static_cast<int32_t>(row->RoomIDs.size()))];
}

void RoomGenerateGold1::OnEnterDoorAfter() {
  CloseDoor();
  activitydata = LevelRow(GetCurrentRoomID());
  if (mWave) mWave->Stop();
  mWave = std::make_unique<WaveData>(0.f, activitydata ? activitydata->Args : std::vector<std::string>{});
  mWave->OnCreateWave = [this] { OnCreateWave(); };
  mWave->Start();
}

void RoomGenerateGold1::OnCreateWave() {
  const Room* room = GetRoom(GetCurrentRoomID());
  // The layout is named by the room number in at least two digits: room 7 uses "07".
  CreateWaveMap(fmt::format("{0:02}", GetCurrentRoomID()), room ? room->ResourcesID : 0);
}

// An empty room is not enough, since it may only be between two waves.
bool RoomGenerateGold1::CanOpenDoor() { return mWave && mWave->IsEnd() && RoomGenerateBase::CanOpenDoor(); }

void RoomGenerateGold1::OnDeInit() {
  if (mWave) mWave->Stop();
}

void RoomGenerateGold1::OnReceiveEvent(const std::string& name, const std::any&) {
  if (name != "Mode_Adventure_CreateNextWave") ReportUnexpectedEvent(name);
}

void RoomGenerateGold1::ClearCurrentRoom() {
  if (RoomControlBase* ctrl = RoomCtrl()) ctrl->Clear();
}
