// Test support for the parkour run: a room table written as rows, layouts
// written as Tiled text (read by the real layout reader), and a world that
// plays them and writes down what the run asked and when, with a hero whose
// x the test moves.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "side_modes/ParkourDungeon.h"

namespace parkourt {

// Feeds a ParkourDungeon from in-memory tables and records what it does in return. Tests put rows
// from Room into World::rooms and text from Layout into World::layouts. The ParkourWorld overrides
// answer the run from these, and many of its calls back become entries in World::events. Run ties
// the two together: Start comes first, then Step moves time and MoveTo moves the hero, each
// without the other.
inline TableTool::ParkourDataInfo Room(int32_t type, std::string layouts, std::vector<std::string> spawnSets = {},
                                       std::string monsters = "", int32_t perSecond = 0, int32_t monsterDis = 0) {
  TableTool::ParkourDataInfo r;
  r.RoomType = type;
  r.RoomXml = std::move(layouts);
  r.SpawnEvents = std::move(spawnSets);
  // With no monsters text both lists stay empty, and World::Monsters then answers an empty group
  // for the room.
  if (!monsters.empty()) {
    r.Monsters = {monsters};
    r.Weights = {"100"};
  }
  r.MaxSpawnCountPerSecond = perSecond;
  r.MonsterDis = monsterDis;
  r.MonsterCount = 1000;
  return r;
}

// A Tiled layout of `w` x `h` with the given cells set (value = goods id + 1).
inline std::string Layout(int32_t w, int32_t h, const std::map<std::pair<int32_t, int32_t>, int32_t>& cells) {
  std::string data;
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      // Keys are (column, row). A cell outside w x h is never looked up, so it is dropped
      // silently.
      auto it = cells.find({x, y});
      data += std::to_string(it != cells.end() ? it->second : 0);
      // Every cell but the very last gets a comma, also at a row's end: 2 x 2 empty cells give
      // "0,0," and then "0,0".
      if (x + 1 < w || y + 1 < h) data += ",";
    }
    data += "\n";
  }
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.4\" orientation=\"orthogonal\" "
         "renderorder=\"right-down\" width=\"" +
         std::to_string(w) + "\" height=\"" + std::to_string(h) +
         "\" tilewidth=\"32\" tileheight=\"32\" infinite=\"0\">\n <layer id=\"1\" name=\"l\" width=\"" +
         std::to_string(w) + "\" height=\"" + std::to_string(h) + "\">\n  <data encoding=\"csv\">\n" + data +
         "</data>\n </layer>\n</map>\n";
}

struct Event {
  double at = 0;
  std::string what;
  int32_t value = 0;
  // A position for monsters and bosses, but a packed cell for "good" and "trap".
  float x = 0;
};

class World : public ParkourWorld {
 public:
  std::vector<TableTool::ParkourDataInfo> rooms;  // room r is rooms[r - 1], wrapped
  std::map<int32_t, std::string> layouts;         // layout id -> Tiled text
  std::map<int32_t, std::vector<TableTool::ParkourSpawnEvent>> waves;
  TableTool::Stage_Level_stageparkour settings;
  std::string rankData;
  int32_t rank = 100;
  float heroX = 0;
  // Set by the test alone: creating or killing monsters does not change it.
  int32_t live = 0;
  double now = 0;
  std::vector<Event> events;
  std::vector<std::string> reports;
  // The fixed seed makes a test draw the same sequence each time it runs.
  std::mt19937 rng{7};

  int32_t Count(const std::string& what) const {
    int32_t n = 0;
    for (const Event& e : events) n += e.what == what ? 1 : 0;
    return n;
  }
  // Returns copies, so the result stays valid while later steps add events.
  std::vector<Event> Of(const std::string& what) const {
    std::vector<Event> out;
    for (const Event& e : events)
      if (e.what == what) out.push_back(e);
    return out;
  }
  // Times are the run's own clock (a step's due time) once the run is given.
  const TableTool::ParkourDungeon* clock = nullptr;
  void Note(const std::string& what, int32_t value = 0, float x = 0) {
    events.push_back({clock != nullptr ? clock->Now() : now, what, value, x});
  }

  // Wraps past the table's end: with 3 rows, room 3 gives row 3 and room 4 gives row 1 again. The
  // pointer leads into `rooms`, so a change through it shows in each room sharing the row, and
  // growing the vector can invalidate it.
  TableTool::ParkourDataInfo* RoomInfo(int32_t room) override {
    const auto n = static_cast<int32_t>(rooms.size());
    if (room < 1 || n == 0) return nullptr;
    int32_t r = room % n;
    if (r == 0) r = n;
    return &rooms[static_cast<size_t>(r - 1)];
  }
  // The row only decides whether there are monsters; its ids and weights are not read, and the
  // group is 3001 at weight 100.
  TableTool::MonsterGroup Monsters(int32_t room) override {
    TableTool::ParkourDataInfo* r = RoomInfo(room);
    if (r == nullptr || r->Monsters.empty()) return {};
    return {TableTool::IntList{3001}, TableTool::IntList{100}};
  }
  const TableTool::Stage_Level_stageparkour* Settings() override { return &settings; }
  std::optional<std::string> LayoutId(int32_t mapId) override {
    if (layouts.count(mapId) == 0) return std::nullopt;
    return "layout" + std::to_string(mapId);
  }
  bool ReadLayout(const std::string& tiledId, TiledLayout& out, std::string& why) override {
    // Skips the six letters of "layout" that LayoutId puts in front, so "layout12" reads layout
    // 12. An id missing from `layouts` makes at() throw.
    const int32_t id = std::stoi(tiledId.substr(6));
    return TiledLayout::Read(layouts.at(id), tiledId, out, why);
  }
  std::optional<std::vector<TableTool::ParkourSpawnEvent>> SpawnEvents(int32_t id) override {
    if (waves.count(id) == 0) return std::nullopt;
    return waves.at(id);
  }
  std::string RankData() override { return rankData; }
  int32_t NewParkourRank() override { return rank; }
  void SetNewParkourRank(int32_t r) override { rank = r; }
  // Both ends can be drawn; lo must not exceed hi.
  int32_t RandomInt(int32_t lo, int32_t hi) override { return std::uniform_int_distribution<int32_t>(lo, hi)(rng); }
  float RandomFloat(float lo, float hi) override { return std::uniform_real_distribution<float>(lo, hi)(rng); }
  // Ignores the weights so that picks are predictable; ids must not be empty.
  int32_t WeightedPick(const std::vector<int32_t>& ids, const std::vector<int32_t>&) override { return ids.front(); }
  void Notify(const std::string& name, int32_t body) override { Note("notify:" + name, body); }
  void Report(const std::string& line) override { reports.push_back(line); }
  void Log(const std::string&) override {}
  void FinishRun() override { Note("finish"); }
  std::optional<float> HeroX() override { return heroX; }
  std::optional<float> HeroZ() override { return 0.0f; }
  void SetHeroSprint(bool on) override { Note("sprint", on ? 1 : 0); }
  void HeroMoveEnd() override {}
  float HeroSpeed() override { return 6; }
  // The cast drops the fraction: 6.5 is noted as 6.
  void SetCameraSpeed(float s) override { Note("camera", static_cast<int32_t>(s)); }
  void TakeCurrentPiece(bool, bool keep) override { Note("piece", keep ? 1 : 0); }
  void RefreshMapGoods() override {}
  void HandRoomGrid(const TiledLayout&, int32_t) override { Note("grid"); }
  void RenamePiece(const std::string&) override {}
  bool CreateGood(int32_t id, int32_t x, int32_t y) override {
    // Cell (3, 45) is noted as 345, which is unambiguous only while y stays below 100.
    Note("good", id, static_cast<float>(x * 100 + y));
    return true;
  }
  void CreateTrap(int32_t id, int32_t, int32_t, int32_t farX, int32_t farY) override {
    // Packs the far cell the same way; the near cell is not recorded.
    Note("trap", id, static_cast<float>(farX * 100 + farY));
  }
  void WallRoom(int32_t index) override { Note("wall", index); }
  void GoodsToObstacles() override {}
  void OpenDoor() override { Note("open"); }
  void CloseLastDoor() override { Note("close"); }
  void CloseNextPieceDoor() override {}
  void ShowSprintDecoration() override { Note("sprintDecoration"); }
  void ClearRoomNodes() override {}
  void NextSprintPiece() override {}
  void HideGoldInParkourMode() override {}
  void HandleUnpicked() override { Note("unpicked"); }
  int32_t LiveCount() override { return live; }
  int32_t MonsterCount() override { return live; }
  void ExceptGoodsPositions() override {}
  std::optional<std::pair<float, float>> SpawnPoint(float, float start) override {
    return std::make_pair(start + 10, 0.0f);
  }
  void CreateMonster(int32_t id, float x, float, bool mayMove, bool) override {
    // Monsters that may not move are noted as "stand", so Count("monster") leaves them out.
    Note(mayMove ? "monster" : "stand", id, x);
  }
  void CreateBoss(int32_t id, float x, float, int32_t, int32_t) override { Note("boss", id, x); }
  void KillAllMonsters() override { Note("killAll"); }
  // Row y stands y units along the run, column x across it.
  std::pair<float, float> CellPoint(int32_t x, int32_t y) override {
    return {static_cast<float>(y), static_cast<float>(x)};
  }
  void WatchKills(bool on) override { Note("watchKills", on ? 1 : 0); }
};

// The run on the world, stepped at a fixed 1/100 s.
struct Run {
  // Must stay declared before `run`, which is constructed with a reference to it.
  World world;
  TableTool::ParkourDungeon run{world};
  // The clock points into this object, so a copied Run would still read the original's time.
  Run() { world.clock = &run; }
  void Start() {
    run.StartLogic();
    run.LoadCurrentRoom();
  }
  void Step(double seconds) {
    // Rounds because 0.29 * 100 comes out just under 29 in floating point, and truncation would
    // lose a step.
    const int steps = static_cast<int>(std::lround(seconds * 100));
    for (int i = 0; i < steps; ++i) {
      world.now += 0.01;
      run.Advance(0.01);
    }
  }
  void MoveTo(float x) {
    // Set first, so that a HeroX query made during OnMoveBy already sees the new place. The
    // argument is the absolute x, not a distance.
    world.heroX = x;
    run.OnMoveBy(x);
  }
};

// A plain 10 x 60 layout with nothing in it.
inline std::string Plain() { return Layout(10, 60, {}); }

}  // namespace parkourt
