#include "battle/RoomGenerateChallenge102.h"

#include <fmt/format.h>

#include <cstdlib>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameModeBase.h"
#include "battle/RoomControlBase.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "tables/generated/Stage_Level_activitylevel.h"

namespace {
// The time a wave built with spawn warnings takes to bring its monsters,
// with a margin.
constexpr float kWaveArrival = 1.0f;
}  // namespace

void RoomGenerateChallenge102::OnStartGame() {
  waveid = 0;
  activitydata = LevelRow(waveid);
  const float wait =
      activitydata && !activitydata->Args.empty() ? std::strtof(activitydata->Args[0].c_str(), nullptr) : 0.f;
  ArmWaveTimer(wait, true);
}

void RoomGenerateChallenge102::ArmWaveTimer(float wait, bool again) {
  if (seq) seq->Kill();
  seq = engine::Tweens::NewSequence();
  seq->AppendInterval(wait).AppendCallback([this, again] { CreateNextWave(again); });
  mSequencePool.Add(seq);
}

void RoomGenerateChallenge102::CreateNextWave(bool again) {
  ++waveid;
  const auto* row = LevelRow(waveid);
  if (row == nullptr) return;  // no more rows: no wave, and the clock stops
  Room room;
  room.SetRoomID(waveid);
  room.SetTmx(RandomTmx(row->RoomIDs));
  CreateWaveMap(room.TMXID, room.ResourcesID);
  if (!again) return;
  activitydata = LevelRow(waveid);
  const float wait =
      activitydata && !activitydata->Args.empty() ? std::strtof(activitydata->Args[0].c_str(), nullptr) : 0.f;
  ArmWaveTimer(wait, true);
}

std::string RoomGenerateChallenge102::OnGetTmxID(int32_t roomNumber) {
  GameModeBase* mode = GameLogic::BattleData().ModeData();
  return RandomTmx(mode ? mode->GetTmxIds(roomNumber, 0) : std::vector<std::string>{});
}

void RoomGenerateChallenge102::OnDeInit() {
  if (seq) seq->Kill();
  seq = nullptr;
}

void RoomGenerateChallenge102::OnReceiveEvent(const std::string& name, const std::any&) {
  if (name != "Mode_Adventure_CreateNextWave") ReportUnexpectedEvent(name);
}

void RoomGenerateChallenge102::ClearCurrentRoom() {
  if (RoomControlBase* ctrl = RoomCtrl()) ctrl->Clear();
}

void RoomGenerateChallenge102::OnCreateWave() {
  const Room* room = GetRoom(GetCurrentRoomID());
  CreateWaveMap(fmt::format("{0:02}", GetCurrentRoomID()), room ? room->ResourcesID : 0);
}

void RoomGenerateChallenge103::OnStartGame() {
  waveid = 0;
  activitydata = LevelRow(waveid);
  ArmWaveTimer(time, false);
  lastWaveTime_ = engine::Time::time() + time;
  waveLanded_ = false;
}

bool RoomGenerateChallenge103::CanOpenDoor() {
  // The sequencer's own test (no monster active), not the trial's always-closed door.
  if (!RoomGenerateBase::CanOpenDoor()) {  // NOLINT(bugprone-parent-virtual-call)
    waveLanded_ = true;
    return false;
  }
  // One wave per clear, however often the door is asked about: none while a
  // wave is scheduled or still bringing its monsters.
  if (TimerPending()) return false;
  if (!waveLanded_ && engine::Time::time() - lastWaveTime_ < kWaveArrival) return false;
  activitydata = LevelRow(waveid);
  ArmWaveTimer(time, false);
  lastWaveTime_ = engine::Time::time() + time;
  waveLanded_ = false;
  return false;
}
