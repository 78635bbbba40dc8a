// A room of soldiers 3001 to 3010 with the hero, acting headless for 60 s
// with the game's own moves and controllers: the monsters' entity steps
// advance their aim and move controllers, so the moves really walk. The same
// seed gives the same positions frame for frame, another seed differs; a
// monster whose AI has no class or no character row stands with one report;
// closed by outer walls, the room keeps every soldier inside.
#include <algorithm>
#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "AIFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHitCtrl.h"
#include "entities/EntityManager.h"
#include "entities/EntityMonsterBase.h"
#include "entity_view/MoveControl.h"
#include "framework/links/GameLogic.h"
#include "maps/FindPath.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "tables/Character_Char.h"
#include "tables/generated/LocalModels.h"

namespace aitest {
namespace {

// A monster made without its model: the room's steps are the monster's own.
class RoomSoldier : public EntityMonsterBase {
 public:
  using EntityCallBase::CreateAI;
  using EntityCallBase::MakeControllers;
};

class SoldierRoomTest : public AITest {
 protected:
  static constexpr int kSize = 11;

  // An open 11 x 11 room around the origin with its path grid.
  void MakeRoom() {
    engine::PhysicsLayers& layers = engine::Physics::layers();
    layers.Reset();
    int i = 8;
    for (const char* name : {"Player", "MapOutWall", "Stone", "Waters"}) layers.SetLayerName(i++, name);
    GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, BattleModuleData::BattleSource::eWorld);
    auto* release = engine::GameObject::Create("release")->AddComponent<ReleaseManager>();
    MapCreator& map = release->MapCreatorCtrl();
    map.width = kSize;
    map.height = kSize;
    map.CombineOffset = {-(kSize - 1) / 2.0f, (kSize - 1) / 2.0f};
    map.findpathRect.Reset(kSize, kSize, 0);
    map.tiledata.Reset(kSize, kSize, 0);
    release->Path().Init(map.findpathRect);
    release->Entity().SetSelf(hero);
  }

  // Outer walls facing inward half a cell beyond the room's outer cells.
  static constexpr float kWallX = (kSize - 1) / 2.0f * 1.23f + 0.6f;
  static constexpr float kWallZ = (kSize - 1) / 2.0f + 0.6f;
  void MakeOuterWalls() {
    struct Side {
      float x, z, sx, sz;
    };
    for (const Side w : {Side{0, kWallZ + 0.5f, 2 * kWallX + 2, 1}, Side{0, -kWallZ - 0.5f, 2 * kWallX + 2, 1},
                         Side{kWallX + 0.5f, 0, 1, 2 * kWallZ + 2}, Side{-kWallX - 0.5f, 0, 1, 2 * kWallZ + 2}}) {
      engine::Ref<engine::GameObject> o = engine::GameObject::Create("wall");
      o->SetLayer(engine::LayerMask::NameToLayer("MapOutWall"));
      o->transform()->SetPosition({w.x, 0, w.z});
      o->AddComponent<engine::BoxCollider>()->SetSize({w.sx, 2, w.sz});
      soldiers_.push_back(o);
    }
    engine::Physics::SyncTransforms();
  }

  // A soldier of the id at (x, 0, z) whose character row is looked up or
  // left out; its controllers are the entity view's, its AI by class.
  RoomSoldier* MakeSoldier(int32_t id, float x, float z, bool withRow = true) {
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("soldier" + std::to_string(id));
    go->SetLayer(engine::LayerMask::NameToLayer("Player"));
    go->AddComponent<engine::CapsuleCollider>()->SetRadius(0.4f);
    auto* s = go->AddComponent<RoomSoldier>();
    s->ClassID = id;
    s->m_Data = withRow ? TableTool::LocalModelManager::Instance().Character_Char()->GetBeanById(id) : nullptr;
    s->m_Type = EntityType::Soldier;
    s->m_EntityData = std::make_unique<EntityData>();
    s->m_EntityData->MaxHP = s->m_EntityData->CurrentHP = 100;
    s->m_EntityData->attribute->MoveSpeed.InitValueCount(s->m_Data != nullptr ? s->m_Data->Speed : 180);
    s->m_EntityData->attribute->RotateSpeed.InitValueCount(360);
    s->m_AniCtrl = std::make_unique<RecAnimator>();
    s->mHitCtrl = std::make_unique<EntityHitCtrl>();
    s->mHitCtrl->Init(s);
    s->SetPosition(engine::Vector3(x, 0, z));
    s->SetHatredTarget(hero);
    s->MakeControllers();
    s->CreateAI();
    soldiers_.push_back(go);
    return s;
  }

  // Positions of every soldier, every frame, for 60 s on the seed.
  std::vector<engine::Vector3> Run(uint64_t seed) {
    // Each run starts from a fresh engine, as a run of the game does.
    soldiers_.clear();
    TearDown();
    SetUp();
    MakeRoom();
    Zek::link::GameLogic::SetRandomSeed(seed);
    std::vector<EntityBase*> room;
    for (int32_t id = 3001; id <= 3010; ++id) room.push_back(MakeSoldier(id, static_cast<float>(id - 3005), -3));
    std::vector<engine::Vector3> trace;
    for (int frame = 0; frame < 60 * 60; ++frame) {
      Steps(1);
      for (EntityBase* m : room) trace.push_back(m->position());
    }
    return trace;
  }

  void TearDown() override {
    soldiers_.clear();
    AITest::TearDown();
  }

  std::vector<engine::Ref<engine::GameObject>> soldiers_;
};

TEST_F(SoldierRoomTest, TheSameSeedGivesTheSameRoomFrameForFrame) {
  const std::vector<engine::Vector3> first = Run(7);
  const std::vector<engine::Vector3> again = Run(7);
  const std::vector<engine::Vector3> other = Run(8);
  ASSERT_EQ(first.size(), again.size());
  for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], again[i]) << "at sample " << i;
  EXPECT_NE(first, other);
  EXPECT_EQ(Reports("AI moves:"), 0) << "every move of these soldiers takes its arguments";
  EXPECT_EQ(Reports("AI: no move class"), 0) << "every move these soldiers name is made";
  EXPECT_EQ(Reports("Physics:"), 0);
}

// The burrowing soldiers dive with the game's own dive: each goes under (5
// below the floor, its colliders off) and comes up again; between dives its
// collider and HP-bar counts are where they started.
TEST_F(SoldierRoomTest, TheBurrowingSoldiersDiveAndComeUpWhole) {
  MakeRoom();
  std::vector<RoomSoldier*> room;
  for (int32_t id : {3016, 3031, 3055}) room.push_back(MakeSoldier(id, static_cast<float>(id % 7) - 3, -3));
  std::vector<bool> dived(room.size(), false);
  for (int frame = 0; frame < 60 * 30; ++frame) {
    Steps(1);
    for (size_t i = 0; i < room.size(); ++i) {
      RoomSoldier* s = room[i];
      if (s->position().y <= -5) {
        dived[i] = true;
        EXPECT_LE(s->collidercount, 0);
        EXPECT_LE(s->showhpcount, 0);
      }
      if (s->position().y == 0 && s->collidercount > 0) {
        EXPECT_EQ(s->collidercount, 1) << s->ClassID;
        EXPECT_LE(s->showhpcount, 1) << s->ClassID;
      }
    }
  }
  for (size_t i = 0; i < room.size(); ++i) EXPECT_TRUE(dived[i]) << room[i]->ClassID;
  EXPECT_EQ(Reports("AI: no move class"), 0);
  EXPECT_EQ(Reports("AI moves:"), 0);
}

TEST_F(SoldierRoomTest, TheSoldiersMovesWalkThemThroughTheRoom) {
  MakeRoom();
  std::vector<RoomSoldier*> room;
  for (int32_t id = 3001; id <= 3010; ++id) room.push_back(MakeSoldier(id, static_cast<float>(id - 3005), -3));
  std::vector<engine::Vector3> start;
  for (RoomSoldier* s : room) start.push_back(s->position());
  std::vector<float> farthest(room.size(), 0.0f);
  for (int frame = 0; frame < 60 * 60; ++frame) {
    Steps(1);
    for (size_t i = 0; i < room.size(); ++i)
      farthest[i] = std::max(farthest[i], (room[i]->position() - start[i]).Magnitude());
  }
  // Soldiers with a chase, a wander, a grid-line walk or a charge among their
  // actions walk; 3005 and 3006 only wait and shoot.
  struct Case {
    int32_t id;
    bool walks;
  };
  for (const Case c : {Case{3001, true}, Case{3002, true}, Case{3003, true}, Case{3004, true}, Case{3005, false},
                       Case{3006, false}, Case{3007, true}, Case{3008, true}, Case{3009, true}, Case{3010, true}}) {
    const size_t i = static_cast<size_t>(c.id - 3001);
    if (c.walks) {
      EXPECT_GT(farthest[i], 0.5f) << c.id;
    } else {
      EXPECT_EQ(farthest[i], 0.0f) << c.id;
    }
  }
}

TEST_F(SoldierRoomTest, OuterWallsKeepEverySoldierInsideTheRoom) {
  MakeRoom();
  MakeOuterWalls();
  std::vector<RoomSoldier*> room;
  for (int32_t id = 3001; id <= 3010; ++id) room.push_back(MakeSoldier(id, static_cast<float>(id - 3005), -3));
  const float radius = 0.4f;
  float nearest = kWallX;  // the smallest gap any soldier left to a wall
  for (int frame = 0; frame < 60 * 60; ++frame) {
    Steps(1);
    for (RoomSoldier* s : room) {
      const engine::Vector3 p = s->position();
      ASSERT_LE(std::abs(p.x), kWallX - radius) << s->ClassID << " at frame " << frame;
      ASSERT_LE(std::abs(p.z), kWallZ - radius) << s->ClassID << " at frame " << frame;
      nearest = std::min({nearest, kWallX - radius - std::abs(p.x), kWallZ - radius - std::abs(p.z)});
    }
  }
  EXPECT_LT(nearest, 0.1f) << "some soldier walked up to a wall";
  EXPECT_EQ(Reports("Physics:"), 0);
}

// A monster without an AI class stands idle, as an entity with no AI does by
// design (the crystal bearers): an info line, no warning. One without a row
// is reported once.
TEST_F(SoldierRoomTest, AMonsterWithoutAnAIClassStandsAndOneWithoutARowIsReportedWhileTheRoomActs) {
  MakeRoom();
  RoomSoldier* noClass = MakeSoldier(3123, 2, -2);  // neither an AI class nor a row
  RoomSoldier* noRow = MakeSoldier(3009, -2, -2, false);
  RoomSoldier* acts = MakeSoldier(3009, 0, -3);
  const engine::Vector3 before = acts->position();
  Steps(60 * 10);
  EXPECT_EQ(noClass->position(), engine::Vector3(2, 0, -2));
  EXPECT_EQ(noRow->position(), engine::Vector3(-2, 0, -2));
  EXPECT_NE(acts->position(), before);
  EXPECT_EQ(Reports("has no AI class AI3123"), 0);
  EXPECT_EQ(Reports("has no character row"), 1);
}

// Every move that soldiers 3001 to 3010 name is a move of the game: a name
// the moves cannot make becomes a move that ends at once, and the soldier
// stands where it should walk.
TEST_F(SoldierRoomTest, EveryMoveTheRoomsSoldiersNameIsMade) {
  MakeRoom();
  for (int32_t id = 3001; id <= 3010; ++id) MakeSoldier(id, static_cast<float>(id - 3005), -3);
  Steps(60 * 20);
  // A move the moves cannot make is reported, once per class.
  EXPECT_EQ(Reports("no move class"), 0);
  EXPECT_EQ(Reports("takes no arguments"), 0);
}

// Every soldier's list names its moves with values those moves take: a
// move of the game that a list cannot build would stand the soldier still.
TEST_F(SoldierRoomTest, EverySoldiersListPassesItsMovesValuesTheyTake) {
  MakeRoom();
  for (int32_t id = 3001; id <= 3063; ++id) {
    if (!AIBase::Registry::Instance().Contains("AI" + std::to_string(id))) continue;
    SCOPED_TRACE(id);
    MakeSoldier(id, 0, -3);
  }
  Steps(60);
  for (const std::string& r : reports) EXPECT_EQ(r.find("AI moves:"), std::string::npos) << r;
}

}  // namespace
}  // namespace aitest
