// Room control: the door colliders, signs, goods nodes, the bottom collider
// position, the clouds and the gates.
#include "MapsFixture.h"
#include "battle/BattleFixture.h"
#include "battle/ReleaseManager.h"
#include "platform/physics/BoxCollider.h"
#include "stage_tables/StageRunLink.h"
#include "stage_tables/StageTables.h"
#include "tables/queries/CompiledTables.h"

using engine::GameObject;
using engine::Vector3;

namespace {

GameObject* ChildNode(GameObject* parent, const std::string& name) {
  return GameObject::Create(name, parent->transform()).Get();
}

// Only root is a counted reference. The raw pointers name nodes and components below it, so they
// are good only while the room object lives.
struct RoomObject {
  engine::Ref<GameObject> root;
  GameObject *door, *up, *upside, *down, *layerIcon, *bossSign, *nowater, *cloud01, *cloud02;
  RoomControl* control;
  RoomGateCtrl* gate;
};

// A room template as the sequencer makes it, then its control added.
RoomObject MakeRoom() {
  RoomObject r;
  r.root = GameObject::Create("Map010101");
  GameObject* colliders = ChildNode(r.root.Get(), "Collider");
  r.door = ChildNode(colliders, "door");
  r.up = ChildNode(colliders, "up");
  r.upside = ChildNode(colliders, "upside");
  r.down = ChildNode(colliders, "down");
  // The position and the box size feed the bottom collider test, which expects -12 plus half the
  // depth of 1 plus the offset asked for.
  r.down->transform()->SetPosition({-12, 0, 0});
  r.down->AddComponent<engine::BoxCollider>()->SetSize({30, 1, 1});
  GameObject* wallUp = ChildNode(r.root.Get(), "WallUp");
  GameObject* layer = ChildNode(wallUp, "Layer");
  r.layerIcon = ChildNode(layer, "Map_LayerIcon");
  r.bossSign = ChildNode(layer, "BossParent");
  r.nowater = ChildNode(wallUp, "nowater");
  GameObject* gate = ChildNode(wallUp, "gate");
  r.gate = gate->AddComponent<RoomGateCtrl>();
  // The gate counts an opening only when it has a sprite to animate, so without this renderer
  // openPlays would stay at 0.
  r.gate->gata1 = ChildNode(gate, "sprite")->AddComponent<engine::SpriteRenderer>();
  // This text mesh is the one that receives the room number and is read back through texts_layer.
  ChildNode(r.layerIcon, "text")->AddComponent<engine::TextMesh>();
  GameObject* cloud = ChildNode(r.root.Get(), "Cloud");
  r.cloud01 = ChildNode(cloud, "cloud01");
  r.cloud02 = ChildNode(cloud, "cloud02");
  // Added last, so that the nodes and the gate are in place for whatever the control looks up.
  r.control = r.root->AddComponent<RoomControl>();
  return r;
}

// Fills in just the id, the type and the height. The height bounds the clouds: the default of 11
// lets them lie up to 5 from the middle.
RoomGenerateBase::Room RoomRecord(int id, RoomGenerateBase::RoomType type, int height = 11) {
  RoomGenerateBase::Room room;
  room.RoomID = id;
  room.roomType = type;
  room.RoomHeight = height;
  return room;
}

}  // namespace

TEST_F(MapsTest, TheDoorCollidersFollowTheDoor) {
  RoomObject r = MakeRoom();
  // A room starts closed, with "up" blocking and both "door" and "upside" off. Opening swaps all
  // three.
  r.control->Init(RoomControlBase::Mode_LevelData{RoomRecord(1, RoomGenerateBase::RoomType::eNormal), std::nullopt});
  EXPECT_FALSE(r.control->IsDoorOpen());
  EXPECT_FALSE(r.door->activeSelf());
  EXPECT_TRUE(r.up->activeSelf());
  EXPECT_FALSE(r.upside->activeSelf());
  r.control->OpenDoor(true);
  EXPECT_TRUE(r.control->IsDoorOpen());
  EXPECT_TRUE(r.door->activeSelf());
  EXPECT_FALSE(r.up->activeSelf());
  EXPECT_TRUE(r.upside->activeSelf());
  // Opening twice plays the gate twice; closing plays nothing.
  r.control->OpenDoor(true);
  r.control->OpenDoor(false);
  // Two calls with true count two plays even though the door was already open, and the call with
  // false adds none.
  EXPECT_EQ(r.gate->openPlays, 2);
  EXPECT_FALSE(r.door->activeSelf());
  // The sign text shows the room number.
  EXPECT_EQ(r.control->texts_layer[0]->text(), "1");
}

TEST_F(MapsTest, SignsBeforeABossRoomAndInTheFirstRoom) {
  using RT = RoomGenerateBase::RoomType;
  // An empty next stands for a room with nothing after it. The boss sign takes the place of the
  // layer icon when a boss room follows, and room 0 shows neither sign.
  struct Case {
    int room;
    std::optional<RT> next;
    bool layer, boss;
  };
  for (const Case& c :
       {Case{0, RT::eNormal, false, false}, Case{3, RT::eNormal, true, false}, Case{4, RT::eBoss, false, true},
        Case{5, std::nullopt, true, false}, Case{0, std::nullopt, false, false}}) {
    RoomObject r = MakeRoom();
    RoomControlBase::Mode_LevelData data{RoomRecord(c.room, RT::eNormal), std::nullopt};
    if (c.next) data.nextroom = RoomRecord(c.room + 1, *c.next);
    r.control->Init(data);
    EXPECT_EQ(r.layerIcon->activeSelf(), c.layer) << c.room;
    EXPECT_EQ(r.bossSign->activeSelf(), c.boss) << c.room;
  }
}

// A chapter of the stage-3 look: the waterless wall shows exactly when the
// run's map builder finds no water in the middle columns.
TEST_F(MapsTest, StageThreeRoomsShowTheirWaterlessWall) {
  // The chapter is served before the Reset, so that StageTables reads this row. With room 2 as the
  // current room, its style sequence "03;01" yields style 3, which is checked before any room is
  // built.
  roomfall::test::ServeCompiledTables(
      {{"Stage_Level_stagechapter",
        battletest::FullCsv("Stage_Level_stagechapter", "ID,TiledID,StyleSequence", {"101,1,03;01"})}});
  TableTool::StageTables::Reset();
  TableTool::StageRunLink::Get().CurrentRoomID = [] { return std::optional<int32_t>(2); };
  engine::Ref<GameObject> holder = GameObject::Create("ReleaseManager");
  MapCreator& builder = holder->AddComponent<ReleaseManager>()->MapCreatorCtrl();
  ASSERT_EQ(TableTool::StageTables::Instance().Chapters().GetStyleID(), 3);
  struct Case {
    const char* layout;
    int waterX;
    bool wallShown;
  };
  for (const Case& c : {Case{"wet", 6, false}, Case{"dry", 1, true}}) {
    // The layout is 11 columns wide. Water at column 6 counts as the middle and hides the wall,
    // while water at column 1 lies near the edge and leaves it showing.
    WriteLayout(c.layout, Room(11, 5, {{c.waterX, 2, kWater}}));
    RoomObject r = MakeRoom();
    MapCreator::Transfer t;
    t.roomctrl = r.control;
    t.resourcesid = 1;
    t.tmxid = c.layout;
    // The map has to be built before Init, because the wall is chosen from the water in the layout
    // just created.
    builder.CreateMap(t);
    // The wall starts in the opposite state to the expected one, so the check passes only if Init
    // really switches it.
    r.nowater->SetActive(!c.wallShown);
    r.control->Init(RoomControlBase::Mode_LevelData{RoomRecord(2, RoomGenerateBase::RoomType::eNormal), std::nullopt});
    EXPECT_EQ(r.nowater->activeSelf(), c.wallShown) << c.layout;
  }
  // Another look leaves the wall alone.
  TableTool::StageRunLink::Get().CurrentRoomID = [] { return std::optional<int32_t>(12); };
  RoomObject r = MakeRoom();
  r.control->Init(RoomControlBase::Mode_LevelData{RoomRecord(12, RoomGenerateBase::RoomType::eNormal), std::nullopt});
  EXPECT_TRUE(r.nowater->activeSelf());
  // The served chapter is withdrawn and the tables are reset, so that later tests do not find it.
  roomfall::test::ServeCompiledTables({});
  TableTool::StageTables::Reset();
}
TEST_F(MapsTest, GoodsNodesBottomColliderAndClearing) {
  RoomObject r = MakeRoom();
  // A "down" box 1 deep at x = -12: -12 + 0.5 + 2.
  EXPECT_NEAR(r.control->GetBottomColliderPosition(2).x, -9.5f, 1e-4f);
  GameObject* goods = r.control->GoodsParent();
  // The goods node is made once and handed out again on later calls.
  EXPECT_EQ(goods, r.control->GoodsParent());
  EXPECT_EQ(goods->transform()->localPosition(), Vector3{});
  engine::Ref<GameObject> a = ChildNode(goods, "a");
  engine::Ref<GameObject> drop = ChildNode(r.control->GetGoodsDropParent(), "coin");
  r.control->ClearGoods();
  // Cleared objects are gone only after a step, so the references are tested after one. ClearGoods
  // spares the drops, and Clear takes them too.
  Steps(1);
  EXPECT_FALSE(a);
  EXPECT_TRUE(drop);
  r.control->Clear();
  Steps(1);
  EXPECT_FALSE(drop);
}

TEST_F(MapsTest, CloudsKeepApartAndCross) {
  RoomObject r = MakeRoom();
  r.control->Init(
      RoomControlBase::Mode_LevelData{RoomRecord(1, RoomGenerateBase::RoomType::eNormal, 11), std::nullopt});
  EXPECT_NEAR(r.control->randomheight, 5, 1e-4f);
  // Both heights lie between -5 and 5, and the clouds must be at least 4 apart so that they do not
  // cross on the same line.
  EXPECT_GE(std::abs(r.control->cloud01y - r.control->cloud02y), 4);
  EXPECT_LE(std::abs(r.control->cloud01y), 5.0001f);
  const float t1 = r.control->mCloud01MoveTime, t2 = r.control->mCloud02MoveTime;
  // One cloud is fast (70 to 90) and the other slow (120 to 140). Which is which is left to
  // chance, so both orders are accepted.
  EXPECT_TRUE((t1 >= 70 && t1 <= 90 && t2 >= 120 && t2 <= 140) || (t2 >= 70 && t2 <= 90 && t1 >= 120 && t1 <= 140));
  EXPECT_EQ(r.cloud01->transform()->localPosition().x, 15);
  Steps(60);
  EXPECT_LT(r.cloud01->transform()->localPosition().x, 15);
  // Clouds start once per control.
  const float before = r.control->mCloud01MoveTime;
  // An empty std::any carries no level data, and Init must accept it. The move time stays as it
  // was, which shows that a second Init does not start the clouds again.
  r.control->Init(std::any{});
  EXPECT_EQ(r.control->mCloud01MoveTime, before);
}

TEST_F(MapsTest, ARoomTooShallowForItsCloudsStillStarts) {
  RoomObject r = MakeRoom();
  // With a height of 2 the usual gap of 4 cannot fit. Init must still return rather than go on
  // drawing heights, and the cloud must stay within 1 of the middle.
  r.control->Init(RoomControlBase::Mode_LevelData{RoomRecord(1, RoomGenerateBase::RoomType::eNormal, 2), std::nullopt});
  EXPECT_LE(std::abs(r.control->cloud01y), 1);
}

TEST_F(MapsTest, GateVariantsPlayTheirOwnAnimations) {
  GameObject* gate = GameObject::Create("gate").Get();
  auto* two = gate->AddComponent<RoomGateCtrl_Map02>();
  // Each variant has its animation names as soon as it is added, before any door is opened.
  EXPECT_EQ(two->openUpAni, "strgate_open_up");
  EXPECT_EQ(two->openDownAni, "strgate_open_down");
  EXPECT_EQ(gate->AddComponent<RoomGateCtrl_Map17>()->openUpAni, "harbor_door_open_up");
  two->OpenDoor(true);
  EXPECT_EQ(two->openPlays, 0);  // no gate sprite: nothing plays
}
