// Map tests start from an empty engine with a seeded random, a fresh run
// record (a main-chapter run of chapter 1), small in-memory goods, water,
// room and chapter tables, and a content root of their own holding the goods
// tilesets, goods and character templates and whatever layouts a test
// writes. A test that needs the run's map builder (the one the path finder,
// the grid look-ups and the goods ask for) builds into the run holder's.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>

#include <fmt/format.h>

#include "battle/BattleFixture.h"
#include "battle/ReleaseManager.h"
#include "battle/RoomControl.h"
#include "framework/bundles/AssetBundleManager.h"
#include "framework/driver/Updater.h"
#include "framework/files/FileUtils.h"
#include "framework/links/GameLogic.h"
#include "maps/MapCreator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/res/Resources.h"
#include "stage_tables/StageTables.h"
#include "table_compiler/TableCompiler.h"
#include "tables/QueryTables.h"
#include "tables/TableSchema.h"
#include "tables/TableSource.h"

class LogLines {
 public:
  LogLines() {
    id_ = engine::Log::AddListener([this](const std::string& text, const std::string&, engine::LogKind kind) {
      if (kind == engine::LogKind::Error) errors.push_back(text);
    });
  }
  ~LogLines() { engine::Log::RemoveListener(id_); }
  bool Contains(const std::string& part) const {
    for (const auto& l : errors)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> errors;

 private:
  int id_ = 0;
};

class MapsTest : public ::testing::Test {
 protected:
  // Tile indices of the fixture tilesets.
  static constexpr int kBoss = 0, kSoldier = 1, kTower = 2, kSoldier3016 = 3, kWall = 9, kBigWall = 10, kWater = 11,
                       kGoods2010 = 12, kTrapUp = 13, kTrapUpEnd = 14, kGate2016 = 15, kGate2017 = 16, kGate2018 = 17,
                       kBlocked = 50;
  // The template of the spawn warning, the map effect 3100023.
  static constexpr const char* kSpawnMark = "Game/Effect/SpawnMark";

  void SetUp() override {
    engine::Log::SetConsole(false);
    Zek::Util::Updater::UpdaterDeinit();
    engine::Engine::Instance().Reset();
    engine::Time::SetTimeScale(1);
    Zek::link::GameLogic::ResetPause();
    Zek::link::GameLogic::SetRandomSeed(7);
    root_ = std::filesystem::temp_directory_path() / ("roomfall_maps_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    WriteContent();
    engine::Resources::Clear();
    engine::Resources::SetContentRoot(root_);
    // Downloaded copies are looked up below the data folder: keep it ours.
    FileUtils::SetDataFolder(root_ / "data");
    defaultLoad_ = TableTool::TableSource::Get().Load;
    ServeTables();
    log = std::make_unique<LogLines>();
  }

  void TearDown() override {
    log.reset();
    map.reset();
    engine::Engine::Instance().Reset();
    engine::Resources::Clear();
    TableTool::QueryTables::Use(nullptr);
    TableTool::StageTables::Reset();
    tables_.reset();
    retired_.clear();
    std::filesystem::remove_all(root_);
    engine::Log::SetConsole(true);
  }

  void Write(const std::string& path, const std::string& text) {
    const auto file = root_ / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  // A layout of the default mode and chapter: "Game/Map/Tiled/eLevel/Main1/<id>.tmx".
  void WriteLayout(const std::string& id, const std::string& text) {
    Write("Game/Map/Tiled/eLevel/Main1/" + id + ".tmx", text);
  }

  // A map text with one CSV layer per entry of `layers`, each a list of rows.
  static std::string Tmx(int w, int h, const std::vector<std::vector<std::string>>& layers) {
    std::string s =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.4\" orientation=\"orthogonal\" width=\"" +
        std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" infinite=\"0\">\n";
    int n = 1;
    for (const auto& rows : layers) {
      s += " <layer id=\"" + std::to_string(n) + "\" name=\"layer" + std::to_string(n) + "\" width=\"" +
           std::to_string(w) + "\" height=\"" + std::to_string(h) + "\">\n  <data encoding=\"csv\">\n";
      for (std::size_t i = 0; i < rows.size(); ++i) s += rows[i] + (i + 1 < rows.size() ? ",\n" : "\n");
      s += "</data>\n </layer>\n";
      ++n;
    }
    return s + "</map>\n";
  }

  // An empty room of w x h with some cells set: {x, y, tile index}.
  static std::string Room(int w, int h, const std::vector<std::array<int, 3>>& cells) {
    std::vector<std::vector<int>> grid(static_cast<std::size_t>(h), std::vector<int>(static_cast<std::size_t>(w), 0));
    for (const auto& c : cells) grid[static_cast<std::size_t>(c[1])][static_cast<std::size_t>(c[0])] = c[2] + 1;
    std::vector<std::string> rows;
    for (const auto& r : grid) {
      std::string line;
      for (std::size_t i = 0; i < r.size(); ++i) line += (i ? "," : "") + std::to_string(r[i]);
      rows.push_back(line);
    }
    return Tmx(w, h, {rows});
  }

  // The goods, water, room, character, chapter and activity rows below as
  // the tables the builder reads, in a registry of the test's own.
  void ServeTables() {
    std::vector<std::string> goodsRows, waterRows, roomRows, charRows, chapterRows, activityRows, effectRows;
    for (const auto& [id, g] : goods)
      goodsRows.push_back(fmt::format("{},{},{},{},{}", id, g.GoodsType, g.Ground, g.SizeX, g.SizeY));
    for (const auto& w : water) {
      std::string ids;
      for (int id : w.WaterID) ids += (ids.empty() ? "" : ";") + std::to_string(id);
      waterRows.push_back(w.CheckID + "," + ids);
    }
    for (const auto& [id, v] : offsets) roomRows.push_back(fmt::format("{},\"{};{}\"", id, v.x, v.y));
    for (const auto& [chapter, c] : chapters)
      chapterRows.push_back(
          fmt::format("{},{},{},\"{}\",{}", 100 + chapter, c.TiledID, c.GameType, c.GoldTurn, c.HeroMode));
    for (const auto& [id, path] : effects) effectRows.push_back(fmt::format("{},{},1", id, path));
    for (const auto& [id, a] : activities) activityRows.push_back(fmt::format("{},{},\"{}\"", id, a.Difficult, a.Args));
    std::vector<std::string> soldierRows;
    for (const auto& [id, c] : chars) {
      charRows.push_back(fmt::format("{},{},Monster_Plain,{},{}", id, c.TypeID, c.EliteState, c.DDA));
      soldierRows.push_back(fmt::format("{},monster", id));
    }
    std::map<std::string, std::string> sources = {
        {"Goods_goods", battletest::FullCsv("Goods_goods", "GoodID,GoodsType,Ground,SizeX,SizeY", goodsRows)},
        {"Goods_water", battletest::FullCsv("Goods_water", "CheckID,WaterID", waterRows)},
        {"Room_room", battletest::FullCsv("Room_room", "RoomID,GoodsOffset", roomRows)},
        {"Character_Char", battletest::FullCsv("Character_Char", "CharID,TypeID,ModelID,EliteState,DDA", charRows)},
        // What the entities read as they start.
        {"Soldier_soldier", battletest::FullCsv("Soldier_soldier", "CharID,Notes", soldierRows)},
        {"Stage_Level_stagechapter",
         battletest::FullCsv("Stage_Level_stagechapter", "ID,TiledID,GameType,GoldTurn,HeroMode", chapterRows)},
        {"Stage_Level_activity", battletest::FullCsv("Stage_Level_activity", "ID,Difficult,Args", activityRows)},
        {"Fx_fx", battletest::FullCsv("Fx_fx", "FxID,Path,NormalScale", effectRows)},
        {"Config_config", battletest::FullCsv("Config_config", "ID,Notes,Value", {})},
        {"Equip_type", battletest::FullCsv("Equip_type", "ID", {})},
        {"Operation_move", battletest::FullCsv("Operation_move", "MoveStateID", {})},
    };
    for (const auto& [name, csv] : moreTables) sources[name] = csv;
    auto files = std::make_shared<std::map<std::string, TableTool::TableSource::Bytes>>();
    for (const auto& [name, csv] : sources) {
      const TableTool::TableSpec* tableSpec = TableTool::TableSchema::FindByFile(name);
      ASSERT_NE(tableSpec, nullptr) << name;
      std::vector<uint8_t> bytes;
      roomfall::tables::CompileError error;
      ASSERT_TRUE(roomfall::tables::TableCompiler::CompileCsv(*tableSpec, csv, name, bytes, error)) << error.Text();
      (*files)["Config/Binary/ExcelData/" + name] = bytes;
    }
    // These come from the rows above; every other table as before.
    TableTool::TableSource::Get().Load = [files, fallback = defaultLoad_](const std::string& path) {
      auto it = files->find(path);
      if (it != files->end()) return std::optional<TableTool::TableSource::Bytes>(it->second);
      return fallback ? fallback(path) : std::nullopt;
    };
    // The builder keeps the rows it read; earlier registries live as long
    // as the test.
    if (tables_) retired_.push_back(std::move(tables_));
    tables_ = std::make_unique<TableTool::LocalModelManager>();
    TableTool::QueryTables::Use(tables_.get());
    TableTool::StageTables::Reset();  // the chapter questions read the new registry
  }

  // The run holder, made on first use: it stands for the running battle, and
  // its map builder is the run's.
  ReleaseManager& Run() {
    if (!release_) release_ = engine::GameObject::Create("ReleaseManager")->AddComponent<ReleaseManager>();
    return *release_;
  }

  // Builds a layout into a fresh room object with a RoomControl: with the
  // test's own map builder, or the run's.
  MapCreator& Build(const std::string& id, int resourcesid = 1, bool delay = false, int roomid = 0) {
    if (!map) map = std::make_unique<MapCreator>();
    return BuildWith(*map, id, resourcesid, delay, roomid);
  }
  MapCreator& BuildRun(const std::string& id, int resourcesid = 1, bool delay = false, int roomid = 0) {
    return BuildWith(Run().MapCreatorCtrl(), id, resourcesid, delay, roomid);
  }
  MapCreator& BuildWith(MapCreator& builder, const std::string& id, int resourcesid, bool delay, int roomid) {
    ServeTables();
    roomObject = engine::GameObject::Create("Map0101");
    control = roomObject->AddComponent<RoomControl>();
    MapCreator::Transfer t;
    t.roomctrl = control;
    t.roomid = roomid;
    t.resourcesid = resourcesid;
    t.tmxid = id;
    t.delay = delay;
    builder.CreateMap(t);
    return builder;
  }

  static void Steps(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Instance().Step();
  }

  struct GoodsRow {
    int GoodsType = 0;
    int Ground = 0;
    int SizeX = 1;
    int SizeY = 1;
  };
  struct WaterRow {
    std::string CheckID;
    std::vector<int> WaterID;
  };
  struct CharRow {
    int TypeID = 0;  // 11 soldier, 21 boss
    bool EliteState = false;
    bool DDA = false;
  };
  std::map<int, GoodsRow> goods{
      {1001, {1, 0, 1, 1}},   {1500, {2, 0, 2, 2}},   {1006, {101, 1, 1, 1}}, {2010, {200, 1, 1, 1}},
      {2001, {200, 1, 1, 1}}, {2002, {200, 1, 1, 1}}, {2011, {900, 1, 1, 1}}, {2012, {900, 1, 1, 1}},
      {2016, {900, 1, 1, 1}}, {2017, {900, 1, 1, 1}}, {2018, {900, 1, 1, 1}}, {9018, {900, 1, 1, 1}},
  };
  std::vector<WaterRow> water{{"010010010", {1601}}, {"____1____", {1700}}};
  std::map<int, engine::Vector2> offsets{{1, {0, 0}}, {3, {-5, 10}}};
  // The layouts' monsters, boss and tower.
  std::map<int, CharRow> chars{{3001, {11}}, {3016, {11}}, {5001, {21}}, {8001, {31}}};
  // Further table sources of a test, by table name.
  std::map<std::string, std::string> moreTables;
  struct ChapterRow {
    int TiledID = 1;
    int GameType = 0;      // 1 wave rooms, 2 vampire, 3 survivor
    std::string GoldTurn;  // the first room's gold wheel, ";"-separated
    std::string HeroMode;  // "hero" for a chapter played in hero mode
  };
  // Chapter 1 of tile id 1: its layouts are "Game/Map/Tiled/eLevel/Main1/<id>".
  std::map<int, ChapterRow> chapters{{1, {}}};
  struct ActivityRow {
    int Difficult = 0;
    std::string Args;
  };
  std::map<int, ActivityRow> activities;
  // Map effects by id: their template paths.
  std::map<int, std::string> effects{{3100023, kSpawnMark}};
  std::unique_ptr<TableTool::LocalModelManager> tables_;
  std::vector<std::unique_ptr<TableTool::LocalModelManager>> retired_;
  decltype(TableTool::TableSource::Get().Load) defaultLoad_;
  std::unique_ptr<MapCreator> map;
  engine::Ref<ReleaseManager> release_;
  engine::Ref<engine::GameObject> roomObject;
  RoomControl* control = nullptr;
  std::unique_ptr<LogLines> log;
  std::filesystem::path root_;

 private:
  void WriteContent() {
    auto tileset = [](const std::vector<std::pair<int, int>>& terrains) {
      std::string s =
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tileset name=\"goods\" tilewidth=\"32\" "
          "tileheight=\"32\" tilecount=\"64\" columns=\"8\">\n <terraintypes>\n";
      for (const auto& [goods, tile] : terrains)
        s += "  <terrain name=\"" + std::to_string(goods) + "\" tile=\"" + std::to_string(tile) + "\"/>\n";
      return s + " </terraintypes>\n</tileset>\n";
    };
    Write("Game/Map/Tiled/map_boss.tsx", tileset({{5001, kBoss}}));
    Write("Game/Map/Tiled/map_monster.tsx", tileset({{3001, kSoldier}, {8001, kTower}, {3016, kSoldier3016}}));
    // Tile 0 again: the boss tileset, read first, keeps it.
    Write("Game/Map/Tiled/map_good.tsx", tileset({{1234, 0},
                                                  {1001, kWall},
                                                  {1500, kBigWall},
                                                  {1006, kWater},
                                                  {2010, kGoods2010},
                                                  {2001, kTrapUp},
                                                  {2002, kTrapUpEnd},
                                                  {2016, kGate2016},
                                                  {2017, kGate2017},
                                                  {2018, kGate2018}}));
    Write("Game/Map/Tiled/firstroom.tmx", Room(11, 11, {}));
    Write(std::string(kSpawnMark) + ".json", R"({"name": "SpawnMark"})");
    const std::string block = R"({"components": [{"type": "GoodsBlock"}]})";
    for (int id : {1001, 1500, 2010, 2002, 2011, 2012}) Write("Game/Goods/" + std::to_string(id) + ".json", block);
    Write("Game/Goods/1006.json", R"({"layer": 22, "components": [{"type": "GoodsBlock"}]})");
    Write("Game/Goods/2001.json", R"({"components": [{"type": "GoodsBlock"}, {"type": "Goods2001"}]})");
    for (int id : {2016, 2017, 2018})
      Write(
          "Game/Goods/" + std::to_string(id) + ".json",
          R"({"children": [{"name": "child", "children": [{"name": "gate", "components": [{"type": "GoodStarGate", "fields": {"GoodId": )" +
              std::to_string(id) + "}}]}]}]}");
    // Entities the map builder starts: soldiers and a boss (monsters) and a
    // tower (an entity that is no monster).
    auto entity = [](const std::string& name, const std::string& type) {
      return R"({"name": ")" + name + R"(", "components": [{"type": ")" + type +
             R"("}, {"type": "HitEdit", "fields": {"HittedWhiteCurve": [0, 0, 0, 0, 0.5, 1, 0, 0, 1, 0, 0, 0]}}]})";
    };
    Write("Game/Models/Monster_Plain.json", R"({"name": "Monster_Plain"})");
    Write("Game/Soldier/SoldierNode3001.json", entity("3001", "EntityMonsterBase"));
    Write("Game/Soldier/SoldierNode3016.json", entity("3016", "EntityMonsterBase"));
    Write("Game/Boss/BossNode5001.json", entity("5001", "EntityBossBase"));
    Write("Game/Tower/TowerNode8001.json", entity("8001", "EntityBase"));
  }
};
