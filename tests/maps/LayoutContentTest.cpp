// What a layout creates: goods under the goods parent, colliders on the
// physics layers, moving traps and their rails, water tiles by the shape of
// their neighbours, paired star gates, and monsters, bosses and towers at
// their positions.
#include "MapsFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityMonsterBase.h"
#include "framework/startup/DDALogic.h"
#include "maps/GoodStarGate.h"
#include "maps/Goods2001.h"
#include "maps/RoomLayers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "save/LocalSave.h"
#include "save/snapshot/BattleInBase.h"

using engine::Vector3;

namespace {
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST_F(MapsTest, GoodsGoUnderTheGoodsParentWithTheirColliders) {
  WriteLayout("goods", Room(11, 11, {{2, 3, kWall}, {4, 7, kBigWall}}));
  MapCreator& m = Build("goods", 3);
  ASSERT_EQ(m.GetGoods().size(), 2u);
  engine::GameObject* wall = m.GetGoods()[0].Get();
  EXPECT_EQ(wall->transform()->parent(), control->GoodsParent()->transform());
  ExpectNear(wall->transform()->localPosition(), {-3, 0, 7});
  // The room object's turn and stretch are its own; under an unturned room the
  // local position is the world one.
  auto* box = wall->GetComponent<engine::BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->size(), (Vector3{1, 1, 1}));
  engine::Ref<engine::GameObject> kept = m.GetGoods()[1];
  m.ClearGoods();
  EXPECT_TRUE(m.GetGoods().empty());
  Steps(1);
  EXPECT_FALSE(kept);
}

TEST_F(MapsTest, WaterShapesAndTheirKeys) {
  // Water at (3, 2), (3, 3) and (3, 4): the middle one has water above and below.
  WriteLayout("water", Room(7, 7, {{3, 2, kWater}, {3, 3, kWater}, {3, 4, kWater}, {0, 0, kWater}}));
  MapCreator& m = Build("water");
  EXPECT_TRUE(m.IsWater(3, 3));
  EXPECT_FALSE(m.IsWater(-1, 0));
  m.water_checkround(3, 3);
  EXPECT_EQ(m.GetWaterID(), "010010010");
  EXPECT_EQ(m.checkwaterid("010010010"), 1601);  // exact row
  EXPECT_EQ(m.checkwaterid("110011000"), 1700);  // "_" matches anything
  EXPECT_EQ(m.checkwaterid("111101111"), 1501);  // no row: the fallback, reported
  EXPECT_TRUE(log->Contains("ErrName:MapCreator_Water.checkwaterid Msg:111101111 is check error."));
  m.water_checkround(0, 0);  // outside cells are not water
  EXPECT_EQ(m.GetWaterID(), "000010000");
  // Four water objects, on the water layer.
  int waters = 0;
  for (const auto& g : m.GetGoods()) waters += g->layer() == RoomLayers::kWaters;
  EXPECT_EQ(waters, 4);
  EXPECT_EQ(RoomLayers::Layer("Waters"), RoomLayers::kWaters);
}

TEST_F(MapsTest, AMovingTrapRunsToItsFirstMarker) {
  // Trap 2001 at (4, 8), markers at (4, 3) and (4, 1): it runs from row 8 to row 3.
  WriteLayout("trap", Room(9, 10, {{4, 8, kTrapUp}, {4, 3, kTrapUpEnd}, {4, 1, kTrapUpEnd}}));
  MapCreator& m = Build("trap", 3);
  EXPECT_EQ(m.FindTrapUpEnd(4, 8), 3);
  EXPECT_EQ(m.FindTrapUpEnd(2, 8), -1);
  EXPECT_EQ(m.FindTrapDownEnd(4, 0), -1);
  Goods2001* rail = nullptr;
  std::vector<std::string> names;
  for (const auto& g : m.GetGoods()) {
    if (auto* r = g->GetComponent<Goods2001>()) rail = r;
    names.push_back(g->name());
  }
  ASSERT_NE(rail, nullptr);
  ExpectNear(rail->endPosition, {-5 + 4.0f, 0, 10 - 3.0f});
  // Trap, rail end 2012 at the trap, rail end 2011 at the end; the markers make nothing.
  ASSERT_EQ(m.GetGoods().size(), 3u);
  ExpectNear(m.GetGoods()[1]->transform()->localPosition(), m.GetWorldPositionUnscale(4, 8));
  ExpectNear(m.GetGoods()[2]->transform()->localPosition(), m.GetWorldPositionUnscale(4, 3));
}

TEST_F(MapsTest, StarGatesPairTwoByTwoInCreationOrder) {
  struct Case {
    std::vector<std::array<int, 3>> cells;
    std::vector<bool> paired;  // per gate in creation order (column by column)
  };
  const Case cases[] = {
      // 2016, 2017, 2016: one pair of 2016, the lone 2017 unpaired.
      {{{0, 0, kGate2016}, {1, 0, kGate2017}, {2, 0, kGate2016}}, {true, false, true}},
      // Three 2018: one pair and one unpaired gate.
      {{{0, 0, kGate2018}, {1, 0, kGate2018}, {2, 0, kGate2018}}, {true, true, false}},
      // A lone 2016 first ends the pairing for every later group.
      {{{0, 0, kGate2016}, {1, 0, kGate2017}, {2, 0, kGate2017}}, {false, false, false}},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string id = "gates" + std::to_string(n++);
    WriteLayout(id, Room(5, 3, c.cells));
    MapCreator& m = Build(id);
    ASSERT_EQ(m.GetGoods().size(), c.paired.size()) << id;
    for (std::size_t i = 0; i < c.paired.size(); ++i) {
      auto* gate = m.GetGoods()[i]->GetComponentInChildren<GoodStarGate>();
      ASSERT_NE(gate, nullptr);
      EXPECT_EQ(static_cast<bool>(gate->destination), c.paired[i]) << id << " gate " << i;
      if (gate->destination) {
        EXPECT_NE(gate->destination.Get(), m.GetGoods()[i]->transform());
      }
    }
  }
}

// The entities in the scene, in the order they were made; ElitesMade reads
// their elite marks and destroys them.
std::vector<EntityBase*> Entities() { return engine::FindObjectsOfType<EntityBase>(); }
std::vector<bool> ElitesMade() {
  std::vector<bool> elite;
  for (EntityBase* e : Entities()) {
    elite.push_back(e->m_bElite);
    engine::DestroyImmediate(e->gameObject());
  }
  return elite;
}

TEST_F(MapsTest, SoldiersAtTheTurnedAndTowersAtThePlainPosition) {
  WriteLayout("monsters", Room(11, 11, {{2, 3, kSoldier}, {6, 3, kTower}, {5, 5, kBoss}}));
  MapCreator& m = Build("monsters", 3);
  // Column by column: the soldier (2, 3), the boss (5, 5), the tower (6, 3),
  // each started as the entity of its id in the map builder's room.
  const std::vector<EntityBase*> made = Entities();
  ASSERT_EQ(made.size(), 3u);
  const int32_t ids[] = {3001, 5001, 8001};
  for (size_t i = 0; i < made.size(); ++i) EXPECT_EQ(made[i]->ClassID, ids[i]);
  ExpectNear(made[0]->position(), {7, 0, 3.69f});
  ExpectNear(made[2]->position(), m.GetWorldPosition(6, 3));
  EXPECT_EQ(MapCreator::GetEntityPath(3001), "Game/Soldier/SoldierNode3001");
  EXPECT_EQ(MapCreator::GetEntityPath(5001), "Game/Boss/BossNode5001");
  EXPECT_EQ(MapCreator::GetEntityPath(8001), "Game/Tower/TowerNode8001");
  EXPECT_EQ(m.allMonsters.at(3001), 1);
  EXPECT_EQ(m.allMonsters.count(8001), 0u);
  // A boss of 5001 or more marks the room; the next build counts it passed.
  EXPECT_TRUE(m.isLastRoomBossRoom);
  const int32_t passed = GameLogic::BattleData().GetPassBossRoom();
  WriteLayout("after", Room(5, 5, {}));
  Build("after");
  EXPECT_EQ(GameLogic::BattleData().GetPassBossRoom(), passed + 1);
  EXPECT_FALSE(m.isLastRoomBossRoom);
}

TEST_F(MapsTest, ASummonOfATowerGivesNothingThoughTheTowerExists) {
  WriteLayout("s", Room(11, 11, {}));
  MapCreator& m = Build("s", 3);
  EXPECT_EQ(m.CreateEntityCall(8001, 1, 2, false, false), nullptr);
  ASSERT_EQ(Entities().size(), 1u);
  EXPECT_EQ(Entities()[0]->ClassID, 8001);
  // A summoned monster, marked as one; a split child at its world point.
  EntityMonsterBase* soldier = m.CreateEntityCall(3001, 7, 3.69f, true, false);
  ASSERT_NE(soldier, nullptr);
  EXPECT_TRUE(soldier->bCall);
  EXPECT_TRUE(soldier->IsSpecialElite);
  EXPECT_FALSE(soldier->isReuse);
  EntityBase* child = m.CreateDivideEntity(nullptr, 3001, 7, 3.69f, false);
  ASSERT_NE(child, nullptr);
  EXPECT_TRUE(child->bDivide);
  ExpectNear(child->transform()->position(), {7, 0, 3.69f});
  // A missing template is reported, not a crash.
  EXPECT_EQ(m.CreateEntityCall(3999, 0, 0, false, false), nullptr);
  EXPECT_TRUE(log->Contains("Game/Soldier/SoldierNode3999 is missing"));
  // So is a template without an entity, or an id without a character row:
  // nothing is left of them.
  Write("Game/Soldier/SoldierNode3998.json", R"({"name": "3998"})");
  EXPECT_EQ(m.CreateEntityCall(3998, 0, 0, false, false), nullptr);
  EXPECT_TRUE(log->Contains("no entity component in the template of entity 3998"));
  Write("Game/Soldier/SoldierNode3997.json", R"({"name": "3997", "components": [{"type": "EntityMonsterBase"}]})");
  EXPECT_EQ(m.CreateEntityCall(3997, 0, 0, false, false), nullptr);
  EXPECT_TRUE(log->Contains("entity 3997 refused to start"));
  Steps(1);
  EXPECT_EQ(Entities().size(), 3u);
  EXPECT_EQ(engine::GameObject::Find("3998"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("3997"), nullptr);
}

TEST_F(MapsTest, WhileRestoringOnlyPlainGoodsAreMade) {
  goods[9018] = {900, 1, 1, 1};
  Write("Game/Goods/9018.json", R"({"components": [{"type": "GoodsBlock", "fields": {"solid": false}}]})");
  WriteLayout("restore", Room(11, 11, {{1, 1, kWall}, {2, 3, kSoldier}, {6, 3, kTower}}));
  LocalSave& save = LocalSave::Instance();
  // A saved run being resumed (its snapshot names a layout), a build of the
  // goods only, and a plain build.
  const struct {
    bool resumed, goodsOnly;
    size_t entities, goods;
  } cases[] = {{true, false, 0, 1}, {false, true, 0, 1}, {false, false, 2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.resumed) + " " + std::to_string(c.goodsOnly));
    save.mBattleIn = std::make_unique<LocalSaveParts::BattleInBase>();
    save.mBattleIn->TmxID = "restore";
    save.BattleIn_In = c.resumed;
    EXPECT_EQ(MapCreator::Restoring(), c.resumed);
    map.reset();
    map = std::make_unique<MapCreator>();
    map->goodsOnly = c.goodsOnly;
    MapCreator& m = Build("restore");
    EXPECT_EQ(m.GetGoods().size(), 1u);
    EXPECT_EQ(Entities().size(), c.entities);
    m.CreateOneGoods(9018, 5, 5);  // an event goods waits too
    EXPECT_EQ(m.GetGoods().size(), c.goods);
    for (EntityBase* e : Entities()) engine::DestroyImmediate(e->gameObject());
  }
  save.BattleIn_In = false;
  save.mBattleIn.reset();
  // Once the resumed run has landed, the room is built whole again.
  EXPECT_FALSE(MapCreator::Restoring());
}

TEST_F(MapsTest, HeroModeElites) {
  // Chapter 1 is played in hero mode.
  chapters[1].HeroMode = "hero";
  chars = {{3001, {11, true, false}}, {3016, {11, true, false}}};
  WriteLayout("hero", Room(5, 5, {{1, 1, kSoldier}, {3, 1, kSoldier3016}}));
  Build("hero");
  EXPECT_EQ(ElitesMade(), (std::vector<bool>{true, false}));  // 3016 is never elite
  EXPECT_TRUE(map->elitelist.empty());                        // emptied once the content is made
  GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, BattleModuleData::BattleSource::eChallenge1);
  Build("hero");
  EXPECT_EQ(ElitesMade(), (std::vector<bool>{false, false}));  // not entered from the main chapters
  GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, BattleModuleData::BattleSource::eWorld);

  // The difficulty switch makes soldiers with a DDA or elite row elite anyway.
  chapters[1].HeroMode = "";
  chars = {{3001, {11, false, false}}, {3016, {11, false, true}}};
  DDALogic::IsMonsterAI = true;
  Build("hero");
  DDALogic::IsMonsterAI = false;
  EXPECT_EQ(ElitesMade(), (std::vector<bool>{false, true}));
}

TEST_F(MapsTest, DecorationElementsByChapter) {
  // The chapter's tile id picks its weight string.
  chapters[1].TiledID = 6;
  ServeTables();
  MapCreator m;
  int variant = 0;
  m.GetRandomElement(1, variant);
  EXPECT_EQ(variant, 1);
  EXPECT_EQ(MapCreator::ElementName(1, variant), "element0101");
  chapters[1].TiledID = 1;
  ServeTables();
  std::set<int> seen;
  for (int i = 0; i < 60; ++i) seen.insert(m.GetRandomElementID(1));
  EXPECT_EQ(seen, (std::set<int>{1, 2}));
  EXPECT_EQ(m.GetRandomElementID(2), 1);
  // A slot the chapter lacks: reported, variant 1.
  EXPECT_EQ(m.GetRandomElementID(40), 1);
  EXPECT_TRUE(log->Contains("tile id 1 has no decoration slot 40"));
}

TEST_F(MapsTest, GoodsOfATurnedRoomStandAtTheirTurnedPositions) {
  WriteLayout("turned", Room(11, 11, {{2, 3, kWall}}));
  if (!map) map = std::make_unique<MapCreator>();
  roomObject = engine::GameObject::Create("Map0101");
  // As the sequencer places a room: a quarter turn, stretched 1.23 along its own x.
  roomObject->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
  roomObject->transform()->SetLocalScale({1.23f, 1, 1});
  control = roomObject->AddComponent<RoomControl>();
  MapCreator::Transfer t;
  t.roomctrl = control;
  t.resourcesid = 3;
  t.tmxid = "turned";
  map->CreateMap(t);
  ASSERT_EQ(map->GetGoods().size(), 1u);
  ExpectNear(map->GetGoods()[0]->transform()->position(), {7, 0, 3.69f});
  ExpectNear(map->GetGoods()[0]->transform()->position(), map->GetReverseWorldPosition(3, 2));
}
