// Map builder: the wave rooms. The room's first layer is built with the
// room; once the hero has walked in, the other layers come one by one as
// waves of monsters, announced by spawn warnings and shown on the battle
// screen's wave panel, until the last wave of the room's type is created.
#include <climits>

#include <fmt/format.h>

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "entities/EntityBase.h"
#include "framework/links/SdkManager.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "save/LocalSave.h"
#include "stage_tables/StageTables.h"
#include "ui/mvc/Facade.h"
#include "ui/screens/BattleHUDWidgets.h"

using RoomType = RoomGenerateBase::RoomType;

namespace {

// The world x the hero must reach for the waves to start.
constexpr float kWaveRoomStartX = -2;
// Seconds between a wave's spawn warnings and its monsters.
constexpr float kWaveRoomWarningLead = 0.9f;

const char* WaveRoomTypeName(RoomType type) {
  switch (type) {
    case RoomType::eNormal:
      return "eNormal";
    case RoomType::eEvent:
      return "eEvent";
    case RoomType::eBoss:
      return "eBoss";
    default:
      return "eInvalid";
  }
}

// The run's hero, as the room flow knows it.
EntityBase* WaveRoomHero() {
  ReleaseManager* run = GameLogic::Release();
  ReleaseModeManager* mode = run != nullptr ? run->ModeIfAny() : nullptr;
  engine::GameObject* hero = mode != nullptr ? mode->Hero() : nullptr;
  return hero != nullptr ? hero->GetComponent<EntityBase>() : nullptr;
}

RoomGenerateBase* WaveRoomSequencer() { return ReleaseManager::CurrentRoomGenerate(); }

}  // namespace

int MapCreator::waveroom_get_maxwave() const {
  auto it = waveroom_maxwave.find(mRoomType);
  return it != waveroom_maxwave.end() ? it->second : -1;
}

int MapCreator::waveroom_get_time() const {
  auto it = waveroom_time.find(mRoomType);
  return it != waveroom_time.end() ? it->second : -1;
}

int MapCreator::RoomMaxWave() const { return mWaveData ? mWaveData->maxwave : 0; }

void MapCreator::waveroom_init() {
  if (mRoomType != RoomType::eNormal && mRoomType != RoomType::eBoss) {
    Zek::link::SdkManager::Bugly_Report(
        "MapCreator_WaveRoom",
        fmt::format("RoomType:{0} in wave type  is not a valid type.", WaveRoomTypeName(mRoomType)));
    return;
  }
  EntityBase* hero = WaveRoomHero();
  // A hero of the line-up that took over: the one before stops counting.
  if (EntityBase* before = waveroomHero_.Get(); before != nullptr && before != hero)
    before->Event_PositionBy.Remove({this, &MapCreator::waveroom_playermove});
  waveroomHero_ = engine::Ref<EntityBase>(hero);
  if (hero != nullptr) hero->Event_PositionBy.AddUnique({this, &MapCreator::waveroom_playermove});
  const TableTool::ChapterList& chapter = TableTool::StageTables::Instance().Chapters();
  waveroom_maxwave.clear();
  waveroom_maxwave[RoomType::eBoss] = chapter.waveroom_get_bosswave() - 1;
  waveroom_maxwave[RoomType::eNormal] = chapter.waveroom_get_monsterwave() - 1;
  waveroom_time.clear();
  waveroom_time[RoomType::eBoss] = chapter.waveroom_get_bosswave_time();
  waveroom_time[RoomType::eNormal] = chapter.waveroom_get_monsterwave_time();
  waveroom_currentwave = -1;
  waveroom_startwave = false;
  waveroom_battlecache_init();
  isWaveChallengeSpawn = false;
  RoomGenerateBase* sequencer = WaveRoomSequencer();
  const ReleaseModeManager* mode = GameLogic::Release() != nullptr ? GameLogic::Release()->ModeIfAny() : nullptr;
  if (sequencer != nullptr && mode != nullptr && sequencer->GetRoomIsBossRoom(mode->GetCurrentRoomID())) {
    sequencer->OnChallengeEvent(true);
    isWaveChallengeSpawn = true;
  }
}

void MapCreator::waveroom_create_good() {
  // 1. The room's layout, or the first room in its place.
  waveroom_nodelist.clear();
  LoadRoomLayout();
  width = layout_.width;
  height = layout_.height;
  tiledata.Reset(width, height, 0);
  // 2. "layer1" now, every other layer kept for the waves.
  int first = -1;
  for (int i = 0; i < static_cast<int>(layout_.layers.size()); ++i) {
    if (first < 0 && layout_.layers[static_cast<std::size_t>(i)].name == "layer1")
      first = i;
    else
      waveroom_nodelist.push_back(i);
  }
  // 3. Without one, the first layer (which stays among the waves too).
  if (first < 0 && !layout_.layers.empty()) first = 0;
  if (first >= 0) waveroom_createmap(first);
}

void MapCreator::waveroom_createmap(int layer) {
  layerIndex_ = layer;
  ReadTiles(layout_, layer);
  initRoomRealRectGoods();
  CreateAllGoods();
}

void MapCreator::waveroom_playermove(engine::Vector3 /*move*/) {
  if (waveroom_startwave) return;
  EntityBase* hero = waveroomHero_.Get();
  if (hero == nullptr || hero->transform()->position().x < kWaveRoomStartX) return;
  waveroom_startwave = true;
  if (waveroom_currentwave < waveroom_get_maxwave()) waveroom_createnext_wave();
  if (waveroom_currentwave == 0 && !isWaveChallengeSpawn) {
    if (RoomGenerateBase* sequencer = WaveRoomSequencer()) sequencer->OnChallengeEvent(true);
    isWaveChallengeSpawn = true;
  }
}

void MapCreator::waveroom_createnext_wave() {
  const int last = waveroom_get_maxwave();
  // A room cleared before the hero walked in has its waves started twice
  // (by the clear and by the walk), and both started timers run on: none of
  // them makes a wave past the last.
  if (waveroom_currentwave >= last) return;
  if (waveroom_nodelist.empty()) {
    waveroom_currentwave_createend = true;
    waveroom_currentwave = last;
    return;
  }
  // 1. A random layer not used yet fills the tile grid; the derived grids
  // stay those of the first layer.
  const int pick = GameLogic::Random(0, static_cast<int32_t>(waveroom_nodelist.size()));
  const int layer = waveroom_nodelist[static_cast<std::size_t>(pick)];
  waveroom_nodelist.erase(waveroom_nodelist.begin() + pick);
  layerIndex_ = layer;
  ReadTiles(layout_, layer);
  // 2. The wave's number, 3. the panel.
  ++waveroom_currentwave;
  const int seconds = waveroom_get_time();
  if (!LocalSave::HasInstance() || LocalSave::Instance().BattleIn_GetTmxID() != "firstroom") send_ui(seconds);
  // 4. Warnings now, the monsters 0.9 s later.
  waveroom_currentwave_createend = false;
  auto spawn = engine::Tweens::NewSequence();
  spawn->AppendCallback([this] { ShowWaveSpawnWarnings(); })
      .AppendInterval(kWaveRoomWarningLead)
      .AppendCallback([this] {
        CreateAllGoods();
        waveroom_currentwave_createend = true;
      });
  waveroom_pool.Add(spawn);
  // 5. The next wave after T seconds.
  if (waveroom_currentwave < last) {
    auto next = engine::Tweens::NewSequence();
    next->AppendInterval(static_cast<float>(seconds)).AppendCallback([this] { waveroom_createnext_wave(); });
    waveroom_pool.Add(next);
  }
}

void MapCreator::ShowWaveSpawnWarnings() {
  for (const Cell& c : GetCreatePositionList())
    GameLogic::PlayEffect(3100023, {CombineOffset.y - static_cast<float>(c.y), 0,
                                    -(CombineOffset.x + static_cast<float>(c.x)) * kScaleX});
}

void MapCreator::waveroom_currentwave_clear() {
  if (waveroom_currentwave >= waveroom_get_maxwave() || !waveroom_currentwave_createend) return;
  waveroom_pool.Clear();
  waveroom_createnext_wave();
}

bool MapCreator::waveroom_is_clear() const {
  return waveroom_currentwave_createend && waveroom_currentwave >= waveroom_get_maxwave();
}

void MapCreator::waveroom_battlecache_init() {
  if (!Restoring()) return;
  waveroom_currentwave = INT_MAX;
  waveroom_currentwave_createend = true;
}

const std::shared_ptr<BattleLevelWaveData>& MapCreator::WaveData() {
  if (!mWaveData) mWaveData = std::make_shared<BattleLevelWaveData>();
  return mWaveData;
}

void MapCreator::send_ui(int seconds) {
  BattleLevelWaveData& d = *WaveData();
  d.maxwave = waveroom_get_maxwave() + 1;
  d.currentwave = waveroom_currentwave + 1;
  d.showui = d.maxwave > 1 && d.maxwave >= d.currentwave;
  d.lasttime = d.currentwave < d.maxwave ? seconds : 0;
  if (!Facade::HasCore(Facade::DEFAULT_KEY)) return;
  Facade::Instance()->SendNotification("BattleUI_level_wave_startUpdate", std::any(mWaveData));
  Facade::Instance()->SendNotification("BattleUI_level_wave_update", std::any(mWaveData));
}

void MapCreator::waveroom_deinit() {
  if (EntityBase* hero = waveroomHero_.Get()) hero->Event_PositionBy.Remove({this, &MapCreator::waveroom_playermove});
  waveroomHero_ = {};
  waveroom_currentwave_createend = false;
  waveroom_pool.Clear();
}
