// Building a room from its layout: the layer pick, tile values, footprints,
// the path and summon grids, the conversions between cells and positions,
// the room type and template from the layout, and the fallbacks of bad
// layouts.
#include "MapsFixture.h"
#include "TiledDataFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/links/SideModeLink.h"
#include "entities/EntityBase.h"
#include "maps/RoomContentFault.h"
#include "stage_tables/StageTables.h"

using engine::Vector3;
using RoomType = RoomGenerateBase::RoomType;
using GameMode = BattleModuleData::GameMode;
using BattleSource = BattleModuleData::BattleSource;

namespace {
void ExpectNearPoint(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST_F(MapsTest, TrailingCommaAndTenThousandOffsetReadAsTheSameTile) {
  // Row 0: "1,0,0," in a 3-wide room; 10001 and 1 both stand for tile 0 (the boss).
  WriteLayout("comma",
              "<map width=\"3\" height=\"2\"><layer name=\"a\"><data encoding=\"csv\">\n1,0,0,\n10001,0,0\n"
              "</data></layer></map>");
  MapCreator& m = Build("comma");
  EXPECT_EQ(m.width, 3);
  EXPECT_EQ(m.height, 2);
  EXPECT_EQ(m.GetRects().Get(0, 0), 1);
  EXPECT_EQ(m.GetRects().Get(1, 0), 0);
  EXPECT_EQ(m.GetRects().Get(0, 1), 10001);
  EXPECT_EQ(m.GetGoodID(0, 0), 5001);
  EXPECT_EQ(m.GetGoodID(0, 1), 5001);
  // The map_good entry for tile 0 came after the boss tileset's and is ignored.
  EXPECT_EQ(m.TileMap2Goods.at(0), 5001);
  EXPECT_TRUE(log->errors.empty()) << log->errors[0];
}

TEST_F(MapsTest, ARoomOfThreeLayersBuildsOneDrawnAtRandom) {
  const std::string a = "1,0,0", b = "0,1,0", c = "0,0,1";
  WriteLayout("three", Tmx(3, 1, {{a}, {b}, {c}}));
  std::set<int> layers;
  for (int i = 0; i < 30; ++i) {
    MapCreator& m = Build("three");
    layers.insert(m.LayerIndex());
    // The built cells are those of the drawn layer.
    EXPECT_EQ(m.GetRects().Get(m.LayerIndex(), 0), 1);
  }
  EXPECT_EQ(layers, (std::set<int>{0, 1, 2}));
}

TEST_F(MapsTest, FootprintsAndThePathAndSummonGrids) {
  // A 2x2 wall 1500 at (4, 7) covers (4, 7), (5, 7), (4, 6) and (5, 6); a
  // goods 2010 is no wall; an unknown tile blocks its path cell.
  WriteLayout("grids", Room(8, 9, {{4, 7, kBigWall}, {1, 1, kWall}, {2, 2, kGoods2010}, {6, 1, kBlocked}}));
  MapCreator& m = Build("grids");
  for (auto [x, y] : {std::pair{4, 7}, {5, 7}, {4, 6}, {5, 6}}) {
    EXPECT_EQ(m.RoomRealRect.Get(x, y), kBigWall + 1) << x << "," << y;
    EXPECT_EQ(m.TmxGoodsList.Get(x, y).ParentType, TMXGoodsParentType::Obstacle_GroundUp);
    EXPECT_EQ(m.GetFindPathRect().Get(x, y), 1500);
    EXPECT_FALSE(m.IsEmpty(x, y));
  }
  EXPECT_EQ(m.RoomRealRect.Get(4, 8), 0);
  EXPECT_EQ(m.RoomRealRect.Get(6, 7), 0);
  EXPECT_EQ(m.GetFindPathRect().Get(1, 1), 1001);
  EXPECT_EQ(m.GetFindPathRect().Get(2, 2), 0);
  EXPECT_EQ(m.TmxGoodsList.Get(2, 2).ParentType, TMXGoodsParentType::Through_Trap);
  EXPECT_TRUE(m.IsEmpty(2, 2));
  EXPECT_EQ(m.GetFindPathRect().Get(6, 1), kBlocked + 1);
  EXPECT_TRUE(m.IsEmpty(6, 1));  // no record: only the path grid knows it
  EXPECT_EQ(m.mCallRect.Get(4, 7), 1500);
  EXPECT_TRUE(log->Contains("hold a tile of no goods tileset, first (6, 1) = 51"));
}

TEST_F(MapsTest, AFootprintPastTheGridEdgeIsCutAtTheEdge) {
  WriteLayout("edge", Room(3, 3, {{2, 0, kBigWall}}));
  MapCreator& m = Build("edge");
  EXPECT_EQ(m.GetFindPathRect().Get(2, 0), 1500);
  EXPECT_EQ(m.GetFindPathRect().Get(1, 0), 0);
}

TEST_F(MapsTest, ConvertsBetweenCellsAndBothFrames) {
  WriteLayout("conv", Room(11, 15, {}));
  MapCreator& m = Build("conv", 3);  // template 3 has the goods offset (-5, 10)
  ExpectNearPoint(m.GetWorldPosition(2, 3), {-3.69f, 0, 7});
  const Vector3 turned{7, 0, 3.69f};
  ExpectNearPoint(m.GetReverseWorldPosition(3, 2), turned);
  EXPECT_EQ(m.GetRoomXY(Vector3{-3.69f, 0, 7}), (Cell{2, 3}));
  EXPECT_EQ(m.GetReverseRoomXY(turned), (Cell{2, 3}));
  ExpectNearPoint(m.GetWorldPositionUnscale(2, 3), {-3, 0, 7});
  // Outside the room: the border cell, or the cell beyond it.
  EXPECT_EQ(m.GetRoomXY(Vector3{-30, 0, 40}), (Cell{0, 0}));
  EXPECT_EQ(m.GetRoomXYWithOutside(Vector3{-30, 0, 40}).y, -30);
  EXPECT_LT(m.GetRoomXYWithOutside(Vector3{-30, 0, 40}).x, 0);
  EXPECT_EQ(m.GetRoomXY(Vector3{300, 0, -300}), (Cell{10, 14}));
  EXPECT_EQ(m.GetRoomXYInside(Vector3{-30, 0, 40}), (Cell{1, 1}));
  // R: halves go up, negatives are truncated.
  EXPECT_EQ(MapCreator::R(2.5f), 3);
  EXPECT_EQ(MapCreator::R(2.49f), 2);
  EXPECT_EQ(MapCreator::R(-0.7f), 0);
  EXPECT_EQ(MapCreator::R(-1.6f), -1);
}

TEST_F(MapsTest, WideRoomsInvertTheTurnedPosition) {
  WriteLayout("wide", Room(40, 12, {}));
  offsets[40] = {-19.5f, 6};
  MapCreator& m = Build("wide", 40);
  for (Cell c : {Cell{0, 0}, Cell{13, 4}, Cell{39, 11}}) {
    const Vector3 p = m.GetWorldPosition(c);
    const Vector3 w{p.z, 0, -p.x};
    EXPECT_EQ(m.GetRoomXY(w), c);
  }
}

TEST_F(MapsTest, RoomTypeAndTemplateFromTheLayout) {
  struct Id {
    const char* id;
    RoomType type;
  };
  for (const Id& c :
       {Id{"abc", RoomType::eNormal}, Id{"Lv_01_B", RoomType::eBoss}, Id{"Lv_01_A", RoomType::eBoss},
        Id{"Lv_01_OxE", RoomType::eEvent}, Id{"Lv_01_Ox", RoomType::eNormal}, Id{"Lv_01_N3", RoomType::eNormal}})
    EXPECT_EQ(MapCreator::CheckTmxID(c.id), c.type) << c.id;

  struct Size {
    int w, h, id;
  };
  MapCreator m;
  int n = 0;
  for (const Size& s : {Size{22, 15, 12}, Size{11, 15, 2}, Size{11, 50, 80}, Size{22, 50, 50}, Size{11, 13, 1},
                        Size{11, 11, 3}, Size{22, 21, 11}, Size{11, 21, 1}, Size{22, 27, 14}, Size{9, 27, 4},
                        Size{40, 40, 40}, Size{11, 100, 70}, Size{20, 20, 60}}) {
    const std::string id = "size" + std::to_string(n++);
    WriteLayout(id, Room(s.w, s.h, {}));
    EXPECT_EQ(m.GetRoomResourceID(id), s.id) << s.w << "x" << s.h;
  }
  // No layout: both sizes fall back to 11 (template 3), with a report.
  EXPECT_EQ(m.GetRoomWidth("test", "missing"), 11);
  EXPECT_EQ(m.GetRoomResourceID("missing"), 3);
  EXPECT_TRUE(log->Contains("ErrName:GetRoomWidth Msg:source : [test] the tmxpath:[missing] is not found!"));
}

TEST_F(MapsTest, TmxPathsByModeAndId) {
  // Chapter 1 keeps its layouts under tile id 7; activity 1010 is of difficulty 4.
  chapters[1].TiledID = 7;
  activities[1010] = {4, ""};
  activities[951] = {0, "104"};
  ServeTables();
  BattleModuleData& run = GameLogic::BattleData();
  MapCreator m;
  EXPECT_EQ(m.GetTmxPath("firstroom"), "Game/Map/Tiled/firstroom");
  EXPECT_EQ(m.GetTmxPath("a_emptyroom"), "Game/Map/Tiled/a_emptyroom");
  EXPECT_EQ(m.GetTmxPath("Level_P_3_1"), "Game/Map/Tiled/parkour/Level_P_3_1");
  EXPECT_EQ(m.GetTmxPath("L_01"), "Game/Map/Tiled/eLevel/Main7/L_01");
  run.SetMode(GameMode::eGold1, BattleSource::eActivity);
  run.SetActiveID(1010);
  EXPECT_EQ(m.GetTmxPath("G"), "Game/Map/Tiled/eGold1/4/G");
  run.SetMode(GameMode::eChallenge101, BattleSource::eActivity);
  EXPECT_EQ(m.GetTmxPath("C"), "Game/Map/Tiled/eChallenge101/1/C");
  // A challenge played from the main chapters reads the chapter's layouts;
  // entered from an activity it does not.
  run.Challenge_Init(951);
  ASSERT_NE(run.Challenge(), nullptr);
  EXPECT_EQ(m.GetTmxPath("C"), "Game/Map/Tiled/eChallenge101/1/C");
  run.SetMode(GameMode::eChallenge101, BattleSource::eWorld);
  EXPECT_EQ(m.GetTmxPath("C"), "Game/Map/Tiled/eLevel/Main7/C");
  EXPECT_FALSE(log->Contains("random a empty tmxid"));
  m.GetTmxPath("");
  EXPECT_TRUE(
      log->Contains("ErrName:MapCreator.GetTmxPath Msg:stage:1 mode:eChallenge101 roomid:0 random a empty tmxid!!!"));
  run.Challenge_DeInit();
}

TEST_F(MapsTest, TheDownloadedCopyOfALayoutWins) {
  WriteLayout("packaged", Room(5, 5, {}));
  WriteLayout("over", Room(5, 5, {}));
  Write("data/update/" + AssetBundleManager::AppVersion + "/local/Game/Map/Tiled/eLevel/Main1/over.xml",
        Room(6, 4, {}));
  EXPECT_EQ(Build("packaged").width, 5);
  MapCreator& m = Build("over");
  EXPECT_EQ(m.width, 6);
  EXPECT_EQ(m.height, 4);
  EXPECT_TRUE(m.HaveTmx("packaged"));
  EXPECT_FALSE(m.HaveTmx("nothing"));
}

// Bad layouts: one report naming the file, then the first room instead.
TEST_F(MapsTest, BadLayoutsFallBackToTheFirstRoom) {
  struct Bad {
    const char* id;
    std::string text;
    const char* reason;
  };
  const Bad cases[] = {
      {"malformed", "<map width=\"3\" height=\"3\"><layer><data encoding=\"csv\">", "not a readable XML file"},
      {"truncated", Room(6, 6, {}).substr(0, 150), "not a readable XML file"},
      {"huge", Tmx(5000, 5000, {}), "whole numbers from 1 to 1000"},
      {"wrong_size", Tmx(4, 3, {{"0,0,0,0", "0,0,0,0"}}), "has 2 rows between"},
      {"base64", "<map width=\"2\" height=\"2\"><layer name=\"L\"><data encoding=\"base64\">AAAA</data></layer></map>",
       "layer 'L' has base64 data of 3 bytes, not the 16 bytes of its 2x2 cells"},
  };
  for (const Bad& b : cases) {
    log->errors.clear();
    WriteLayout(b.id, b.text);
    MapCreator& m = Build(b.id);
    EXPECT_EQ(m.GetMapId(), "firstroom") << b.id;
    EXPECT_EQ(m.width, 11) << b.id;
    const std::string file = std::string("Game/Map/Tiled/eLevel/Main1/") + b.id + ": ";
    ASSERT_FALSE(log->errors.empty()) << b.id;
    EXPECT_NE(log->errors[0].find(file), std::string::npos) << log->errors[0];
    EXPECT_NE(log->errors[0].find(b.reason), std::string::npos) << log->errors[0];
    EXPECT_TRUE(log->Contains("readTileMap [" + std::string(b.id) + "] mode:eLevel stage:1 is not found!!!"));
  }
}

// A room saved with its layer compressed builds the grids of its CSV twin;
// the flip flags its cells carry are cleared and warned of once per map,
// however often the room is built.
TEST_F(MapsTest, ARoomInAnyLayerFormatBuildsTheGridsOfItsCsvTwin) {
  const int w = 8, h = 9;
  const std::vector<std::array<int, 3>> cells = {{4, 7, kBigWall}, {1, 1, kWall}, {2, 2, kGoods2010}, {6, 1, kWall}};
  WriteLayout("plain", Room(w, h, cells));
  std::vector<uint32_t> values(static_cast<std::size_t>(w * h), 0);
  for (const auto& c : cells) values[static_cast<std::size_t>(c[1] * w + c[0])] = static_cast<uint32_t>(c[2] + 1);
  values[1 * w + 1] |= 0x80000000u;  // the wall flipped horizontally
  values[7 * w + 4] |= 0x60000000u;  // the big wall flipped vertically and diagonally
  const crypto::Bytes raw = tiledtest::LittleEndianCells(values);
  const std::pair<const char*, crypto::Bytes> formats[] = {{"zlib", tiledtest::Deflated(raw, false)},
                                                           {"gzip", tiledtest::Deflated(raw, true)},
                                                           {"zstd", tiledtest::Zstd(raw)}};
  MapCreator& twin = BuildRun("plain");
  const RoomGrid<int> real = twin.RoomRealRect, path = twin.GetFindPathRect();
  std::vector<std::string> warnings;
  const int listener = engine::Log::AddListener([&](const std::string& text, const std::string&, engine::LogKind kind) {
    if (kind == engine::LogKind::Warning) warnings.push_back(text);
  });
  for (const auto& [compression, data] : formats) {
    const std::string id = std::string("packed_") + compression;
    WriteLayout(id, fmt::format("<map orientation=\"orthogonal\" width=\"{}\" height=\"{}\"><layer name=\"layer1\">"
                                "<data encoding=\"base64\" compression=\"{}\">\n   {}\n  </data></layer></map>",
                                w, h, compression, crypto::Base64Encode(data)));
    warnings.clear();
    for (int build = 0; build < 2; ++build) {
      MapCreator& m = BuildRun(id);
      ASSERT_EQ(m.GetMapId(), id);
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          EXPECT_EQ(m.RoomRealRect.Get(x, y), real.Get(x, y)) << compression << " " << x << "," << y;
          EXPECT_EQ(m.GetFindPathRect().Get(x, y), path.Get(x, y)) << compression << " " << x << "," << y;
        }
      }
      EXPECT_EQ(m.GetFindPathRect().Get(1, 1), 1001);
    }
    ASSERT_EQ(warnings.size(), 1u) << compression;
    EXPECT_NE(
        warnings[0].find("Game/Map/Tiled/eLevel/Main1/" + id +
                         ": 2 cells carry the editor's flip or rotation flags (the first: layer 'layer1' cell (1, "
                         "1) holds 0x8000000A)"),
        std::string::npos)
        << warnings[0];
  }
  engine::Log::RemoveListener(listener);
  EXPECT_TRUE(log->errors.empty()) << log->errors[0];
}

// The room is still made, but the content could not make it: the fault is
// noted, with both files' causes, for the headless runner.
TEST_F(MapsTest, AMissingLayoutAndAMissingFirstRoomStillGiveARoom) {
  EXPECT_EQ(RoomContentFault::First(), "");
  WriteLayout("plain", Room(5, 5, {}));
  Build("plain");
  EXPECT_EQ(RoomContentFault::First(), "") << "a readable layout is no fault";
  std::filesystem::remove(root_ / "Game/Map/Tiled/firstroom.tmx");
  MapCreator& m = Build("nowhere");
  EXPECT_EQ(m.width, 11);
  EXPECT_EQ(m.height, 11);
  EXPECT_TRUE(m.IsEmpty(5, 5));
  EXPECT_TRUE(log->Contains("ResourceManager.Load[Game/Map/Tiled/eLevel/Main1/nowhere] is null!"));
  EXPECT_TRUE(log->Contains("an empty 11x11 room is used"));
  EXPECT_EQ(RoomContentFault::First(),
            "no layout of room 0 can be read (Game/Map/Tiled/eLevel/Main1/nowhere: the layout is missing), nor the "
            "first room's (Game/Map/Tiled/firstroom: the layout is missing)");
}

// A layout whose size cannot be read is reported once per file, with the
// reader's reason, however often the rooms ask for its size.
TEST_F(MapsTest, AnUnreadableLayoutSizeIsReportedOnceWithItsCause) {
  const struct {
    const char* id;
    std::string text;
    const char* reason;
  } cases[] = {
      {"cut", Room(6, 6, {}).substr(0, 30), "not a readable XML file ("},
      {"notxml", "just some text", "not a readable XML file ("},
      {"other", "<tileset/>", "the root element is <tileset>, not <map>"},
      {"nosize", "<map width=\"x\" height=\"3\"/>",
       "the map's width \"x\" and height \"3\" must be whole numbers from 1 to 1000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    log->errors.clear();
    WriteLayout(c.id, c.text);
    MapCreator m;
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(m.GetRoomWidth("InitResource", c.id), 11);
      EXPECT_EQ(m.GetRoomHeight("InitResource", c.id), 11);
      EXPECT_EQ(m.GetRoomResourceID(c.id), 3);
    }
    int said = 0;
    for (const std::string& line : log->errors) said += line.find("is error!") != std::string::npos;
    EXPECT_EQ(said, 1) << ::testing::PrintToString(log->errors);
    EXPECT_TRUE(log->Contains("ErrName:GetRoomWidth Msg:source : InitResource GetTmxString try the tmxpath:[" +
                              std::string(c.id) + "] stage:1 is error! Game/Map/Tiled/eLevel/Main1/" + c.id + ": " +
                              c.reason))
        << ::testing::PrintToString(log->errors);
  }
}

TEST_F(MapsTest, AMissingGoodsRowKeepsTheGoodsIdButNoFootprint) {
  goods.erase(1500);
  WriteLayout("norow", Room(5, 5, {{1, 3, kBigWall}}));
  MapCreator& m = Build("norow");
  EXPECT_EQ(m.TmxGoodsList.Get(1, 3).GoodsID, 1500);
  EXPECT_TRUE(m.IsEmpty(1, 3));
  EXPECT_EQ(m.GetFindPathRect().Get(1, 3), 1500);  // still a wall for walkers
  EXPECT_EQ(m.GetFindPathRect().Get(2, 3), 0);
  EXPECT_TRUE(log->Contains("ErrName:MapCreator_Rect.initRoomRealRectGoods Msg:goods is null 1500"));
}

TEST_F(MapsTest, TheChallengeHazardStartsFromTheSecondRoomOnce) {
  WriteLayout("r", Room(5, 5, {}));
  Build("r", 1, false, 0);
  EXPECT_FALSE(map->isChallengeSpawn);
  Build("r", 1, false, 1);
  EXPECT_TRUE(map->isChallengeSpawn);
  EXPECT_EQ(map->GetRoomType(), RoomType::eNormal);
}

TEST_F(MapsTest, TheRunsEntryAndChapterDecideTheBuildsSteps) {
  std::vector<std::string> steps;
  SideModeLink::Get().MapModeStep = [&](const std::string& step) { steps.push_back(step); };
  WriteLayout("r", Room(5, 5, {{1, 1, kSoldier}}));
  struct Case {
    BattleSource source;
    int gameType;  // of chapter 1
    std::vector<std::string> atOnce, later;
    size_t monsters;  // the layout's, made by the build itself
  };
  const Case cases[] = {
      {BattleSource::eMaterialDungeon,
       0,
       {"MaterialDungeon::DoBeforeCreateMonsters"},
       {"MaterialDungeon::CreateWaveMonsters"},
       0},
      {BattleSource::eCrystalDungeon,
       0,
       {},  // the wave plans are drawn directly (MapsTest)
       {"CrystalDungeon::CreateWaveMonsters"},
       0},
      {BattleSource::eParkour,
       0,
       {},  // the rooms are gathered directly (MapsTest)
       {"ParkourDungeon::StartLogic", "ParkourDungeon::LoadCurrentRoom"},
       0},
      {BattleSource::eGoldDungeon, 0, {"GoldDungeon::DoBeforeCreateMonsters"}, {"GoldDungeon::CreateWaveMonsters"}, 0},
      {BattleSource::eWorld, 3, {}, {"MapCreator::CreateWaveMonsters"}, 0},  // a survivor chapter
      {BattleSource::eWorld, 1, {}, {}, 1},       // wave rooms: the first layer is built with the room
      {BattleSource::eWorld, 2, {}, {}, 1},       // a vampire chapter
      {BattleSource::eChallenge1, 0, {}, {}, 1},  // a plain room
  };
  for (const Case& c : cases) {
    for (EntityBase* e : engine::FindObjectsOfType<EntityBase>()) engine::DestroyImmediate(e->gameObject());
    chapters[1].GameType = c.gameType;
    GameLogic::BattleData().SetMode(GameMode::eLevel, c.source);
    GameLogic::BattleData().ResetInitData();
    steps.clear();
    map.reset();
    Build("r");
    EXPECT_EQ(steps, c.atOnce) << static_cast<int>(c.source) << " " << c.gameType;
    Steps(150);  // 2.5 s
    std::vector<std::string> all = c.atOnce;
    all.insert(all.end(), c.later.begin(), c.later.end());
    EXPECT_EQ(steps, all) << static_cast<int>(c.source) << " " << c.gameType;
    EXPECT_EQ(engine::FindObjectsOfType<EntityBase>().size(), c.monsters) << static_cast<int>(c.source);
  }
  // The run's tear-down ends the survivor waves and puts the run back to the
  // world source.
  steps.clear();
  map->Deinit();
  EXPECT_EQ(steps, (std::vector<std::string>{"MapCreator::DeinitSurvivor"}));
  EXPECT_TRUE(GameLogic::BattleData().isEnterSourceMain());
}

TEST_F(MapsTest, TheFirstRoomOfAChapterWithAGoldWheelHoldsTheWheel) {
  Write("Game/Goods/9018.json", R"({"components": [{"type": "GoodsBlock"}]})");
  WriteLayout("other", Room(11, 11, {}));
  auto wheels = [&](MapCreator& m) {
    int n = 0;
    for (const auto& g : m.GetGoods())
      if (g && g->transform()->localPosition() == m.GetWorldPositionUnscale(5, 5)) ++n;
    return n;
  };
  EXPECT_EQ(wheels(Build("firstroom")), 0);  // no wheel in chapter 1
  chapters[1].GoldTurn = "1,100;2,5";
  EXPECT_EQ(wheels(Build("firstroom")), 1);
  EXPECT_EQ(wheels(Build("other")), 0);  // only the first room
}

TEST_F(MapsTest, ADelayedRoomWarnsFirstAndCreatesItsMonstersLater) {
  // The warnings are the run's map effect 3100023, the fixture's spawn mark.
  WriteLayout("delay", Room(11, 11, {{2, 3, kSoldier}}));
  MapCreator& m = BuildRun("delay", 3, true);
  std::vector<Vector3> warnings;
  for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>())
    if (t->gameObject()->name() == kSpawnMark && t->gameObject()->activeSelf()) warnings.push_back(t->position());
  ASSERT_EQ(warnings.size(), 1u);
  ExpectNearPoint(warnings[0], m.GetWorldPosition(2, 3));
  EXPECT_TRUE(engine::FindObjectsOfType<EntityBase>().empty());
  Steps(60);  // 1 s of fixed frames
  const std::vector<EntityBase*> made = engine::FindObjectsOfType<EntityBase>();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->ClassID, 3001);
}

TEST_F(MapsTest, ASeededBuildIsTheSameEveryTime) {
  WriteLayout("seeded", Tmx(5, 1, {{"1,0,0,0,0"}, {"0,0,1,0,0"}, {"0,0,0,0,1"}}));
  auto run = [&] {
    Zek::link::GameLogic::SetRandomSeed(99);
    MapCreator& m = Build("seeded");
    std::vector<float> out{static_cast<float>(m.LayerIndex())};
    for (const auto& p : m.GetRandomPointsInRing({}, 5, 1, 2)) out.push_back(p.x);
    const Vector3 r = m.RandomPosition();
    out.push_back(r.x);
    return out;
  };
  EXPECT_EQ(run(), run());
}

TEST_F(MapsTest, ACrystalRoomDrawsFreshWavePlansAndAParkourRoomGathersItsRoomsOnce) {
  // Two crystal plans at difficulty 1: one wave, or two.
  moreTables["Stage_Level_CrystalDungeon1"] =
      battletest::FullCsv("Stage_Level_CrystalDungeon1", "ID,Duration", {"1,20", "2,0", "3,20", "4,30", "5,0"});
  moreTables["Stage_Level_Parkour1"] = battletest::FullCsv("Stage_Level_Parkour1", "ID,MonsterDis", {"7,5", "8,6"});
  WriteLayout("arena", Room(9, 9, {}));
  GameLogic::BattleData().SetMode(GameMode::eLevel, BattleSource::eCrystalDungeon);
  std::set<int32_t> totals;
  for (int build = 0; build < 12; ++build) {
    TableTool::StageTables::Reset();  // the stage tables of the registry Build serves
    Build("arena");
    totals.insert(TableTool::StageTables::Instance().CrystalWaves().GetSurvivorTotalWave(1));
    ASSERT_NE(TableTool::StageTables::Instance().CrystalWaves().GetCrystalDungeonDataInfo(1, 1), nullptr);
    EXPECT_EQ(TableTool::StageTables::Instance().CrystalWaves().GetCrystalDungeonDataInfo(1, 1)->ID, 202001);
  }
  EXPECT_EQ(totals, (std::set<int32_t>{1, 2}));

  GameLogic::BattleData().SetMode(GameMode::eLevel, BattleSource::eParkour);
  Build("arena");
  auto& parkour = TableTool::StageTables::Instance().Parkour();
  ASSERT_NE(parkour.GetParkourDataInfo(1, 2), nullptr);
  EXPECT_EQ(parkour.GetParkourDataInfo(1, 2)->MonsterDis, 6);
  const TableTool::ParkourDataInfo* room = parkour.GetParkourDataInfo(1, 3);
  // The next room of the same run, on the same tables (Build would serve a
  // new registry, and with it new stage tables).
  MapCreator::Transfer next;
  next.roomctrl = control;
  next.resourcesid = 1;
  next.tmxid = "arena";
  map->CreateMap(next);
  EXPECT_EQ(&TableTool::StageTables::Instance().Parkour(), &parkour);
  EXPECT_EQ(parkour.GetParkourDataInfo(1, 3), room) << "the room lists are built once";
}
