// Cost of building a 40 x 60 room from its layout file: the reader alone, and
// the whole build (parse, grids, goods objects with their colliders).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "battle/RoomControl.h"
#include "maps/MapCreator.h"
#include "maps/TiledLayout.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/res/Resources.h"
#include "stage_tables/StageTables.h"
#include "table_compiler/TableCompiler.h"
#include "tables/QueryTables.h"
#include "tables/TableSchema.h"
#include "tables/TableSource.h"

namespace {

// Generates a room layout as text, then times reading it and building a room from it. The reader
// benchmark works on the text in memory. The build benchmark first writes the layout, tilesets and
// goods files to a temporary directory through Content, then Setup points the resources there and
// serves small tables compiled in memory. The ids must agree across all of these: layout value,
// tileset tile, terrain name, goods file and table row.
constexpr int kW = 40, kH = 60;

// A 40 x 60 layout: a wall rim, a fifth of the inside walls, some water and
// 2 x 2 crates, and twenty soldiers.
std::string Layout() {
  // The fixed seed gives the same room on every call, so both benchmarks work on the same layout.
  std::mt19937 rng(40);
  std::uniform_int_distribution<int> roll(0, 99);
  // Width and height are spelled out in this header, so a change to kW or kH must be made here
  // too.
  std::string s =
      "<?xml version=\"1.0\"?>\n<map orientation=\"orthogonal\" width=\"40\" height=\"60\">\n"
      " <layer name=\"layer1\" width=\"40\" height=\"60\">\n  <data encoding=\"csv\">\n";
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      int v = 0;
      const int r = roll(rng);
      // The limits are cumulative: rolls 0 to 19 give a wall, 20 to 24 water, 25 and 26 a crate,
      // 27 a soldier, and the rest leave the cell 0. Each value is one more than its tile number
      // in the tilesets Content writes, so tile 9 appears here as 10.
      if (x == 0 || y == 0 || x == kW - 1 || y == kH - 1 || r < 20)
        v = 10;  // wall 1001
      else if (r < 25)
        v = 11;  // water 1006
      else if (r < 27)
        v = 12;  // crate 1004
      else if (r < 28)
        v = 2;  // soldier 3001
      // A comma follows each cell but the very last: cell (39, 0) still gets one because more rows
      // follow, while (39, 59) does not.
      s += std::to_string(v) + (x + 1 < kW || y + 1 < kH ? "," : "");
    }
    s += "\n";
  }
  return s + "</data>\n </layer>\n</map>\n";
}

struct Content {
  std::filesystem::path root;
  Content() {
    root = std::filesystem::temp_directory_path() / ("roomfall_maps_bench_" + std::to_string(::getpid()));
    // Parent directories are made first because an ofstream does not create them; the temporary
    // stream closes, and so flushes, at the end of its statement.
    auto put = [&](const std::string& rel, const std::string& text) {
      std::filesystem::create_directories((root / rel).parent_path());
      std::ofstream(root / rel, std::ios::binary) << text;
    };
    auto tileset = [](const std::string& terrains) {
      return "<tileset><terraintypes>" + terrains + "</terraintypes></tileset>";
    };
    put("Game/Map/Tiled/map_boss.tsx", tileset("<terrain name=\"5001\" tile=\"0\"/>"));
    put("Game/Map/Tiled/map_monster.tsx", tileset("<terrain name=\"3001\" tile=\"1\"/>"));
    put("Game/Map/Tiled/map_good.tsx", tileset("<terrain name=\"1001\" tile=\"9\"/><terrain name=\"1006\" tile=\"10\"/>"
                                               "<terrain name=\"1004\" tile=\"11\"/>"));
    put("Game/Map/Tiled/eLevel/Main1/big.tmx", Layout());
    put("Game/Goods/1001.json", R"({"layer": 21, "components": [{"type": "GoodsBlock"}]})");
    put("Game/Goods/1006.json", R"({"layer": 22, "components": [{"type": "GoodsBlock"}]})");
    // The 2 by 2 footprint matches SizeX and SizeY of row 1004 in the goods table that Setup
    // compiles.
    put("Game/Goods/1004.json",
        R"({"layer": 21, "components": [{"type": "GoodsBlock", "fields": {"size": [2, 1, 2]}}]})");
    put("Game/Soldier/SoldierNode3001.json", R"({"name": "3001"})");
  }
  ~Content() { std::filesystem::remove_all(root); }
};

// The content root points into c's directory, which c's destructor deletes, so c has to outlive
// the loads that follow.
void Setup(const Content& c) {
  engine::Log::SetConsole(false);
  engine::Engine::Instance().Reset();
  engine::Resources::Clear();
  engine::Resources::SetContentRoot(c.root);
  // The goods, water, room and chapter rows the builder reads, compiled once.
  static const auto files = [] {
    // Chapter 1 keeps its layouts under tile id 1 (every other column empty).
    std::string chapter, row;
    // Header and row grow together to keep their columns aligned. An empty row marks the first
    // column, which takes the id 101; TiledID takes 1 and other columns stay blank, so three
    // columns with TiledID in the middle give "101,1,".
    for (const auto& column : TableTool::TableSchema::FindByFile("Stage_Level_stagechapter")->columns) {
      chapter += (chapter.empty() ? "" : ",") + column.name;
      row += row.empty() ? "101" : column.name == "TiledID" ? ",1" : ",";
    }
    const std::map<std::string, std::string> sources = {
        {"Stage_Level_stagechapter", chapter + "\n" + row + "\n"},
        {"Goods_goods",
         "GoodID,Notes,GoodsType,Ground,DropSound,GetSound,SizeX,SizeY,OffsetX,OffsetY,Args\n"
         "1001,,1,0,,0,1,1,0,0,\n1006,,101,1,,0,1,1,0,0,\n1004,,1,0,,0,2,2,0,0,\n"},
        {"Goods_water", "CheckID,WaterID\n____1____,1501\n"},
        {"Room_room", "RoomID,Notes,Difficult,GoodsOffset,Shape,CameraRound\n40,,0,-19.5;29.5,0,\n"},
    };
    std::map<std::string, TableTool::TableSource::Bytes> out;
    for (const auto& [name, csv] : sources) {
      std::vector<uint8_t> bytes;
      roomfall::tables::CompileError error;
      // Only tables that compile are stored, under the full path Load is asked for; a lookup of
      // any other path yields nullopt.
      if (roomfall::tables::TableCompiler::CompileCsv(*TableTool::TableSchema::FindByFile(name), csv, name, bytes,
                                                      error))
        out["Config/Binary/ExcelData/" + name] = bytes;
    }
    return out;
  }();
  // The static files map needs no capture, so this loader stays valid after Setup returns.
  TableTool::TableSource::Get().Load = [](const std::string& path) -> std::optional<TableTool::TableSource::Bytes> {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  };
  // QueryTables is handed a raw pointer, so the manager is static to live on after Setup.
  static std::unique_ptr<TableTool::LocalModelManager> tables;
  tables = std::make_unique<TableTool::LocalModelManager>();
  TableTool::QueryTables::Use(tables.get());
  TableTool::StageTables::Reset();
}

void BM_ReadLayout40x60(benchmark::State& state) {
  const std::string text = Layout();
  for (auto _ : state) {
    // A fresh layout per pass keeps one read from reusing storage grown by the one before.
    TiledLayout layout;
    std::string error;
    benchmark::DoNotOptimize(TiledLayout::Read(text, "big.tmx", layout, error));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadLayout40x60)->Unit(benchmark::kMicrosecond);

// One room build per iteration with a fresh map builder (tilesets, layout
// text, grids, goods, water, colliders, soldiers), then the room torn down.
void BM_BuildRoom40x60(benchmark::State& state) {
  Content content;
  Setup(content);
  std::size_t goods = 0;
  for (auto _ : state) {
    MapCreator map;
    auto room = engine::GameObject::Create("room");
    auto* control = room->AddComponent<RoomControl>();
    MapCreator::Transfer t;
    t.roomctrl = control;
    // Selects the Room_room row with RoomID 40; the tmxid below is the name of big.tmx without its
    // extension.
    t.resourcesid = 40;
    t.tmxid = "big";
    map.CreateMap(t);
    goods = map.GetGoods().size();
    // Teardown of the room and engine is left out of the timing and gives the next pass an empty
    // engine. The map builder leaves scope only after timing resumes, so its destructor is
    // counted.
    state.PauseTiming();
    engine::DestroyImmediate(room.Get());
    engine::Engine::Instance().Reset();
    state.ResumeTiming();
  }
  state.counters["goods"] = static_cast<double>(goods);
}
BENCHMARK(BM_BuildRoom40x60)->Unit(benchmark::kMillisecond);

}  // namespace
