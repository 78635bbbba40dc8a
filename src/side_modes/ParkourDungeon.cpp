/*
 * Plays a run room by room through delayed steps on timers_, where a tag's presence in live_ tells
 * most steps whether they may still act. StartLogic starts the countdown, and LoadCurrentRoom
 * turns the current room's row and a drawn layout into cell lists, goods and pooled spawn timers.
 * A normal room is left through OpenCurrentRoomDoor, a sprint room from SprintCheck, and both
 * reach NextRoomSoon, which raises currentRoomID and loads again. Distances inside a room count
 * from GetCurRoomStartX, so they shift with currentRoomID and extraRoomCount. Content that cannot
 * be played goes to Fault, which drops the pooled timers and ends the run.
 */
#include "side_modes/ParkourDungeon.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace TableTool {
namespace {

// Empty text gives one empty part, not none, so callers that count parts test for empty text
// first. "4,,7" gives three parts, the middle one empty.
std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(sep, start);
    out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return out;
}

// The whole text must be the number: "12a", " 12", "+12" and a value beyond 32 bits all give
// nullopt.
std::optional<int32_t> ToInt(const std::string& text) {
  int32_t v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || p != end || text.empty()) return std::nullopt;
  return v;
}

// The layout's cell code: a value's goods id plus one.
int32_t Code(uint32_t v) { return static_cast<int32_t>(v % 10000); }

}  // namespace

ParkourDungeon::ParkourDungeon(ParkourWorld& world) : world_(world) {}

std::string ParkourDungeon::LayoutFault(const TiledLayout& layout) {
  if (layout.layers.empty()) return "it has no layer";
  if (layout.width <= kSwitchX || layout.height <= kSwitchY)
    return fmt::format("it is too short ({0} x {1}, a room needs at least {2} x {3})", layout.width, layout.height,
                       kSwitchX + 1, kSwitchY + 1);
  return {};
}

// Goods ids 2001 to 2008 are left out because they are the trap starts and ends that DealTrap
// handles; there they appear as cell codes 2002 to 2009, one higher.
bool ParkourDungeon::MakesGoods(int32_t goodsId) {
  if (goodsId < 1 || goodsId > 3000) return false;
  return !(goodsId >= 2001 && goodsId <= 2008) && goodsId != 1006;
}

// ---------------------------------------------------------------- sequences

int32_t ParkourDungeon::NewSequence(bool pooled) {
  const int32_t tag = timers_.NewTag();
  // Steps test live_ when they come due, so a tag missing here turns a queued step into a no-op.
  live_.insert(tag);
  if (pooled) pool_.push_back(tag);
  return tag;
}

// Takes the tag by reference and zeroes it, so killing the same sequence twice does nothing the
// second time.
void ParkourDungeon::KillSequence(int32_t& tag) {
  if (tag == 0) return;
  timers_.Kill(tag);
  live_.erase(tag);
  tag = 0;
}

// Each firing queues the next one, so the first action comes one interval after the start, not at
// once.
void ParkourDungeon::Repeat(int32_t tag, double interval, Step action) {
  timers_.After(
      interval,
      [this, tag, interval, action] {
        if (!Alive(tag)) return;
        action();
        // Checked again because the action may have ended its own sequence, as the countdown does
        // through EndLogic; without this it would be queued once more.
        if (Alive(tag)) Repeat(tag, interval, action);
      },
      tag);
}

int32_t ParkourDungeon::StartRepeatingTimer(double interval, Step action, bool pooled) {
  const int32_t tag = NewSequence(pooled);
  Repeat(tag, interval, std::move(action));
  return tag;
}

// All firings are queued at once under one tag, so a single kill stops the rest. An interval of 2
// and a count of 3 fire after 2, 4 and 6 seconds.
void ParkourDungeon::StartRepeatingTimerWithCount(double interval, int32_t count, Step action) {
  if (count <= 0) return;
  const int32_t tag = NewSequence(true);
  for (int32_t i = 1; i <= count; ++i) {
    timers_.After(
        interval * i,
        [this, tag, i, count, action] {
          if (!Alive(tag)) return;
          action();
          if (i == count) {
            live_.erase(tag);
            world_.Log("Sequence completed and killed.");
          }
        },
        tag);
  }
}

void ParkourDungeon::Later(double seconds, Step step) {
  const int32_t tag = NewSequence(true);
  timers_.After(
      seconds,
      [this, tag, step] {
        if (!Alive(tag)) return;
        // The tag is retired before the step runs, since the step may clear the pool or load a
        // whole new room.
        live_.erase(tag);
        step();
      },
      tag);
}

// Ends the room's timers but not the countdown, which is started unpooled. roomSeq_ and runSeq_
// hold pooled tags, so they are zeroed with the pool rather than left naming dead sequences.
void ParkourDungeon::ClearPool() {
  for (int32_t tag : pool_) {
    timers_.Kill(tag);
    live_.erase(tag);
  }
  pool_.clear();
  roomSeq_ = 0;
  runSeq_ = 0;
}

// ---------------------------------------------------------------- start, countdown, end

void ParkourDungeon::StartLogic() {
  const std::string data = world_.RankData();
  const std::vector<std::string> parts = data.empty() ? std::vector<std::string>() : Split(data, ',');
  world_.Log(fmt::format("ParkourRankData:{0} arrayDis.Length:{1}", data, parts.size()));
  rankDisList.clear();
  // If the first part is no number the list stays empty without a report. "900,600,x,300" keeps
  // 900 and 600 and reports the x.
  if (!parts.empty() && ToInt(parts[0])) {
    for (const std::string& p : parts) {
      // A later part that is no number ends the list: the ranks read stay.
      std::optional<int32_t> d = ToInt(p);
      if (!d) {
        world_.Report(fmt::format("rank distance '{0}' is not a number; later ranks are left out", p));
        break;
      }
      rankDisList.push_back(*d);
    }
  }
  IsEnd = false;
  heroMoveX = 0;
  world_.Settings();
  // Unpooled, so that the ClearPool at each opened door does not stop the clock.
  countDownSeq_ = NewSequence(false);
  Repeat(countDownSeq_, 1.0, [this] {
    RemainTime = std::max(RemainTime - 1, 0);
    if (RemainTime == 0) EndLogic();
  });
}

void ParkourDungeon::EndLogic() {
  // The countdown and Fault can both get here; the flag lets FinishRun and the game-over notice
  // happen once.
  if (IsEnd) return;
  KillSequence(countDownSeq_);
  IsEnd = true;
  world_.FinishRun();
  world_.Notify("BATTLE_GAMEOVER", 0);
}

// Sets contentFault so that LoadCurrentRoom can tell, after a layout has failed, that it must stop
// building the room.
void ParkourDungeon::Fault(const std::string& line) {
  world_.Report(line);
  contentFault = true;
  ClearPool();
  EndLogic();
}

void ParkourDungeon::DeinitSurvivor() {
  ClearPool();
  KillSequence(countDownSeq_);
  // Clears what the pool does not hold, such as the delayed door opening after a boss's death.
  timers_.Clear();
  live_.clear();
}

// ---------------------------------------------------------------- distance and rank

void ParkourDungeon::OnMoveBy(float heroX) {
  // Only a new farthest x counts; walking back changes neither the distance nor the rank.
  if (heroX > heroMoveX) {
    heroMoveX = heroX;
    CheckRankChange();
  }
}

// The first entry below the distance wins, so the list has to run from the farthest distance to
// the nearest. With 900, 600, 300 and a distance of 650 the rank is 2; exactly 600 gives rank 3,
// as the comparison is strict. A lower number is a better rank, and only a better one is stored
// and announced.
void ParkourDungeon::CheckRankChange() {
  const auto d = static_cast<int32_t>(std::floor(heroMoveX));
  int32_t rank = world_.NewParkourRank();
  for (size_t i = 0; i < rankDisList.size(); ++i) {
    if (rankDisList[i] < d) {
      rank = static_cast<int32_t>(i) + 1;
      break;
    }
  }
  if (rank < world_.NewParkourRank()) {
    world_.SetNewParkourRank(rank);
    world_.Notify("Parkour_RankUp", rank);
  }
}

// ---------------------------------------------------------------- rooms

float ParkourDungeon::GetCurRoomStartX() const {
  // Room 1 starts at 0. Each further layout of a sprint adds one to extraRoomCount, so room 3
  // after two such layouts starts at (3 + 2 - 1) * 50 = 200.
  return static_cast<float>(currentRoomID + extraRoomCount - 1) * kRoomLength;
}

// The distance is measured from the current room's start, and without a hero position nothing
// counts as passed.
bool ParkourDungeon::Passed(float distance) const {
  std::optional<float> x = world_.HeroX();
  return x && *x >= GetCurRoomStartX() + distance;
}

TableTool::ParkourDataInfo* ParkourDungeon::GetRoomInfo(int32_t room) {
  return world_.RoomInfo(room == 0 ? currentRoomID : room);
}

// Appends the layout's cells to curRoomGoodsList and curRoomBornList, which the caller must have
// cleared. Every nullopt return has gone through Fault, so the run is already over by then.
std::optional<TiledLayout> ParkourDungeon::ReadTileMap(int32_t mapId) {
  std::optional<std::string> tiled = world_.LayoutId(mapId);
  if (!tiled) {
    Fault(fmt::format("parkour room {0}: layout {1} is not in Parkour_Random_Map", currentRoomID, mapId));
    return std::nullopt;
  }
  TiledLayout grid;
  std::string why;
  if (!world_.ReadLayout(*tiled, grid, why)) {
    Fault(fmt::format("parkour room {0}: layout {1} cannot be read: {2}", currentRoomID, *tiled, why));
    return std::nullopt;
  }
  if (const std::string fault = LayoutFault(grid); !fault.empty()) {
    Fault(fmt::format("parkour room {0}: layout {1}: {2}", currentRoomID, *tiled, fault));
    return std::nullopt;
  }
  // Kept in layer_ because HandRoomGrid and DealTrap must use the same layer as the cells
  // collected here.
  layer_ = grid.layers.size() > 1 ? world_.RandomInt(0, static_cast<int32_t>(grid.layers.size()) - 1) : 0;
  const TiledLayout::Layer& l = grid.layers[static_cast<size_t>(layer_)];
  for (int32_t x = 0; x < grid.width; ++x) {
    for (int32_t y = 0; y < grid.height; ++y) {
      const uint32_t v = grid.Cell(l, x, y);
      if (v == 0) continue;
      const int32_t m = Code(v);
      // A nonzero value can still have the code 0, for instance 20000; it would become goods id
      // -1.
      if (m == 0) continue;
      // A value of 12011 has the code 2011 and so the goods id 2010. Codes from 9001 up, goods ids
      // from 9000, are spawn cells and go to the other list.
      const ParkourMapGoodData cell{x, y, m - 1, 0};
      (m >= 9001 ? curRoomBornList : curRoomGoodsList).push_back(cell);
    }
  }
  return grid;
}

void ParkourDungeon::LoadCurrentRoom() {
  // The countdown may have ended the run while this load was waiting in NextRoomSoon.
  if (IsEnd) return;
  // Counts every room loaded, sprints included. The seventh load resets the count and forgets the
  // used layouts, so they can be drawn again.
  if (++usedMapCount > 6) {
    usedMapCount = 0;
    usedMapIds.clear();
  }
  TableTool::ParkourDataInfo* info = GetRoomInfo(0);
  if (info == nullptr) {
    Fault(fmt::format("未找到跑酷地图第{0}房间的表格数据", currentRoomID));
    return;
  }
  world_.Log(fmt::format("room {0} ({1}) from x {2}", currentRoomID, info->RoomType == 2 ? "sprint" : "normal",
                         GetCurRoomStartX()));
  world_.RefreshMapGoods();
  isSprintMode = info->RoomType == 2;
  if (isSprintMode) world_.SetHeroSprint(true);
  // IsPreParkourMode is set when a sprint ends and holds for one load, so it is handed over before
  // being reset.
  world_.TakeCurrentPiece(isSprintMode, IsPreParkourMode);
  IsPreParkourMode = false;
  curRoomGoodsList.clear();
  curRoomBornList.clear();
  // Drops the last room's grid, so that a room which reads no layout does not get that room's
  // traps.
  grid_.reset();

  const std::vector<std::string> ids = Split(info->RoomXml, ',');
  if (info->RoomType == 2) {
    sprintMonsterList.clear();
    curSprintMapId = 1;
    // Split gives one part even for empty text, so an empty RoomXml needs its own test to count as
    // no layouts.
    curSprintMapCount = info->RoomXml.empty() ? 0 : static_cast<int32_t>(ids.size());
    if (curSprintMapCount == 0) {
      Fault(fmt::format("parkour room {0} is a sprint of no layouts", currentRoomID));
      return;
    }
    const float start = GetCurRoomStartX();
    for (size_t i = 0; i < ids.size(); ++i) {
      curRoomGoodsList.clear();
      // Each layout's standing monsters stand at its own spawn cells.
      curRoomBornList.clear();
      std::optional<int32_t> id = ToInt(ids[i]);
      grid_ = id ? ReadTileMap(*id) : std::nullopt;
      if (!id && !contentFault) Fault(fmt::format("parkour room {0}: layout '{1}' is no id", currentRoomID, ids[i]));
      if (contentFault) return;
      // Layouts lie 52 apart from the room's start: in a sprint starting at 100, the third one (i
      // = 2) gets the offset 204.
      CreateStandMonsters(static_cast<float>(i) * kSprintSpacing + start);
    }
    CreateStandMonstersBySeq();
    StartSprintEvent();
    return;
  }
  if (info->RoomType == 1) {
    std::vector<std::string> left;
    for (const std::string& id : ids)
      if (usedMapIds.count(id) == 0) left.push_back(id);
    // When every layout of this room has been used, the draw falls back to the full list instead
    // of an empty one.
    if (left.empty()) left = ids;
    const std::string drawn = left[static_cast<size_t>(world_.RandomInt(0, static_cast<int32_t>(left.size()) - 1))];
    std::optional<int32_t> id = ToInt(drawn);
    if (!id) {
      Fault(fmt::format("parkour room {0}: layout '{1}' is no id", currentRoomID, drawn));
      return;
    }
    usedMapIds.insert(std::to_string(*id));
    grid_ = ReadTileMap(*id);
    if (!grid_) return;
    world_.HandRoomGrid(*grid_, layer_);
    world_.RenamePiece(*world_.LayoutId(*id));
  }
  // The order matters from here: the events look up their cells in curRoomBornList, the boss check
  // reads the events, and the goods step reads mIsBossRoom to decide on the door switch.
  InitSpawnEvents(*info);
  mIsBossRoom = CheckIsBossRoom();
  if (mIsBossRoom) world_.WatchKills(true);
  CreateCurrentAllMapGoods();
  if (grid_) DealTrap(*grid_, layer_);
  world_.WallRoom(currentRoomID + extraRoomCount);
  world_.GoodsToObstacles();
  StartCheckSpawnEvents();
  CreateWaveMonsters();
}

// ---------------------------------------------------------------- goods and traps

void ParkourDungeon::CreateCurrentAllMapGoods() {
  for (const ParkourMapGoodData& g : curRoomGoodsList) {
    if (MakesGoods(g.goodsId)) world_.CreateGood(g.goodsId, g.x, g.y);
  }
  // A boss room gets no switch, as its door opens from OnMonsterDeadAction.
  if (!mIsBossRoom) world_.CreateGood(2999, kSwitchX, kSwitchY);
}

// From each trap start, walks in the rule's direction to the first matching end code, then places
// a rail piece at both ends and the trap between them. A 2008 at (3, 4) with a 2009 at (6, 4)
// gives good 2013 at (3, 4), good 2014 at (6, 4) and trap 2007.
void ParkourDungeon::DealTrap(const TiledLayout& grid, int32_t layer) {
  const TiledLayout::Layer& l = grid.layers[static_cast<size_t>(layer)];
  struct Rule {
    int32_t code, dx, dy, end, railHere, railFar;
  };
  // Opposite directions swap the rail goods, so 2011 and 2013 are at the end with the lower
  // coordinate whichever end holds the start.
  static constexpr Rule kRules[] = {{2002, 0, -1, 2003, 2012, 2011},
                                    {2004, 0, 1, 2005, 2011, 2012},
                                    {2006, -1, 0, 2007, 2014, 2013},
                                    {2008, 1, 0, 2009, 2013, 2014}};
  for (int32_t x = 0; x < grid.width; ++x) {
    for (int32_t y = 0; y < grid.height; ++y) {
      const int32_t code = Code(grid.Cell(l, x, y));
      const Rule* rule = nullptr;
      for (const Rule& r : kRules)
        if (r.code == code) rule = &r;
      if (rule == nullptr) continue;
      // The axis the trap does not move on keeps the start's coordinate; the other stays -1 unless
      // an end is found.
      int32_t fx = rule->dx == 0 ? x : -1, fy = rule->dy == 0 ? y : -1;
      for (int32_t cx = x + rule->dx, cy = y + rule->dy; cx >= 0 && cy >= 0 && cx < grid.width && cy < grid.height;
           cx += rule->dx, cy += rule->dy) {
        const uint32_t v = grid.Cell(l, cx, cy);
        if (v > 0 && Code(v) == rule->end) {
          fx = cx;
          fy = cy;
          break;
        }
      }
      world_.CreateGood(rule->railHere, x, y);
      world_.CreateGood(rule->railFar, fx, fy);
      world_.CreateTrap(code - 1, x, y, fx, fy);
    }
  }
}

// ---------------------------------------------------------------- spawn events and bosses

void ParkourDungeon::InitSpawnEvents(const TableTool::ParkourDataInfo& info) {
  mSpawnData.clear();
  if (info.SpawnEvents.empty()) return;
  const std::string& drawn =
      info.SpawnEvents[static_cast<size_t>(world_.RandomInt(0, static_cast<int32_t>(info.SpawnEvents.size()) - 1))];
  std::optional<int32_t> id = ToInt(drawn);
  std::optional<std::vector<TableTool::ParkourSpawnEvent>> events = id ? world_.SpawnEvents(*id) : std::nullopt;
  if (!events) {
    // Unlike a missing layout, a missing event set does not end the run; the room goes on without
    // events.
    world_.Report(fmt::format("parkour room {0}: spawn-event set '{1}' does not exist", currentRoomID, drawn));
    return;
  }
  for (const TableTool::ParkourSpawnEvent& e : *events) {
    ParkourSpawnData d;
    d.triggerX = e.trigger;
    d.id = e.code;
    d.totalWave = e.waves;
    d.waveInterval = e.interval;
    d.waveMonsterCount = e.count;
    d.monsterIds = e.ids;
    // Cells belong to an event by code: its id must equal the cell's goods id. An event with no
    // such cell spawns nothing.
    for (const ParkourMapGoodData& cell : curRoomBornList)
      if (cell.goodsId == d.id) d.bornData.push_back(cell);
    mSpawnData.push_back(std::move(d));
  }
}

// One id above 5000 in any event is enough, spawned or not. SpawnWave and OnMonsterDeadAction use
// the same limit, so the three must change together.
bool ParkourDungeon::CheckIsBossRoom() const {
  for (const ParkourSpawnData& e : mSpawnData)
    for (int32_t id : e.monsterIds)
      if (id > 5000) return true;
  return false;
}

void ParkourDungeon::StartCheckSpawnEvents() {
  StartRepeatingTimer(0.4, [this] {
    for (ParkourSpawnData& e : mSpawnData)
      if (!e.isActive && Passed(e.triggerX) && !e.monsterIds.empty()) ActiveSpwanEvent(e);
  });
}

void ParkourDungeon::ActiveSpwanEvent(ParkourSpawnData& event) {
  if (event.isActive) return;
  event.isActive = true;
  // The timer keeps an index, not a reference, because InitSpawnEvents refills mSpawnData. The
  // subtraction needs event to be an element of that vector.
  const size_t index = static_cast<size_t>(&event - mSpawnData.data());
  StartRepeatingTimerWithCount(event.waveInterval, event.totalWave, [this, index] { SpawnWave(index); });
}

// Cells are taken in turn from the first one in each wave, while ids are drawn at random: five
// monsters on two cells use cells 0, 1, 0, 1, 0.
void ParkourDungeon::SpawnWave(size_t index) {
  if (index >= mSpawnData.size()) return;
  const ParkourSpawnData& e = mSpawnData[index];
  size_t a = 0;
  for (int32_t i = 0; i < e.waveMonsterCount; ++i) {
    if (e.bornData.empty() || e.monsterIds.empty()) continue;
    const ParkourMapGoodData cell = e.bornData[a];
    a = (a + 1) % e.bornData.size();
    const int32_t id =
        e.monsterIds[static_cast<size_t>(world_.RandomInt(0, static_cast<int32_t>(e.monsterIds.size()) - 1))];
    const auto [along, across] = world_.CellPoint(cell.x, cell.y);
    const float x = along + GetCurRoomStartX();
    if (id > 5000)
      world_.CreateBoss(id, x, across, cell.y, cell.x);
    else
      world_.CreateMonster(id, x, across, true, true);
  }
}

void ParkourDungeon::OnMonsterDeadAction(int32_t characterId) {
  if (isSprintMode || characterId <= 5000 || !mIsBossRoom) return;
  // Unpooled, so a ClearPool during the one-second delay does not cancel the door opening.
  const int32_t tag = NewSequence(false);
  timers_.After(
      1.0,
      [this, tag] {
        live_.erase(tag);
        OpenCurrentRoomDoor();
        world_.WatchKills(false);
      },
      tag);
}

// ---------------------------------------------------------------- monster batches

void ParkourDungeon::CreateWaveMonsters() {
  TableTool::ParkourDataInfo* info = GetRoomInfo(0);
  if (info == nullptr || info->Monsters.empty()) return;
  const int32_t room = currentRoomID;
  Later(0.01, [this, room] { CreateBatchMonsters(room); });
}

// Queues itself again every two seconds until ClearPool drops it. Until the hero has passed
// MonsterDis it only waits and tries again.
void ParkourDungeon::CreateBatchMonsters(int32_t room) {
  TableTool::ParkourDataInfo* info = GetRoomInfo(room);
  if (info == nullptr) return;
  if (!isWaveDisOk) {
    isWaveDisOk = Passed(static_cast<float>(info->MonsterDis));
    if (!isWaveDisOk) {
      Later(2.0, [this, room] { CreateBatchMonsters(room); });
      return;
    }
  }
  world_.ExceptGoodsPositions();
  const int32_t live = world_.LiveCount();
  const int32_t topUp = info->SpawnCountIn5s - live;
  // MaxSpawnCountPerSecond works as the smallest batch, raised when the field is short of
  // SpawnCountIn5s. With 3, 12 and 5 alive the batch is 7, split by perMaxCount 5 into groups of 5
  // and 2, due after 1 and 2 seconds.
  const int32_t num = std::max(info->MaxSpawnCountPerSecond, topUp > 0 ? topUp : 0);
  const int32_t groups = (num + perMaxCount - 1) / perMaxCount;
  const int32_t cap = info->MonsterCount;
  for (int32_t i = 0; i < groups; ++i) {
    const int32_t size = i + 1 < groups ? perMaxCount : (num % perMaxCount == 0 ? perMaxCount : num % perMaxCount);
    Later(2.0 / groups * (i + 1), [this, size, cap] {
      for (int32_t k = 0; k < size; ++k) {
        const float start = GetCurRoomStartX();
        const float radius = world_.RandomFloat(6, 8);
        std::optional<std::pair<float, float>> at = world_.SpawnPoint(radius, start);
        // Without a spawn point this monster is skipped. The cap is tested for each monster as it
        // is made, since the number alive changes between groups.
        if (at) CreateOneMonster(cap, at->first, at->second);
      }
    });
  }
  Later(2.0, [this, room] { CreateBatchMonsters(room); });
}

void ParkourDungeon::CreateOneMonster(int32_t cap, float x, float z) {
  if (world_.MonsterCount() >= cap) return;
  const int32_t id = GetCorrectMonster();
  if (id == -1) return;
  world_.CreateMonster(id, x, z, true, true);
}

// Returns -1 when the room has no usable group; CreateOneMonster stops on it, and the id range in
// CreateStandMonstersBySeq filters it out.
int32_t ParkourDungeon::GetCorrectMonster() {
  const TableTool::MonsterGroup g = world_.Monsters(currentRoomID);
  if (!g.ids || !g.weights || g.ids->empty()) return -1;
  return world_.WeightedPick(*g.ids, *g.weights);
}

// ---------------------------------------------------------------- door and room change

void ParkourDungeon::OpenCurrentRoomDoor() {
  world_.OpenDoor();
  // Stops the room's spawning, and has to come before StartEnterNewRoomEvents, whose timer is
  // pooled and would be dropped too.
  ClearPool();
  if (TableTool::ParkourDataInfo* next = GetRoomInfo(currentRoomID + 1); next != nullptr && next->RoomType == 2)
    world_.ShowSprintDecoration();
  StartEnterNewRoomEvents();
}

void ParkourDungeon::StartEnterNewRoomEvents() {
  KillSequence(roomSeq_);
  roomSeq_ = StartRepeatingTimer(0.4, [this] {
    // Monsters go once the hero is just beyond the 50-unit room; the next room loads a little
    // later, at 54.
    if (Passed(50.6f)) world_.KillAllMonsters();
    if (Passed(54) && Alive(roomSeq_)) {
      world_.CloseLastDoor();
      world_.ClearRoomNodes();
      NextRoomSoon();
      // Kills this check alone. ClearPool here would also cancel the room load just queued.
      KillSequence(roomSeq_);
    }
  });
}

void ParkourDungeon::NextRoomSoon() {
  Later(0.01, [this] {
    // Raised inside the delayed step, so whatever still runs before it measures from the old room.
    ++currentRoomID;
    LoadCurrentRoom();
  });
}

// ---------------------------------------------------------------- sprint rooms

void ParkourDungeon::CreateStandMonsters(float offsetX) {
  // In this list goodsId holds a drawn monster id, not the cell's own id.
  for (const ParkourMapGoodData& cell : curRoomBornList)
    sprintMonsterList.push_back({cell.x, cell.y, GetCorrectMonster(), offsetX});
}

void ParkourDungeon::CreateStandMonstersBySeq() {
  sprintIndex = 0;
  const auto n = static_cast<int32_t>(sprintMonsterList.size());
  // Spreads the work over firings of at most 20 entries, with sprintIndex carrying the place
  // between them: 45 entries take three firings of 20, 20 and 5. An empty list starts no timer.
  StartRepeatingTimerWithCount(0.03, (n + 19) / 20, [this] {
    for (int32_t k = 0; k < 20 && sprintIndex < sprintMonsterList.size(); ++k, ++sprintIndex) {
      const ParkourMapGoodData& m = sprintMonsterList[sprintIndex];
      if (m.goodsId < 3000 || m.goodsId > 4999) continue;
      const auto [along, across] = world_.CellPoint(m.x, m.y);
      world_.CreateMonster(m.goodsId, along + m.offsetX, across, false, false);
    }
  });
}

void ParkourDungeon::StartSprintEvent() {
  curSprintProgress = 0;
  world_.Notify("Parkour_ShowRushProgress", 0);
  // A hero speed of 6 gives 30, the value SprintCheck sets again at the end.
  world_.SetCameraSpeed(world_.HeroSpeed() / 6 * 30);
  runSeq_ = StartRepeatingTimer(0.2, [this] { SprintCheck(); });
}

// Each time the hero passes 54 the sprint moves to its next layout, or ends after the last: with
// three layouts, two crossings extend it and the third finishes it.
void ParkourDungeon::SprintCheck() {
  if (Passed(54) && Alive(runSeq_)) {
    if (++curSprintMapId > curSprintMapCount) {
      world_.Notify("Parkour_HideRushProgress", 0);
      world_.HandleUnpicked();
      // Also makes the progress part below return, so no progress is sent after the bar is hidden.
      isSprintMode = false;
      world_.HeroMoveEnd();
      world_.SetHeroSprint(false);
      world_.KillAllMonsters();
      world_.SetCameraSpeed(30);
      IsPreParkourMode = true;
      world_.CloseLastDoor();
      world_.CloseNextPieceDoor();
      NextRoomSoon();
      KillSequence(runSeq_);
    } else {
      // Moves GetCurRoomStartX on by 50, so the next test of 54 applies to the next layout.
      ++extraRoomCount;
      world_.HideGoldInParkourMode();
      world_.NextSprintPiece();
    }
  }
  if (!isSprintMode || curSprintMapCount <= 0) return;
  std::optional<float> x = world_.HeroX();
  if (!x) return;
  // Adds back the layouts already run, as the start has moved with them. In the second of three
  // layouts, 25 units in, run is 75 of 150 and progress is 5.
  const float run = *x - GetCurRoomStartX() + static_cast<float>(curSprintMapId - 1) * kRoomLength;
  const int32_t progress =
      std::min(10, static_cast<int32_t>(std::floor(run / (static_cast<float>(curSprintMapCount) * kRoomLength) * 10)));
  if (progress != curSprintProgress) {
    curSprintProgress = progress;
    world_.Notify("Parkour_ShowRushProgress", progress);
  }
}

// ---------------------------------------------------------------- attributes

std::vector<std::vector<std::string>> ParkourDungeon::GrowAttributes(const std::vector<std::string>& base,
                                                                     const std::vector<std::string>& up,
                                                                     int32_t rooms) {
  // Entry n - 1 holds the attributes of room n, each grown from the base value and not from the
  // room before.
  std::vector<std::vector<std::string>> out;
  for (int32_t n = 1; n <= rooms; ++n) {
    std::vector<std::string> list;
    for (size_t j = 0; j < base.size(); ++j) {
      const std::vector<std::string> parts = Split(base[j], ' ');
      const std::string name = parts.size() > 0 ? parts[0] : std::string();
      const std::string sign = parts.size() > 1 ? parts[1] : std::string();
      const int32_t value = parts.size() > 2 ? ToInt(parts[2]).value_or(0) : 0;
      const std::vector<std::string> grow = j < up.size() ? Split(up[j], ',') : std::vector<std::string>();
      const int32_t step = grow.size() > 0 ? ToInt(grow[0]).value_or(0) : 0;
      const int32_t inc = grow.size() > 1 ? ToInt(grow[1]).value_or(0) : 0;
      // The division drops the remainder, so growth comes in steps: a value of 10 with "5,3" is 10
      // + 2 * 3 = 16 in room 12. A step of 0 means no growth and keeps the division from failing.
      const int32_t grown = value + (step == 0 ? 0 : n / step) * inc;
      list.push_back(name + " " + sign + " " + std::to_string(grown));
    }
    out.push_back(std::move(list));
  }
  return out;
}

void ParkourDungeon::InitAttr() {
  if (IsInitAttr) return;
  // Set before the row is looked up, so a missing row leaves both lists empty and is not looked up
  // again.
  IsInitAttr = true;
  monsterAttrList.clear();
  mapAttrList.clear();
  const TableTool::Stage_Level_stageparkour* row = world_.Settings();
  if (row == nullptr) return;
  monsterAttrList = GrowAttributes(row->Attributes, row->AttributesUp, MaxRoomCount);
  mapAttrList = GrowAttributes(row->MapAttributes, row->MapAttributesUp, MaxRoomCount);
}

std::vector<std::string> ParkourDungeon::GetCurrentRoomAttributes() {
  InitAttr();
  if (monsterAttrList.empty()) return {};
  // Rooms beyond MaxRoomCount keep the last room's attributes; room 1 reads index 0.
  const size_t n = static_cast<size_t>(std::clamp(currentRoomID, 1, MaxRoomCount));
  return monsterAttrList[std::min(n, monsterAttrList.size()) - 1];
}

std::vector<std::string> ParkourDungeon::GetCurrentRoomMapAttributes() {
  InitAttr();
  if (mapAttrList.empty()) return {};
  const size_t n = static_cast<size_t>(std::clamp(currentRoomID, 1, MaxRoomCount));
  return mapAttrList[std::min(n, mapAttrList.size()) - 1];
}

}  // namespace TableTool
