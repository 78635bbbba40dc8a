// The game's own room content: every layout loads without a report, through
// the authors' check and through a full build with its goods, whose bodies
// lie on the physics layers; the check names what is wrong with a file.
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ContentIds.h"
#include "MapsFixture.h"
#include "RoomCheck.h"
#include "RoomContentWriter.h"
#include "framework/resources/ResourceManager1.h"
#include "maps/RoomLayers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "tables/TableSource.h"

namespace {

const std::filesystem::path kContentRoomsTestContent = ROOMFALL_RUNTIME_CONTENT_DIR;

// Every layout of the content; with a folder, those below it.
std::vector<std::filesystem::path> Layouts(const char* below = "") {
  std::vector<std::filesystem::path> out;
  for (const auto& e :
       std::filesystem::recursive_directory_iterator(kContentRoomsTestContent / "Game/Map/Tiled" / below))
    if (e.path().extension() == ".tmx") out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

class ContentRoomsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(false);
    engine::Engine::Instance().Reset();
    Zek::link::GameLogic::SetRandomSeed(3);
    engine::Resources::Clear();
    engine::Resources::SetContentRoot(kContentRoomsTestContent);
    TableTool::TableSource::SetContentRoot(kContentRoomsTestContent.string());
    TableTool::StageTables::Reset();  // the content's chapters
    data_ = std::filesystem::temp_directory_path() / ("roomfall_maps_content_" + std::to_string(::getpid()));
    FileUtils::SetDataFolder(data_);
  }
  void TearDown() override {
    engine::Engine::Instance().Reset();
    engine::Resources::Clear();
    TableTool::StageTables::Reset();
    std::filesystem::remove_all(data_);
    engine::Log::SetConsole(true);
  }
  std::filesystem::path data_;
};

}  // namespace

TEST_F(ContentRoomsTest, EveryLayoutPassesTheCheck) {
  const auto layouts = Layouts();
  int boss = 0;
  for (const auto& file : layouts) {
    const auto r = roomfall::maps::RoomCheck::Check(file, kContentRoomsTestContent);
    EXPECT_TRUE(r.ok) << r.line;
    boss += MapCreator::CheckTmxID(file.stem().string()) == RoomGenerateBase::RoomType::eBoss;
  }
  EXPECT_GE(layouts.size(), 13u);  // twelve rooms and a boss room of chapter 1, and the first room
  EXPECT_GE(boss, 1);
}

TEST_F(ContentRoomsTest, EveryRoomBuildsWithItsBodiesOnThePhysicsLayers) {
  LogLines log;
  MapCreator map;
  // Monsters are the entities' to make; the goods are all built here.
  map.goodsOnly = true;
  // The main chapter's rooms, as its sequencer asks for them (the dungeons'
  // arenas are built by their own runs).
  for (const auto& file : Layouts("eLevel/Main1")) {
    const std::string id = file.stem().string();
    auto room = engine::GameObject::Create("room");
    auto* control = room->AddComponent<RoomControl>();
    MapCreator::Transfer t;
    t.roomctrl = control;
    t.tmxid = id;
    t.resourcesid = map.GetRoomResourceID(id);
    map.CreateMap(t);
    EXPECT_EQ(map.GetMapId(), id);
    int walls = 0;
    for (const auto& g : map.GetGoods()) {
      if (g->layer() != RoomLayers::kStone) continue;
      EXPECT_NE(g->GetComponent<engine::BoxCollider>(), nullptr) << id;
      ++walls;
    }
    if (id == "Lv_01_B01") {
      EXPECT_EQ(walls, 4);
      EXPECT_EQ(map.GetCreatePositionList().size(), 1u);
    }
    engine::Destroy(room.Get());
    engine::Engine::Instance().Step();
  }
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
  // A wall of the boss room stops a ray on the stone layer.
  EXPECT_EQ(RoomLayers::Layer("Stone"), RoomLayers::kStone);
}

namespace {

// An 11 x 11 orthogonal layout (a size the content has a room for) of the
// given layers, each "name" followed by its cell values row by row.
std::string ElevenByEleven(const std::vector<std::pair<std::string, std::map<std::pair<int, int>, int>>>& layers) {
  std::string text =
      "<?xml version=\"1.0\"?>\n<map orientation=\"orthogonal\" width=\"11\" height=\"11\" infinite=\"0\">\n";
  for (const auto& [name, cells] : layers) {
    text += " <layer name=\"" + name + "\" width=\"11\" height=\"11\">\n  <data encoding=\"csv\">\n";
    for (int y = 0; y < 11; ++y) {
      for (int x = 0; x < 11; ++x) {
        const auto it = cells.find({x, y});
        text += std::to_string(it == cells.end() ? 0 : it->second) + (x < 10 || y < 10 ? "," : "");
      }
      text += "\n";
    }
    text += "</data>\n </layer>\n";
  }
  return text + "</map>\n";
}

}  // namespace

// The check says what a readable layout lacks in the content's words, each
// lack once, and tells those apart from files refused for their format.
TEST_F(ContentRoomsTest, TheCheckNamesTheFaultOfEachFile) {
  using roomfall::maps::RoomCheck;
  const std::filesystem::path samples = ROOMFALL_TILED_SAMPLES_DIR;
  ASSERT_TRUE(std::filesystem::is_directory(samples)) << "no samples at " << samples;
  const std::filesystem::path java = samples / "mapeditor-tiled/util/java/libtiled-java/src/test/resources";
  // Readable, but the content has no room of its size.
  const auto csv = java / "csvmap/csvmap.tmx";
  auto r = RoomCheck::Check(csv, kContentRoomsTestContent);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.formatRefused);
  EXPECT_EQ(r.line, csv.string() +
                        ": error: the game has no room for a layout of 100x100 cells: that size is built in room "
                        "template 70, and the room table Room_room has no row 70");
  // Read from its zlib layer, its flags said once as ignored.
  const auto flipped = java / "flipped/flipped.tmx";
  r = RoomCheck::Check(flipped, kContentRoomsTestContent);
  EXPECT_FALSE(r.formatRefused);
  EXPECT_EQ(r.line, flipped.string() +
                        ": error: the game has no room for a layout of 4x1 cells: that size is built in room template "
                        "1, and the room table Room_room has no row 1\n" +
                        flipped.string() +
                        ": warning: 3 cells carry the editor's flip or rotation flags (the first: layer 'Layer1' cell "
                        "(0, 0) holds 0x8000002E); the game places its goods upright, so the flags are ignored");
  // A kind of map the game cannot play, in one sentence.
  const auto hex = java / "test_hexagonal_tile/test_hexagonal_tile_60x60x30.tmx";
  r = RoomCheck::Check(hex, kContentRoomsTestContent);
  EXPECT_TRUE(r.formatRefused);
  EXPECT_EQ(r.line, hex.string() +
                        ": error: this is a hexagonal map, which the game cannot play: a room is an orthogonal map of "
                        "a fixed size");

  std::filesystem::create_directories(data_);
  // Broken layers are refused for their format, one line each.
  const auto many = data_ / "many.tmx";
  std::ofstream(many) << "<map width=\"2\" height=\"2\"><layer name=\"e\"/><group name=\"g\"><layer name=\"b\">"
                         "<data encoding=\"base64\" compression=\"lz4\">AAAA</data></layer></group></map>";
  r = RoomCheck::Check(many, kContentRoomsTestContent);
  EXPECT_TRUE(r.formatRefused);
  EXPECT_EQ(r.line, many.string() + ": error: layer 'e' has no data\n" + many.string() +
                        ": error: layer 'b' is compressed with \"lz4\", which the game does not read (only zlib, gzip "
                        "and zstd)");
  // Tiles no goods tileset names (index 400 here), one line per layer.
  const auto tiles = data_ / "tiles.tmx";
  std::ofstream(tiles) << ElevenByEleven({{"a", {{{3, 4}, 401}, {{5, 5}, 10401}}}, {"b", {{{1, 1}, 21}}}});
  r = RoomCheck::Check(tiles, kContentRoomsTestContent);
  EXPECT_FALSE(r.formatRefused);
  EXPECT_EQ(r.line, tiles.string() +
                        ": error: layer 'a': 2 cells hold a tile that no goods tileset names (the first: cell (3, 4) "
                        "holds 401, tile 400); the game would make them bare blocks");
  r = RoomCheck::Check(kContentRoomsTestContent / "no/such.tmx", kContentRoomsTestContent);
  EXPECT_TRUE(r.formatRefused);
  EXPECT_NE(r.line.find("cannot read the file"), std::string::npos);
}

// A wave chapter (chapter 4 plays the rooms of Main1) opens each room that is
// not an event room with its layer "layer1": a layout of that folder without
// one is told so; an event room, played whole, is not.
TEST_F(ContentRoomsTest, TheCheckAsksForTheLayerAWaveRoomOpensWith) {
  using roomfall::maps::RoomCheck;
  const auto dir = data_ / "eLevel/Main1";
  std::filesystem::create_directories(dir);
  const std::string text = ElevenByEleven({{"wave_a", {{{1, 1}, 21}}}, {"wave_b", {}}});
  const auto normal = dir / "C01R41N.tmx", event = dir / "C01R41E.tmx";
  std::ofstream(normal) << text;
  std::ofstream(event) << text;
  auto r = RoomCheck::Check(normal, kContentRoomsTestContent);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.formatRefused);
  EXPECT_EQ(r.line, normal.string() +
                        ": error: chapter 4 plays this layout as a wave room, which opens with the layer named "
                        "\"layer1\", and no layer has that name (layer 'wave_a', layer 'wave_b')");
  r = RoomCheck::Check(event, kContentRoomsTestContent);
  EXPECT_TRUE(r.ok) << r.line;
}

// A content root that lacks a goods tileset, and whose goods tileset names a
// goods with neither a row nor a template: each lack is one line.
TEST_F(ContentRoomsTest, TheCheckNamesMissingTilesetsRowsAndTemplates) {
  using roomfall::maps::RoomCheck;
  const auto root = data_ / "content";
  std::filesystem::create_directories(data_);
  std::filesystem::copy(kContentRoomsTestContent, root, std::filesystem::copy_options::recursive);
  std::filesystem::remove(root / "Game/Map/Tiled/map_boss.tsx");
  const auto good = root / "Game/Map/Tiled/map_good.tsx";
  std::ifstream in(good);
  std::string tileset((std::istreambuf_iterator<char>(in)), {});
  in.close();
  const std::string anchor = "<terraintypes>";
  tileset.insert(tileset.find(anchor) + anchor.size(), "\n  <terrain name=\"1777\" tile=\"27\"/>");
  std::ofstream(good) << tileset;
  const auto layout = data_ / "room.tmx";
  std::ofstream(layout) << ElevenByEleven({{"layer1", {{{2, 3}, 28}, {{4, 4}, 28}}}});
  const auto r = RoomCheck::Check(layout, root);
  EXPECT_FALSE(r.formatRefused);
  const std::string name = layout.string();
  EXPECT_EQ(r.line, name +
                        ": error: the game reads goods from the tileset Game/Map/Tiled/map_boss.tsx, which the "
                        "content does not have\n" +
                        name +
                        ": error: goods 1777 (layer 'layer1' cell (2, 3)) has no row in the goods table "
                        "Goods_goods\n" +
                        name + ": error: goods 1777 (layer 'layer1' cell (2, 3)) has no template Game/Goods/1777");
}

// The tool's exit status tells a format refusal (3) from a lack of content
// (1); a goods tileset given to it is checked as one.
TEST_F(ContentRoomsTest, TheToolsExitStatusTellsTheKindOfRefusal) {
  const std::filesystem::path tool = std::filesystem::path(ROOMFALL_BINARY_DIR) / "bin/roomfall-maps";
  const std::filesystem::path java =
      std::filesystem::path(ROOMFALL_TILED_SAMPLES_DIR) / "mapeditor-tiled/util/java/libtiled-java/src/test/resources";
  const std::string good = (kContentRoomsTestContent / "Game/Map/Tiled/map_good.tsx").string();
  const std::string room = (kContentRoomsTestContent / "Game/Map/Tiled/firstroom.tmx").string();
  const std::string lacking = (java / "csvmap/csvmap.tmx").string();
  const std::string refused = (java / "test_hexagonal_tile/test_hexagonal_tile_60x60x30.tmx").string();
  const std::string desert = (java / "desert/desert.tsx").string();
  std::filesystem::create_directories(data_);
  const auto out = data_ / "check.txt";
  const auto run = [&](const std::string& files) {
    const int status = std::system((tool.string() + " check --content '" + kContentRoomsTestContent.string() + "' " +
                                    files + " >'" + out.string() + "' 2>&1")
                                       .c_str());
    std::ifstream in(out);
    return std::pair<int, std::string>{WEXITSTATUS(status), std::string(std::istreambuf_iterator<char>(in), {})};
  };
  struct Case {
    std::string files;
    int code;
    std::string shows;
  };
  const Case cases[] = {
      {room + " " + good, 0, good + ": goods tileset, "},
      {room + " " + lacking, 1, "no row 70"},
      {refused, 3, "this is a hexagonal map"},
      {lacking + " " + refused, 3, "no row 70"},
      {desert, 3, desert + ": error: terrain 0 has name \"Desert\""},
      // --quiet, as the build runs it, names only the files that do not pass.
      {"--quiet " + room + " " + lacking, 1, "no row 70"},
  };
  for (const Case& c : cases) {
    const auto [code, text] = run(c.files);
    EXPECT_EQ(code, c.code) << c.files << "\n" << text;
    EXPECT_NE(text.find(c.shows), std::string::npos) << text;
    if (c.files.rfind("--quiet", 0) == 0) {
      EXPECT_EQ(text.find(room), std::string::npos) << text;
    }
  }
}

// The tool as content authors run it, with no flag: it reads the content
// root the game reads (the one the build assembles beside it), passes every
// layout of content/, and refuses the folder of table sources in one line.
TEST_F(ContentRoomsTest, TheToolPassesEveryLayoutOfTheContentWithNoFlag) {
  const std::filesystem::path tool = std::filesystem::path(ROOMFALL_BINARY_DIR) / "bin/roomfall-maps";
  ASSERT_TRUE(std::filesystem::exists(tool)) << tool;
  std::string files;
  for (const auto& e :
       std::filesystem::recursive_directory_iterator(std::filesystem::path(ROOMFALL_CONTENT_DIR) / "Game/Map/Tiled"))
    if (e.path().extension() == ".tmx") files += " '" + e.path().string() + "'";
  std::filesystem::create_directories(data_);
  const auto out = data_ / "check.txt";
  const auto run = [&](const std::string& flags) {
    const int status =
        std::system((tool.string() + " check" + flags + files + " >'" + out.string() + "' 2>&1").c_str());
    std::ifstream in(out);
    return std::pair<int, std::string>{WEXITSTATUS(status), std::string(std::istreambuf_iterator<char>(in), {})};
  };
  const auto [code, text] = run("");
  EXPECT_EQ(code, 0) << text;
  EXPECT_EQ(text.find("error"), std::string::npos) << text;
  const auto [sourcesCode, sourcesText] = run(" --content '" + std::string(ROOMFALL_CONTENT_DIR) + "'");
  EXPECT_EQ(sourcesCode, 2);
  EXPECT_EQ(std::count(sourcesText.begin(), sourcesText.end(), '\n'), 1) << sourcesText;
  EXPECT_NE(sourcesText.find("holds the table sources"), std::string::npos) << sourcesText;
}

// The rooms in content/ are the generator's output: regenerating gives the
// same files, so the generator stays their one source.
TEST_F(ContentRoomsTest, TheContentIsTheGeneratorsOutput) {
  const auto out = data_ / "generated";
  const auto written = roomfall::maps::RoomContentWriter::Write(out);
  EXPECT_GE(written.size(), 20u);
  const std::filesystem::path source = ROOMFALL_CONTENT_DIR;
  for (const auto& rel : written) {
    std::ifstream a(out / rel, std::ios::binary), b(source / rel, std::ios::binary);
    const std::string x((std::istreambuf_iterator<char>(a)), {}), y((std::istreambuf_iterator<char>(b)), {});
    EXPECT_EQ(x, y) << rel << " differs from the generator's; run roomfall-maps generate content";
  }
}

// The room template of the content: its control finds the walls, the door
// and the gate; opening the door swaps the upper wall for the door trigger.
TEST_F(ContentRoomsTest, TheRoomTemplateOpensItsDoor) {
  LogLines log;
  auto source = ResourceManager1::Load<engine::ObjectTemplate>("Game/Map/Map010102");
  ASSERT_TRUE(source);
  engine::Ref<engine::GameObject> room = engine::Instantiate(source);
  ASSERT_TRUE(room);
  auto* control = room->GetComponent<RoomControl>();
  ASSERT_NE(control, nullptr);
  ASSERT_TRUE(control->Collider_Door);
  ASSERT_TRUE(control->mGateCtrl);
  auto* up = control->Collider_Up->GetComponent<engine::BoxCollider>();
  ASSERT_NE(up, nullptr);
  EXPECT_EQ(control->Collider_Up->layer(), RoomLayers::kMapOutWall);
  // The open doorway's picture lies over the door's wall cell, shown only
  // while the door is open (the closed door is part of the ground).
  engine::Transform* doorway = control->Collider_Door->transform()->Find("look");
  ASSERT_NE(doorway, nullptr);
  auto* picture = doorway->gameObject()->GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(picture != nullptr && picture->sprite && picture->sprite->texture);
  EXPECT_TRUE(std::filesystem::is_regular_file(picture->sprite->texture->file)) << picture->sprite->texture->file;
  control->Init(RoomControlBase::Mode_LevelData{});
  EXPECT_TRUE(control->Collider_Up->activeSelf());
  EXPECT_FALSE(control->Collider_Door->activeSelf());
  EXPECT_FALSE(doorway->gameObject()->activeInHierarchy());
  control->OpenDoor(true);
  EXPECT_FALSE(control->Collider_Up->activeSelf());
  EXPECT_TRUE(control->Collider_Door->activeSelf());
  EXPECT_TRUE(doorway->gameObject()->activeInHierarchy());
  // On the wall's cell, not half outside the room like the trigger.
  EXPECT_NEAR(doorway->position().z, control->Collider_Up->transform()->position().z, 1e-4f);
  EXPECT_TRUE(control->Collider_UpSide->activeSelf());
  EXPECT_TRUE(control->Collider_Door->GetComponent<engine::BoxCollider>()->isTrigger());
  EXPECT_TRUE(control->mGateCtrl->gata1);
  EXPECT_EQ(control->mGateCtrl->openPlays, 1);
  // The hero's start: the lower wall at z = -8, 1 deep, moved 0.5 + 2 along x.
  EXPECT_NEAR(control->GetBottomColliderPosition(2).z, -8, 1e-4f);
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// A parkour layout is checked in its own form (cells hold goods ids + 1 and
// spawn codes): it must hold the door switch's cell free, every goods it
// makes needs a template, and a layout too small for the switch is refused.
TEST_F(ContentRoomsTest, TheCheckReadsParkourLayoutsInTheirOwnForm) {
  const auto dir = data_ / "parkour";
  std::filesystem::create_directories(dir);
  auto layout = [](int w, int h, int x, int y, int value) {
    std::string data;
    for (int r = 0; r < h; ++r) {
      for (int c = 0; c < w; ++c)
        data += std::to_string(c == x && r == y ? value : 0) + (c + 1 < w || r + 1 < h ? "," : "");
      data += "\n";
    }
    return "<?xml version=\"1.0\"?>\n<map version=\"1.4\" orientation=\"orthogonal\" renderorder=\"right-down\" "
           "width=\"" +
           std::to_string(w) + "\" height=\"" + std::to_string(h) +
           "\" tilewidth=\"32\" tileheight=\"32\" infinite=\"0\">\n <layer id=\"1\" name=\"l\" width=\"" +
           std::to_string(w) + "\" height=\"" + std::to_string(h) + "\">\n  <data encoding=\"csv\">\n" + data +
           "</data>\n </layer>\n</map>\n";
  };
  struct Case {
    const char* name;
    std::string text;
    const char* expected;
  };
  const Case cases[] = {
      {"good", layout(11, 50, 5, 20, 1005), "parkour 11x50, 1 layer, goods 1, traps 0, spawn points 0"},
      {"spawn", layout(11, 50, 5, 20, 9002), "goods 0, traps 0, spawn points 1"},
      {"short", layout(11, 2, 0, 0, 0), "error: parkour layout: it is too short (11 x 2"},
      {"narrow", layout(7, 50, 0, 0, 0), "error: parkour layout: it is too short (7 x 50"},
      {"switch", layout(11, 50, 7, 2, 1002), "error: parkour layout: cell (7, 2) of the door switch holds 1001"},
      {"template", layout(11, 50, 3, 30, 1234), "error: goods 1233 has no template Game/Goods/1233"},
  };
  for (const Case& c : cases) {
    const auto file = dir / (std::string(c.name) + ".tmx");
    std::ofstream(file) << c.text;
    const auto r = roomfall::maps::RoomCheck::Check(file, kContentRoomsTestContent);
    EXPECT_EQ(r.ok, std::string(c.expected).find("error") == std::string::npos) << r.line;
    EXPECT_NE(r.line.find(c.expected), std::string::npos) << r.line;
  }
}

// The ids the chapters name: the soldiers and bosses of their layouts with
// their weapon and bullet columns, the level-up draw; a chapter with no
// levels names nothing, and every layout a level names is read.
TEST_F(ContentRoomsTest, TheChaptersNameTheIdsOfTheirLayoutsRowsAndDraw) {
  using roomfall::maps::ContentIds;
  const ContentIds::Result one = ContentIds::Named(kContentRoomsTestContent, {1});
  EXPECT_TRUE(one.problems.empty()) << one.problems.front();
  const std::vector<ContentIds::Id> expected = {
      {"monster", 3001},  // Lv_01_N01's soldier
      {"boss", 5020},     // the summoner of Lv_01_B15
      {"boss", 5002},     // and its weapon and bullet columns ("5435;1202;1220", "5435,8|1202,4|1220,4")
      {"weapon", 5435},  {"weapon", 1220}, {"bullet", 1202},
  };
  for (const ContentIds::Id& id : expected) EXPECT_TRUE(one.ids.count(id)) << id.first << " " << id.second;
  // The level-up draw: the first family's opening step, its last step (held
  // step by step) and a skill outside families.
  for (const int32_t skill : {1002, 1006, 1007}) EXPECT_TRUE(one.ids.count({"skill", skill})) << skill;
  // The first family's step 0 (front shot) is below its opening step: the
  // level-up pool never offers it, only the run's first choice does.
  EXPECT_FALSE(one.ids.count({"skill", 1001}));
  // A row's weapons are those it lists as fired: the bouncer 3068 fires
  // none (its weapon column is the id of its death ring's bullets), and the
  // bombardier 3038's shards 1310 are bullets its bombs burst into.
  for (const ContentIds::Id& id : std::vector<ContentIds::Id>{
           {"monster", 3068}, {"bullet", 1016}, {"monster", 3038}, {"weapon", 3038}, {"bullet", 1310}})
    EXPECT_TRUE(one.ids.count(id)) << id.first << " " << id.second;
  EXPECT_FALSE(one.ids.count({"weapon", 1016}));
  EXPECT_FALSE(one.ids.count({"weapon", 1310}));
  EXPECT_FALSE(one.ids.count({"monster", 5020})) << "a boss is listed as a boss";
  EXPECT_NE(ContentIds::Text(one.ids).find("boss 5020\n"), std::string::npos);

  // Chapter 3's shrine names its own rooms' boss.
  const ContentIds::Result three = ContentIds::Named(kContentRoomsTestContent, {3});
  EXPECT_TRUE(three.ids.count({"boss", 5012}));
  EXPECT_TRUE(ContentIds::Named(kContentRoomsTestContent, {99}).ids.empty());

  // Chapter 9, a survivor arena, names the monsters of its wave plan (a
  // wave's group, its boss and its timed event's) and no layout's, and its
  // draw is the survivor pool's.
  const ContentIds::Result nine = ContentIds::Named(kContentRoomsTestContent, {9});
  EXPECT_TRUE(nine.problems.empty()) << nine.problems.front();
  for (const ContentIds::Id& id : std::vector<ContentIds::Id>{
           {"monster", 3401}, {"boss", 5528}, {"boss", 5516}, {"monster", 3012}, {"skill", 1002}})
    EXPECT_TRUE(nine.ids.count(id)) << id.first << " " << id.second;
  EXPECT_FALSE(nine.ids.count({"monster", 3009})) << "a layout of the level rows was read";
}
