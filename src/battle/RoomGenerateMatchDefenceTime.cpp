/*
 * Plays wave after wave behind a door that stays shut. OnStartGame sets a tween for the first
 * wave; after that CanOpenDoor, which returns false on every path, doubles as the check that
 * starts the next one. CreateWave raises the room number, picks a row list and builds the drawn
 * layout. The sequence, the last wave's time and the landed flag together keep a room still
 * waiting for its monsters from passing as cleared.
 */
#include "battle/RoomGenerateMatchDefenceTime.h"

#include <fmt/format.h>

#include <cstdlib>
#include <memory>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/RoomControlBase.h"
#include "framework/links/SdkManager.h"
#include "framework/util/XRandom.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "stage_tables/StageTables.h"
#include "tables/generated/Stage_Level_activitylevel.h"

namespace {
constexpr float kRoomGenerateMatchDefenceTimeWaveArrival = 1.0f;

// The challenge rules' seeded sequence for the layout draws; none without them.
XRandom* SharedRandom() {
  // The answer may hold a raw or a shared pointer; any other type, or no answer, gives null. The
  // caller gets a bare pointer and no ownership.
  std::any answer = GameLogic::BattleData().Challenge_GetEvent("MatchDefenceTime_get_xrandom");
  if (auto* p = std::any_cast<XRandom*>(&answer)) return *p;
  if (auto* p = std::any_cast<std::shared_ptr<XRandom>>(&answer)) return p->get();
  return nullptr;
}
}  // namespace

void RoomGenerateMatchDefenceTime::OnStartGame() {
  SetCurrentRoomID(0);
  maxRoomID = TableTool::StageTables::Instance().ActivityRooms().GetMaxLayer();
  activitydata = LevelRow(GetCurrentRoomID());
  // The first argument is the delay in seconds; no row, no arguments or text that is not a number
  // all give 0.
  const float wait =
      activitydata && !activitydata->Args.empty() ? std::strtof(activitydata->Args[0].c_str(), nullptr) : 0.f;
  seq = engine::Tweens::NewSequence();
  // The callback holds this object's address, which is why OnDeInit kills the sequence.
  seq->AppendInterval(wait).AppendCallback([this] { CreateWave(); });
  mSequencePool.Add(seq);
  // This is the moment the first wave is due, not the present. Started at 10 with a wait of 3 it
  // holds 13, so at 12 the elapsed time is -1 and CanOpenDoor still holds back.
  lastWaveTime_ = engine::Time::time() + wait;
  waveLanded_ = false;
}

void RoomGenerateMatchDefenceTime::CreateWave() {
  if (RoomControlBase* ctrl = RoomCtrl()) ctrl->ClearGoods();
  SetRoomNumber(GetCurrentRoomID() + 1, "RoomTest CreateWave currentRoomID=");
  lastWaveTime_ = engine::Time::time();
  waveLanded_ = false;
  Room room;
  room.SetRoomID(GetCurrentRoomID());
  // The challenge rules choose the row list; without an answer the first.
  int32_t r = 0;
  std::any answer = GameLogic::BattleData().Challenge_GetEvent("MatchDefenceTime_get_random_roomid_row");
  if (answer.has_value()) {
    const int32_t* value = std::any_cast<int32_t>(&answer);
    // An answer of the wrong type becomes -1, which the range check below turns away; no answer at
    // all keeps list 0.
    r = value ? *value : -1;
  }
  if (r < 0 || r > 2) {
    Zek::link::SdkManager::Bugly_Report(
        "RoomGenerateMatchDefenceTime.CreateWave",
        fmt::format("(NotifyConst.MatchDefenceTime.get_random_roomid_row[{0}] is invalid.", r));
    return;  // no list to draw from: no wave
  }
  const auto* row = LevelRow(GetCurrentRoomID());
  if (row == nullptr) return;
  const std::vector<std::string>& list = r == 0 ? row->RoomIDs : r == 1 ? row->RoomIDs1 : row->RoomIDs2;
  room.SetTmx(RandomTmx(list, SharedRandom()));
  CreateWaveMap(room.TMXID, room.ResourcesID);
}

bool RoomGenerateMatchDefenceTime::CanOpenDoor() {
  if (!RoomGenerateBase::CanOpenDoor()) {
    // Monsters have been seen, so the next time the room is empty it was really beaten and needs
    // no grace time.
    waveLanded_ = true;
    return false;
  }
  // A cleared room brings the next wave at once, once: not while the first
  // wave's clock runs nor while the last wave is still bringing its monsters.
  if (seq && seq->IsActive()) return false;
  // For a wave made at 20.0 with no monsters seen yet, an empty room at 20.5 still waits; from
  // 21.0 on it counts as cleared.
  if (!waveLanded_ && engine::Time::time() - lastWaveTime_ < kRoomGenerateMatchDefenceTimeWaveArrival) return false;
  CreateWave();
  return false;
}

std::string RoomGenerateMatchDefenceTime::OnGetTmxID(int32_t roomNumber) {
  if (roomNumber == 0) return "emptyroom";
  const auto* row = LevelRow(roomNumber);
  if (row == nullptr || row->RoomIDs.empty()) return "emptyroom";
  return row->RoomIDs[GameLogic::Random(0, static_cast<int32_t>(row->RoomIDs.size()))];
}

void RoomGenerateMatchDefenceTime::OnDeInit() {
  if (seq) seq->Kill();
  seq = nullptr;
}

void RoomGenerateMatchDefenceTime::OnReceiveEvent(const std::string& name, const std::any&) {
  // The next-wave event is accepted without doing anything, since CanOpenDoor starts the waves;
  // other names are reported.
  if (name != "Mode_Adventure_CreateNextWave") ReportUnexpectedEvent(name);
}

void RoomGenerateMatchDefenceTime::ClearCurrentRoom() {
  if (RoomControlBase* ctrl = RoomCtrl()) ctrl->ClearGoods();
}
