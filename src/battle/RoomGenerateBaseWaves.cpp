// The sequencer's wave plans and the helpers the game modes' sequencers
// share: the level row of a number, a wave built into the current room,
// the shut door and the report of an unexpected event.
#include <fmt/format.h>

#include <charconv>
#include <cstdlib>
#include <string>
#include <vector>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/RoomControlBase.h"
#include "battle/RoomGenerateBase.h"
#include "framework/links/SdkManager.h"
#include "maps/MapCreator.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "tables/generated/Stage_Level_activitylevel.h"

namespace {

// The stamp of a wave and the test in IsEnd must read the same clock, so both go through here.
float RoomGenerateBaseWavesBattleTime() { return engine::Time::time(); }

// A text that doesn't start with a number leaves 0, which as a wave count means a plan without
// waves. "3x" reads as 3.
int32_t ArgInt(const std::string& text) {
  int32_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

float ArgFloat(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

}  // namespace

RoomGenerateBase::WaveData::WaveData(float firstWait, const std::vector<std::string>& args) : firstWaveTime(firstWait) {
  // Only exactly two arguments, count and interval, describe a series; any other number of them
  // means a single wave.
  if (args.size() == 2) {
    maxWave = ArgInt(args[0]);
    waveTime = ArgFloat(args[1]);
  } else {
    maxWave = 1;
    waveTime = 0;
  }
}

void RoomGenerateBase::WaveData::Start() {
  currentWave = 0;
  UpdateActiveData();
}

// Each sequence holds one wait, and its callback arms the next until `maxWave` is reached. With a
// first wait of 0.5 and arguments "3" and "5", waves come at 0.5, 5.5 and 10.5 s.
void RoomGenerateBase::WaveData::UpdateActiveData() {
  if (currentWave >= maxWave) return;
  s_wave = engine::Tweens::NewSequence();
  // The callback holds a bare `this`, so the plan must not go away while a sequence is pending;
  // the destructor's Stop sees to that.
  s_wave->AppendInterval(currentWave == 0 ? firstWaveTime : waveTime).AppendCallback([this] {
    wavealivetime = RoomGenerateBaseWavesBattleTime();
    ++currentWave;
    if (OnCreateWave) OnCreateWave();
    UpdateActiveData();
  });
}

void RoomGenerateBase::WaveData::Stop() {
  if (s_wave) s_wave->Kill();
  s_wave = nullptr;
}

bool RoomGenerateBase::WaveData::IsEnd() const {
  // The extra second after the last wave gives its monsters time to appear, as a room still
  // waiting for them would look cleared.
  return currentWave >= maxWave && RoomGenerateBaseWavesBattleTime() - wavealivetime > 1;
}

// The number is first turned into the active layer, and the row is looked up by that.
const TableTool::Stage_Level_activitylevel* RoomGenerateBase::LevelRow(int32_t number) {
  BattleModuleData& data = GameLogic::BattleData();
  return data.GetActiveLevelData(data.GetActiveLayer(number));
}

void RoomGenerateBase::CreateWaveMap(const std::string& tmxid, int32_t resourcesid, RoomType type) {
  ReleaseManager* holder = GameLogic::Release();
  if (holder == nullptr) return;
  MapCreator::Transfer t;
  t.roomctrl = roomCtrl.Get();
  // A wave is built under the current room's number and control, even when its layout comes from
  // another room's data.
  t.roomid = GetCurrentRoomID();
  t.resourcesid = resourcesid;
  t.tmxid = tmxid;
  t.delay = true;
  t.roomtype = type;
  holder->MapCreatorCtrl().CreateMap(t);
}

void RoomGenerateBase::CloseDoor() {
  if (RoomControlBase* ctrl = RoomCtrl()) ctrl->OpenDoor(false);
}

void RoomGenerateBase::ReportUnexpectedEvent(const std::string& name) {
  Zek::link::SdkManager::Bugly_Report(
      ClassName(), fmt::format("{0}.OnReceiveEvent Receive [{1}] is not expected!", ClassName(), name));
}
