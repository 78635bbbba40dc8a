// The material mode's room sequencer: the chest wheel of every room and the
// wave its boss result brings.
#include "battle/RoomGenerateChest1.h"

#include <charconv>

#include "battle/BattleModuleData.h"
#include "battle/EventChest1Proxy.h"
#include "battle/GameLogic.h"
#include "battle/RoomControlBase.h"
#include "battle/TurnTableType.h"
#include "stage_tables/StageTables.h"
#include "tables/generated/Stage_Level_activitylevel.h"
#include "ui/mvc/Facade.h"
#include "ui/mvc/Proxy.h"

void RoomGenerateChest1::OnStartGame() {
  activitydata = GameLogic::BattleData().ActiveLevelData();
  maxRoomID = TableTool::StageTables::Instance().ActivityRooms().GetMaxLayer();
}

void RoomGenerateChest1::OnEnterDoorBefore() { enteredRoom_ = GetCurrentRoomID(); }

void RoomGenerateChest1::OnEnterDoorAfter() {
  CloseDoor();
  // The level row of the room the hero has come into. A chest room holds no
  // monster when it is built, so it counts as passed at once and the room
  // number already names the next room: its row would be one too far on,
  // and the vault's last room would find none.
  BattleModuleData& data = GameLogic::BattleData();
  activitydata = data.GetActiveLevelData(data.GetActiveLayer(enteredRoom_));
  Facade::Instance()->RegisterProxy(
      std::make_shared<EventChest1Proxy>(activitydata ? activitydata->Args : std::vector<std::string>{}));
}

void RoomGenerateChest1::OnReceiveEvent(const std::string& name, const std::any&) {
  if (name != Event_TurnTable_Monster && name != Event_TurnTable_Boss) {
    ReportUnexpectedEvent(name);
    return;
  }
  if (mWave) mWave->Stop();
  mWave = std::make_unique<WaveData>(0.5f, activitydata ? activitydata->Args : std::vector<std::string>{});
  mWave->OnCreateWave = [this] { CreateWave(); };
  mWave->Start();
}

void RoomGenerateChest1::CreateWave() {
  if (activitydata == nullptr) return;
  const std::string tmx = RandomTmx(activitydata->RoomIDs);
  const Room* room = GetRoom(GetCurrentRoomID());
  CreateWaveMap(tmx, room ? room->ResourcesID : 0, RoomType::eBoss);
}

std::any RoomGenerateChest1::OnGetEvent(const std::string& name, const std::any&) {
  if (name != GetEvent_TurnTable_DropID) return {};
  int32_t drop = 0;
  if (activitydata && activitydata->Args.size() > 2) {
    const std::string& text = activitydata->Args[2];
    std::from_chars(text.data(), text.data() + text.size(), drop);
  }
  return drop;
}

void RoomGenerateChest1::OnEventClose(const EventCloseTransfer& t) {
  if (t.windowid != kWheelWindow) return;
  // The wheel window boxes its result as a TurnTableType; the scripts may
  // pass the plain number.
  int32_t result = -1;
  if (const auto* type = std::any_cast<TurnTableType>(&t.data)) result = static_cast<int32_t>(*type);
  if (const auto* number = std::any_cast<int32_t>(&t.data)) result = *number;
  if (result == kBossResult) return;
  if (RoomControlBase* ctrl = RoomCtrl()) ctrl->OpenDoor(true);
}

void RoomGenerateChest1::OnDeInit() {
  if (mWave) mWave->Stop();
}

bool RoomGenerateChest1::IsLastRoom() {
  return GetCurrentRoomID() >=
         TableTool::StageTables::Instance().Chapters().GetCurrentMaxLevel(GameLogic::BattleData().Level_CurrentStage());
}
