// Map builder: the room build, the layout and tileset reading, the derived
// grids and the cell/world conversions.
#include "maps/MapCreator.h"

#include <cmath>

#include <fmt/format.h>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/links/SideModeLink.h"
#include "entities/EntityBase.h"
#include "framework/links/SdkManager.h"
#include "framework/resources/ResourceManager1.h"
#include "maps/FindPath.h"
#include "maps/MapRandom.h"
#include "maps/MapResources.h"
#include "maps/RoomContentFault.h"
#include "maps/RoomLayers.h"
#include "maps/TiledTileset.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "stage_tables/StageTables.h"
#include "tables/QueryTables.h"
#include "tables/generated/Goods_goodsModel.h"
#include "tables/generated/Room_roomModel.h"
#include "tables/generated/Stage_Level_activity.h"
#include "ui/mvc/Facade.h"

using engine::Vector3;
using RoomType = RoomGenerateBase::RoomType;

// The prefix follows from the class of entityid; see GetEntityPath for ids without one.
std::string MapCreatorCreateData::path() const { return MapCreator::GetEntityPath(entityid); }

std::string MapCreator::Transfer::ToString() const {
  return fmt::format("RoomID:{0}, Res:{1}, TmxID:{2}, Delay:{3}, RoomType:{4}", roomid, resourcesid, tmxid,
                     delay ? "True" : "False", static_cast<int>(roomtype));
}

// Does nothing while no facade core exists, so rooms can be built without the interface running.
// The body travels as an int32_t inside std::any, and a receiver has to cast to exactly that type.
void MapCreator::SendNotification(const std::string& name, int body) {
  if (Facade::HasCore(Facade::DEFAULT_KEY)) Facade::Instance()->SendNotification(name, std::any(int32_t{body}));
}

// ---------------------------------------------------------------- the run served

namespace {

void ModeStep(const std::string& step) { SideModeLink::Get().MapModeStep(step); }

int CurrentStage() { return GameLogic::BattleData().Level_CurrentStage(); }

// The run's mode manager, null outside a run.
ReleaseModeManager* RunModeManager() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->ModeIfAny() : nullptr;
}

}  // namespace

// The run's mode manager has the first word. Without a run, or while its mode is still eNone, the
// mode stored in the battle data is used. The name ends up in layout paths, so it decides which
// folder a room is read from.
std::string MapCreator::RunModeName() {
  const ReleaseModeManager* mode = RunModeManager();
  const BattleModuleData::GameMode m = mode != nullptr && mode->GetMode() != BattleModuleData::GameMode::eNone
                                           ? mode->GetMode()
                                           : GameLogic::BattleData().GetMode();
  return ReleaseModeManager::ModeName(m);
}

int MapCreator::CurrentTiledID() { return TableTool::StageTables::Instance().Chapters().GetTiledID(CurrentStage()); }

MapCreator::MapCreator() {
  RoomLayers::Install();
  InitElementData();  // fills the built-in weight strings
}

// A delayed step recorded in the pool captures this builder, so the pool is cleared before the
// object goes away.
MapCreator::~MapCreator() {
  mSequencePool.Clear();
  waveroom_deinit();
}

// ---------------------------------------------------------------- goods classes

MapCreator::MapGoodType MapCreator::GetGoodType(int id) {
  // The id ranges have gaps: 1102 is Goods and 9018 an Event, but 2000 to 2008, 2027 to 2999, 6000
  // to 7999 and 9000 fall through to Empty.
  if ((id >= 1 && id <= 1999) || (id >= 2009 && id <= 2026)) return MapGoodType::Goods;
  if (id >= 3000 && id <= 4999) return MapGoodType::Soldier;
  if (id >= 5000 && id <= 5999) return MapGoodType::Boss;
  if (id >= 8000 && id <= 8999) return MapGoodType::Tower;
  if (id >= 9001) return MapGoodType::Event;
  return MapGoodType::Empty;
}

// Includes towers, unlike the count in PreGetOneWaveMonsters, which takes soldiers and bosses
// only.
bool MapCreator::IsMonster(int id) {
  const MapGoodType t = GetGoodType(id);
  return t == MapGoodType::Soldier || t == MapGoodType::Boss || t == MapGoodType::Tower;
}

const std::map<MapCreator::MapGoodType, std::string>& MapCreator::mResList() {
  static const std::map<MapGoodType, std::string> paths{{MapGoodType::Soldier, "Game/Soldier/SoldierNode"},
                                                        {MapGoodType::Boss, "Game/Boss/BossNode"},
                                                        {MapGoodType::Tower, "Game/Tower/TowerNode"}};
  return paths;
}

// Id 3001 gives "Game/Soldier/SoldierNode3001". A class without an entry in the list gets no
// prefix, so id 1102 gives just "1102".
std::string MapCreator::GetEntityPath(int id) {
  auto it = mResList().find(GetGoodType(id));
  return (it == mResList().end() ? std::string() : it->second) + std::to_string(id);
}

// A null result is stored too, so a missing row is asked for once and later calls return null
// straight from the cache. Callers have to check for null.
const TableTool::Goods_goods* MapCreator::GetGoods(int goodsId) {
  auto it = GoodsList.find(goodsId);
  if (it == GoodsList.end()) {
    auto* model = TableTool::QueryTables::Get().Goods_goods();
    it = GoodsList.emplace(goodsId, model != nullptr ? model->GetBeanById(goodsId) : nullptr).first;
  }
  return it->second;
}

int MapCreator::GetGoodID(int x, int y) const {
  const int v = tiledata.Get(x, y);
  if (v <= 0) return 0;
  // Only the last four digits of a layout value count, and they are one above the tile's key:
  // 20005 gives 5, then key 4. A tile of no known tileset yields 0, like an empty cell.
  auto it = TileMap2Goods.find(v % 10000 - 1);
  return it == TileMap2Goods.end() ? 0 : it->second;
}

// ---------------------------------------------------------------- room build

void MapCreator::CreateMap(const Transfer& t) {
  // Each build gets a new serial, so two builds can be told apart even when they use the same room
  // id.
  roomSerial_ = ++roomsMade_;
  mTransfer = t;
  mGoodsList.clear();
  Event_Button1101.clear();
  mRoomCtrl = t.roomctrl;
  roomid = t.roomid;
  MapID = t.tmxid;
  // A type given by the caller wins; only eInvalid makes the layout's name decide.
  mRoomType = t.roomtype != RoomType::eInvalid ? t.roomtype : CheckTmxID(t.tmxid);
  SendNotification("BATTLE_ROOM_TYPE", static_cast<int>(mRoomType));
  // Cleared first, so a missing row or a short offset list leaves 0 and not the last room's
  // offset. The world conversions depend on this value.
  CombineOffset = {};
  auto* rooms = TableTool::QueryTables::Get().Room_room();
  if (const TableTool::Room_room* row = rooms != nullptr ? rooms->GetBeanById(t.resourcesid) : nullptr) {
    if (row->GoodsOffset.size() > 0) CombineOffset.x = row->GoodsOffset[0];
    if (row->GoodsOffset.size() > 1) CombineOffset.y = row->GoodsOffset[1];
  } else
    Zek::link::SdkManager::Bugly_Report("MapCreator.CreateMap", fmt::format("Room_room {0} is missing", t.resourcesid));
  // Must come before any readTileMap, which turns tile values into goods through this table.
  InitTiledMap2Goods();
  isChallengeSpawn = false;

  // Steps recorded in the pool can be dropped when the room goes. The mode steps are passed with
  // record off; they capture nothing of this builder, so they do not depend on its lifetime.
  auto later = [this](float seconds, std::function<void()> step, bool record) {
    auto seq = engine::Tweens::NewSequence();
    seq->AppendInterval(seconds).AppendCallback(std::move(step));
    if (record) mSequencePool.Add(seq);
  };
  // The first matching entry of the run decides the rest.
  BattleModuleData& run = GameLogic::BattleData();
  // Each of the special modes below reads its layout, schedules its own start and returns.
  // CreateAllGoods, InitHeroMode and the challenge event are reached only by runs that match none
  // of them.
  if (run.IsEnterMaterialDungeon()) {
    PreLoadNormalEffect();
    readTileMap();
    ModeStep("MaterialDungeon::DoBeforeCreateMonsters");
    later(
        2, [] { ModeStep("MaterialDungeon::CreateWaveMonsters"); }, false);
    return;
  }
  if (run.IsEnterCrystalDungeon()) {
    readTileMap();
    // Each crystal room plays freshly drawn wave plans.
    TableTool::StageTables::Instance().CrystalWaves().InitCrystalDungeon(true);
    later(
        1, [] { ModeStep("CrystalDungeon::CreateWaveMonsters"); }, false);
    return;
  }
  if (run.IsEnterParkourMode()) {
    // The layout is read at once and only the mode's start waits, so the grids are ready when its
    // steps run.
    readTileMap();
    TableTool::StageTables::Instance().Parkour().InitParkour(false);
    later(
        1,
        [] {
          ModeStep("ParkourDungeon::StartLogic");
          ModeStep("ParkourDungeon::LoadCurrentRoom");
          SendNotification("Battle_Parkour_Guide", 0);
        },
        false);
    return;
  }
  if (run.IsEnterGoldDungeon()) {
    PreLoadNormalEffect();
    readTileMap();
    ModeStep("GoldDungeon::DoBeforeCreateMonsters");
    later(
        2, [] { ModeStep("GoldDungeon::CreateWaveMonsters"); }, false);
    return;
  }
  if (run.isEnterSurvivor()) {
    readTileMap();
    later(
        0.5f, [] { ModeStep("MapCreator::CreateWaveMonsters"); }, false);
    return;
  }
  PreLoadNormalEffect();
  // The flag is cleared as it is used, so one boss room is counted once, when the next ordinary
  // room is built.
  if (isLastRoomBossRoom) {
    GameLogic::BattleData().PassBossRoom();
    isLastRoomBossRoom = false;
  }
  const TableTool::ChapterList& chapters = TableTool::StageTables::Instance().Chapters();
  const int stage = CurrentStage();
  // In wave stages only event rooms read a layout here; the others are set up by waveroom_init.
  // Both then create their goods through waveroom_create_good.
  if (chapters.is_wave_room(stage) || chapters.is_vampire_model(stage)) {
    if (mRoomType == RoomType::eEvent)
      readTileMap();
    else
      waveroom_init();
    InitHeroMode();
    waveroom_create_good();
    return;
  }
  readTileMap();
  InitHeroMode();
  // With a delay the warnings show first and the goods follow 0.9 seconds later. That step uses
  // this builder, hence the recording in the pool. The code below runs at once and so comes before
  // the delayed goods.
  if (t.delay) {
    ShowSpawnWarnings();
    later(
        0.9f, [this] { CreateAllGoods(); }, true);
  } else {
    CreateAllGoods();
  }
  // Room 0 raises no challenge event. In other rooms it is raised unless something has already set
  // the flag since it was cleared earlier in this build.
  if (!isChallengeSpawn && roomid != 0) {
    if (RoomGenerateBase* sequencer = ReleaseManager::CurrentRoomGenerate()) sequencer->OnChallengeEvent(true);
    isChallengeSpawn = true;
  }
}

// Ends the builder's part in a run: cached layout texts are dropped, so a later run reads them
// anew, waiting steps are cleared, and the battle source goes back to the world.
void MapCreator::Deinit() {
  mMapStrings.clear();
  mSequencePool.Clear();
  waveroom_deinit();
  ModeStep("MapCreator::DeinitSurvivor");
  GameLogic::BattleData().SetBattleSource(BattleModuleData::BattleSource::eWorld);
}

// ---------------------------------------------------------------- layout texts

std::string MapCreator::GetTmxPath(const std::string& id) const {
  // The rules below are tried in order and the first match wins, so moving one can change where a
  // layout is looked for.
  const std::string mode = RunModeName();
  // An empty id is only reported; the path is still built and then names no layout.
  if (id.empty()) {
    const ReleaseModeManager* modes = RunModeManager();
    Zek::link::SdkManager::Bugly_Report(
        "MapCreator.GetTmxPath", fmt::format("stage:{0} mode:{1} roomid:{2} random a empty tmxid!!!", CurrentStage(),
                                             mode, modes != nullptr ? modes->GetCurrentRoomID() : 0));
  }
  // These rooms are shared by all modes and have to be caught before the mode picks a folder.
  if (id == "firstroom" || id.find("emptyroom") != std::string::npos) return "Game/Map/Tiled/" + id;
  if (mode == "eLevel" && id.find("Level_P_3") != std::string::npos) return "Game/Map/Tiled/parkour/" + id;
  const BattleModuleData& run = GameLogic::BattleData();
  if (run.IsEnterParkourMode()) return "Game/Map/Tiled/parkour/" + id;
  if (mode == "eLevel" && (run.IsEnterGoldDungeon() || run.IsEnterMaterialDungeon() || run.IsEnterCrystalDungeon()))
    return "Game/Map/Tiled/eLevel/Dungeon/" + id;
  // With tiled id 3 and a layout called "RoomA" this gives "Game/Map/Tiled/eLevel/Main3/RoomA".
  if (mode == "eLevel") return fmt::format("Game/Map/Tiled/{0}/Main{1}/{2}", mode, CurrentTiledID(), id);
  if (mode == "eGold1" || mode == "eMaterial") {
    // The activity row's difficulty; a missing row is reported by the run record.
    const TableTool::Stage_Level_activity* activity = GameLogic::BattleData().ActiveData();
    return fmt::format("Game/Map/Tiled/{0}/{1}/{2}", mode, activity != nullptr ? activity->Difficult : 1, id);
  }
  // A main challenge borrows the layouts of the eLevel folder whatever its own mode is called.
  if (GameLogic::BattleData().Challenge_ismainchallenge())
    return fmt::format("Game/Map/Tiled/{0}/Main{1}/{2}", "eLevel", CurrentTiledID(), id);
  return fmt::format("Game/Map/Tiled/{0}/{1}/{2}", mode, 1, id);
}

// Looks in the cache, then for an override, then among the normal resources. The cache is keyed by
// full path, as the same id can mean different files in different modes.
std::string MapCreator::GetTmxString(const std::string& id) {
  const std::string path = GetTmxPath(id);
  auto cached = mMapStrings.find(path);
  if (cached != mMapStrings.end()) {
    if (!cached->second.empty()) return cached->second;
    Zek::link::SdkManager::Bugly_Report("MapCreator_GetTmxString",
                                        fmt::format("mMapStrings.Try first [{0}] is null!", path));
  }
  std::optional<std::string> text = MapResources::LoadOverride(path);
  if (text) {
    engine::Log::Info("GetTmxString:" + *text);
  } else {
    text = MapResources::LoadText(path);
  }
  if (!text) {
    Zek::link::SdkManager::Bugly_Report("MapCreator_GetTmxString",
                                        fmt::format("ResourceManager.Load[{0}] is null!", path));
    // A failed load is not cached, so the next call tries again. Callers take an empty text as
    // missing.
    return {};
  }
  mMapStrings.emplace(path, *text);
  return *text;
}

int MapCreator::RoomSize(const char* tag, const std::string& source, const std::string& id, bool wantWidth) {
  const std::string path = GetTmxPath(id);
  // Must be taken before GetTmxString, which fills the cache itself; asked afterwards, every text
  // would look cached.
  const bool wasCached = mMapStrings.count(path) != 0 && !mMapStrings[path].empty();
  const std::string text = GetTmxString(id);
  if (text.empty()) {
    Zek::link::SdkManager::Bugly_Report(tag, fmt::format("source : [{0}] the tmxpath:[{1}] is not found!", source, id));
    return 11;
  }
  int w = 0, h = 0;
  std::string why;
  if (TiledLayout::ReadSize(text, path, w, h, why)) return wantWidth ? w : h;
  // A file that does not read is said once, with the reader's reason; the
  // many later questions about the same file stay quiet.
  auto report = [&](const std::string& label) {
    if (!unreadableLayouts_.insert(path).second) return;
    Zek::link::SdkManager::Bugly_Report(
        tag,
        fmt::format("source : {0} GetTmxString try the tmxpath:[{1}] stage:{2} is error!", label, id, CurrentStage()) +
            " " + why);
  };
  // A text loaded just now would read the same again, so only one that came from the cache gets a
  // second try, after being dropped and loaded afresh.
  if (!wasCached) {
    report(source);
    return 11;
  }
  mMapStrings.erase(path);
  const std::string again = GetTmxString(id);
  if (!again.empty() && TiledLayout::ReadSize(again, path, w, h, why)) return wantWidth ? w : h;
  report(tag);
  return 11;
}

int MapCreator::GetRoomWidth(const std::string& source, const std::string& id) {
  return RoomSize("GetRoomWidth", source, id, true);
}

int MapCreator::GetRoomHeight(const std::string& source, const std::string& id) {
  return RoomSize("GetRoomHeight", source, id, false);
}

int MapCreator::GetRoomResourceID(const std::string& id) {
  const int h = GetRoomHeight("GetRoomResourceID", id);
  const int w = GetRoomWidth("GetRoomResourceID", id);
  return RoomResourceIdOfSize(w, h);
}

// The height picks the family and the width the variant: 11 by 21 gives 1, 22 by 21 gives 11, 11
// by 50 gives 80. A height not listed counts as 1. CreateMap uses such ids to find the Room_room
// row with the goods offset.
int MapCreator::RoomResourceIdOfSize(int w, int h) {
  switch (h) {
    case 11:
      return 3;
    case 15:
      return w == 22 ? 12 : 2;
    case 20:
      return 60;
    case 21:
      return w == 22 ? 11 : 1;
    case 27:
      return w == 22 ? 14 : 4;
    case 40:
      return 40;
    case 50:
      return w == 11 ? 80 : 50;
    case 100:
      return 70;
    default:
      return 1;
  }
}

RoomType MapCreator::CheckTmxID(std::string_view id) {
  // The type is read from the seventh character, so shorter names are ordinary rooms.
  if (id.size() < 7) return RoomType::eNormal;
  char c = id[6];
  // An 'O' in that place passes the question on to the ninth character: "Level1O2B" is a boss
  // room. When the name ends before that, the 'O' stands and the room is normal. The test is
  // case-sensitive, so "firstroom" is normal too.
  if (c == 'O' && id.size() > 8) c = id[8];
  if (c == 'B' || c == 'A') return RoomType::eBoss;
  if (c == 'E') return RoomType::eEvent;
  return RoomType::eNormal;
}

// ---------------------------------------------------------------- tilesets

void MapCreator::InitTiledMap2Goods() {
  // Filled once and kept for later rooms. If the tilesets could not be read, the table stays
  // nearly empty and the next room tries again.
  if (TileMap2Goods.size() > 1) return;
  // The order matters: entries are added with emplace, so when two tilesets share a tile key the
  // one read first keeps it.
  ReadTiledMapTSX("map_boss");
  ReadTiledMapTSX("map_monster");
  ReadTiledMapTSX("map_good");
}

void MapCreator::ReadTiledMapTSX(const std::string& name) {
  const std::string path = "Game/Map/Tiled/" + name;
  std::optional<std::string> text = MapResources::LoadText(path);
  if (!text) {
    // One missing or unreadable tileset does not stop the others; its tiles simply have no goods
    // and show up as unknown in the room.
    Zek::link::SdkManager::Bugly_Report("MapCreator.ReadTiledMapTSX", fmt::format("tileset {0} is missing", path));
    return;
  }
  TiledTileset tileset;
  std::string error;
  if (!TiledTileset::Read(*text, path, tileset, error)) {
    Zek::link::SdkManager::Bugly_Report("MapCreator.ReadTiledMapTSX", error);
    return;
  }
  for (const auto& [tile, goods] : tileset.terrains) TileMap2Goods.emplace(tile, goods);
}

// ---------------------------------------------------------------- reading the layout

int MapCreator::get_node(int count) { return count <= 1 ? 0 : MapRandom::Int(0, count); }

// Returns false with the reason in why, which may be null. A warning from the reader does not fail
// the load and is logged once per path.
bool MapCreator::LoadLayout(const std::string& id, TiledLayout& out, std::string* why) {
  const std::string text = GetTmxString(id);
  if (text.empty()) {
    if (why != nullptr) *why = GetTmxPath(id) + ": the layout is missing";
    return false;
  }
  std::string error;
  if (TiledLayout::Read(text, GetTmxPath(id), out, error)) {
    if (!out.warning.empty() && warnedLayouts_.insert(GetTmxPath(id)).second) engine::Log::Warning(out.warning);
    return true;
  }
  if (why != nullptr) *why = error;
  Zek::link::SdkManager::Bugly_Report("MapCreator_Init", error);
  // A refused text stays out of the cache so a corrected copy is read next time.
  mMapStrings.erase(GetTmxPath(id));
  return false;
}

void MapCreator::LoadRoomLayout() {
  std::string why;
  if (LoadLayout(MapID, layout_, &why)) return;
  Zek::link::SdkManager::Bugly_Report(
      "MapCreator_Init", fmt::format("readTileMap [{0}] mode:{1} stage:{2} is not found!!!", MapID,
                                     ReleaseModeManager::ModeName(GameLogic::BattleData().GetMode()), CurrentStage()));
  // Both are kept because the second attempt overwrites MapID and why, and the fault note has to
  // name the layout first asked for.
  const std::string wantedId = MapID;
  const std::string wanted = why;
  // MapID keeps this name afterwards, so the path in later reports and the first-room test in
  // CreateAllGoods see "firstroom".
  MapID = "firstroom";
  if (LoadLayout(MapID, layout_, &why)) {
    // The run goes on in the first room's layout, which holds no fight: a
    // run of such rooms would clear its chapter having fought nothing, so
    // the stand-in is a fault of the content too.
    if (wantedId != MapID) {
      RoomContentFault::Note(
          fmt::format("the layout {0} of room {1} cannot be read ({2}); the first room's layout "
                      "stands in",
                      wantedId, roomid, wanted));
    }
    return;
  }
  // Not even the first room: an empty room of the smallest size, so the
  // run goes on with every cell free.
  Zek::link::SdkManager::Bugly_Report("MapCreator_Init",
                                      "readTileMap [firstroom] is not readable, an empty 11x11 room is used");
  RoomContentFault::Note(
      wantedId == MapID
          ? fmt::format("no layout of room {0} can be read ({1})", roomid, why)
          : fmt::format("no layout of room {0} can be read ({1}), nor the first room's ({2})", roomid, wanted, why));
  layout_ = TiledLayout{};
  layout_.width = 11;
  layout_.height = 11;
  // One layer of 11 * 11 = 121 zeros. The layer is required even though it is empty, since
  // ReadTiles takes its cells from a layer of the layout.
  layout_.layers.push_back({"empty", std::vector<uint32_t>(121, 0)});
}

void MapCreator::readTileMap() {
  LoadRoomLayout();
  // A layout may hold several layers as variants of the room, and one is drawn. With a single
  // layer no random number is used. ReadTiles indexes with the result, so it has to stay below the
  // layer count.
  layerIndex_ = get_node(static_cast<int>(layout_.layers.size()));
  ReadTiles(layout_, layerIndex_);
  // Works on the tiles just read, so it must follow ReadTiles; Bomberman_Init comes last, when the
  // derived grids are there.
  initRoomRealRectGoods();
  Bomberman_Init();
}

// tiledata keeps the raw values of the chosen layer, one per placed object. Footprints are spread
// in RoomRealRect and not here, which is why creation reads this grid.
void MapCreator::ReadTiles(const TiledLayout& layout, int layer) {
  width = layout.width;
  height = layout.height;
  tiledata.Reset(width, height, 0);
  const auto& cells = layout.layers[static_cast<std::size_t>(layer)];
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) tiledata.At(x, y) = static_cast<int>(layout.Cell(cells, x, y));
}

void MapCreator::initRoomRealRectGoods() { initRoomRealRectGoodsWithTileData(tiledata); }

// Derives the other grids from the raw tiles. RoomRealRect repeats an object's tile value over its
// whole footprint, TmxGoodsList holds the goods data per cell, and findpathRect and mCallRect keep
// only what blocks the way.
void MapCreator::initRoomRealRectGoodsWithTileData(const RoomGrid<int>& tiles) {
  width = tiles.width();
  height = tiles.height();
  RoomRealRect = tiles;
  TmxGoodsList.Reset(width, height);
  std::vector<std::pair<int, int>> unknown;  // tile values without goods, reported once per room
  for (int y = 0; y < height; ++y) {
    // Rows run downward and columns from right to left because footprints grow to the right and
    // upward, into cells already visited. An object of 2 by 2 at (4, 7) fills (5, 7), (4, 6) and
    // (5, 6), none of which is read again as an object of its own. Any other direction would
    // spread the copies further.
    for (int x = width - 1; x >= 0; --x) {
      TmxGoodsList.At(x, y) = TMXGoodsData{};
      const int v = RoomRealRect.At(x, y);
      if (v <= 0) continue;
      auto it = TileMap2Goods.find(v % 10000 - 1);
      if (it == TileMap2Goods.end()) {
        unknown.emplace_back(x, y);
        continue;
      }
      const int g = it->second;
      TmxGoodsList.At(x, y).SetGoodsId(g);
      if (g == 0) continue;
      const MapGoodType type = GetGoodType(g);
      // Monsters and towers keep their single cell; only goods and events have a row with a
      // footprint.
      if (type != MapGoodType::Goods && type != MapGoodType::Event) continue;
      const TableTool::Goods_goods* row = GetGoods(g);
      if (row == nullptr) {
        Zek::link::SdkManager::Bugly_Report("MapCreator_Rect.initRoomRealRectGoods",
                                            fmt::format("goods is null {0}", g));
        continue;
      }
      TmxGoodsList.At(x, y).Init(row->GoodsType);
      // The layout cell is the footprint's lower-left corner: SizeX columns to
      // the right, SizeY rows upward. Cells past the grid are left out.
      for (int j = 0; j < row->SizeY; ++j) {
        for (int k = 0; k < row->SizeX; ++k) {
          // An object at the border is cut off there, and the rest of its footprint still counts.
          if (!RoomRealRect.Inside(x + k, y - j)) continue;
          RoomRealRect.At(x + k, y - j) = v;
          TmxGoodsList.At(x + k, y - j).Init(row->GoodsType);
        }
      }
    }
  }
  if (!unknown.empty())
    Zek::link::SdkManager::Bugly_Report(
        "MapCreator_Rect.initRoomRealRectGoods",
        fmt::format("{0}: {1} cell(s) hold a tile of no goods tileset, first ({2}, {3}) = {4}; "
                    "they block the path grid",
                    GetTmxPath(MapID), unknown.size(), unknown[0].first, unknown[0].second,
                    tiles.Get(unknown[0].first, unknown[0].second)));
  // Starts from the spread values, so a large object blocks all its cells.
  findpathRect = RoomRealRect;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int v = findpathRect.At(x, y);
      if (v <= 0) continue;
      auto it = TileMap2Goods.find(v % 10000 - 1);
      // An unknown tile keeps its positive raw value, and a value above 0 is what Grid::Init takes
      // as a wall.
      if (it == TileMap2Goods.end()) continue;
      // Goods 1001 to 1999 stay as their id and block, so 1102 remains 1102. A monster such as
      // 3001 becomes 0 and leaves its cell free to walk.
      findpathRect.At(x, y) = it->second >= 1001 && it->second <= 1999 ? it->second : 0;
    }
  }
  // A copy of its own, so later changes to one grid do not reach the other.
  mCallRect = findpathRect;
}

void MapCreator::CreateAllGoods() {
  // Counts the monsters before the first one is created, so the totals are complete while the
  // goods are being made.
  PreGetOneWaveMonsters();
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y)
      if (tiledata.At(x, y) > 0) CreateOneGoods(GetGoodID(x, y), x, y);
  // These passes come after the loop, when every object of the layout has been created.
  DealTrap();
  DealWater();
  DealStarGate();
  heromode_end();
  // The first room of a chapter with a gold wheel holds the wheel's event goods.
  if (MapID == "firstroom") {
    const TableTool::Stage_Level_stagechapter* chapter =
        TableTool::StageTables::Instance().Chapters().GetBeanByChapter(CurrentStage());
    if (chapter != nullptr && !chapter->GoldTurn.empty()) CreateOneGoods(9018, 5, 5);
  }
}

// Builds a count per id: three cells with soldier 3001 give allMonsters[3001] = 3. Towers are left
// out.
void MapCreator::PreGetOneWaveMonsters() {
  allMonsters.clear();
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      const int id = GetGoodID(x, y);
      const MapGoodType t = GetGoodType(id);
      if (t == MapGoodType::Soldier || t == MapGoodType::Boss) ++allMonsters[id];
    }
  }
}

void MapCreator::PreLoadNormalEffect() {
  // Done once per builder, however many rooms follow.
  if (NormalPreLoad) return;
  NormalPreLoad = true;
  static const char* const kEffects[] = {"Effect/GetSkill/GetSkill1000211",
                                         "Effect/BulletBreak/BulletBreak_10006030",
                                         "Effect/BodyHitted/Blood_Smash_Medium_RedBright",
                                         "Effect/Attributes/Ice_Hitted",
                                         "Effect/Attributes/Fire1",
                                         "Effect/Attributes/Ice_Snow",
                                         "Effect/Attributes/Thunder",
                                         "Effect/BodyHitted/Blood_Smash_Medium_RedBright_01",
                                         "Effect/BulletBreak/BulletBreak_141410",
                                         "Effect/Battle/eff_die_flarered_exposion"};
  // Goes through the list twice, asking for each of the ten effects two times, 20 requests in all.
  for (int pass = 0; pass < 2; ++pass)
    for (const char* e : kEffects) GameLogic::MapEffectGet(e);
}

void MapCreator::ClearGoods() {
  // Destroys the newest objects first. An entry whose object is already gone is skipped.
  for (auto it = mGoodsList.rbegin(); it != mGoodsList.rend(); ++it)
    if (*it) engine::Destroy(it->Get());
  mGoodsList.clear();
}

// ---------------------------------------------------------------- conversions

int MapCreator::R(float v) {
  // The cast cuts toward zero and a negative value has a negative digit, so -1.8 gives -1.
  // GetRoomXY clamps such cells to 0 afterwards.
  const int whole = static_cast<int>(v);
  const int digit = static_cast<int>(v * 10.0f) % 10;
  return digit >= 5 ? whole + 1 : whole;
}

Vector3 MapCreator::GetWorldPosition(int x, int y) const {
  // Rows count downward in the layout but z grows upward, hence the subtraction: with an offset y
  // of 10, row 3 lies at z = 7. Only the x axis is stretched by kScaleX.
  return {(CombineOffset.x + static_cast<float>(x)) * kScaleX, 0, CombineOffset.y - static_cast<float>(y)};
}

Vector3 MapCreator::GetWorldPositionUnscale(int x, int y) const {
  return {CombineOffset.x + static_cast<float>(x), 0, CombineOffset.y - static_cast<float>(y)};
}

Cell MapCreator::GetRoomXYWithOutside(Vector3 p) const {
  // The inverse of GetWorldPosition: the scale comes off before the offset. The cell is not
  // clamped and can lie outside the room, so check it before indexing a grid.
  return {R(p.x / kScaleX - CombineOffset.x), R(CombineOffset.y - p.z)};
}

Cell MapCreator::GetRoomXY(Vector3 p) const {
  // Rooms 40 or more cells wide are read turned by a quarter: the column comes from -z and the row
  // from x.
  Cell c = width < 40 ? GetRoomXYWithOutside(p) : GetRoomXYWithOutside({-p.z, p.y, p.x});
  // The inner max keeps the upper bound at 0 or more while no layout has been read and width is 0,
  // because std::clamp needs its bounds in order.
  c.x = std::clamp(c.x, 0, std::max(0, width - 1));
  c.y = std::clamp(c.y, 0, std::max(0, height - 1));
  return c;
}

Cell MapCreator::GetRoomXYInside(Vector3 p) const {
  Cell c = GetRoomXY(p);
  // Starts at 1, so a position in column 0 or row 0 is moved one cell in. The last column and row
  // are still allowed.
  c.x = std::clamp(c.x, 1, std::max(1, width - 1));
  c.y = std::clamp(c.y, 1, std::max(1, height - 1));
  return c;
}

Cell MapCreator::GetReverseRoomXY(Vector3 p) const {
  // Swaps x and z before the lookup and then mirrors the column: in a room 11 wide, column 2
  // becomes 8.
  const Cell a = GetRoomXY(Vector3{p.z, 0, p.x});
  return {width - 1 - a.x, a.y};
}

Cell MapCreator::GetReverseRoomXYWithOutside(Vector3 p) const {
  // The same turn without clamping, so the mirrored column can be negative or beyond the width.
  const Cell a = GetRoomXYWithOutside(Vector3{p.z, 0, p.x});
  return {width - 1 - a.x, a.y};
}

Vector3 MapCreator::GetReverseWorldPosition(int x, int y) const {
  // The cell's x runs along world x, and y counts back from the last column along z: with width
  // 11, y = 2 uses column 8. Passing the result to GetReverseRoomXYWithOutside gives the pair in
  // swapped order, {y, x}.
  return {CombineOffset.y - static_cast<float>(x), 0, (CombineOffset.x + static_cast<float>(width - 1 - y)) * kScaleX};
}
