// The battle camera rig: its size from the screen proportions, the easing
// toward the hero, the room states it follows in, the room bounds by height
// and room row, the placement for a new room and the start zoom.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameManager.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "framework/links/SdkManagerLink.h"
#include "maps/CameraControlM.h"
#include "maps/CameraStartCtrl.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace {

using battletest::BattleTest;
using engine::GameObject;
using engine::Vector3;

// Builds by hand what the rig needs to follow: a release manager, a living hero registered with
// it, the rig over its camera, and a battle in its running state. Tests then call the rig directly
// or let the engine step it.
class CameraControlTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // Set before the rig starts, because the rig works out its camera size from the screen at that
    // moment. These proportions leave the size at 0.5.
    engine::Screen::SetSize(1334, 750);
    holder = GameObject::Create("ReleaseManager").Get();
    release = holder->AddComponent<ReleaseManager>();
    heroObject = GameObject::Create("hero");
    hero = heroObject->AddComponent<EntityBase>();
    // The hero gets its data directly. The health must be above 0, since the rig does not follow a
    // dead hero.
    hero->m_EntityData = std::make_unique<EntityData>();
    hero->m_EntityData->CurrentHP = 100;
    release->Entity().SetSelf(hero);
    Zek::link::SdkManagerLink::Get().Bugly_Report = [this](std::string_view name, std::string_view message,
                                                           std::string_view) {
      reports.push_back(std::string(name) + ": " + std::string(message));
    };
    // The rig finds its camera in this tree when it starts, so Child and Camera have to be in
    // place before the step below.
    rigObject = GameObject::Create("CameraControlM");
    GameObject* child = GameObject::Create("Child", rigObject->transform()).Get();
    GameObject* camObject = GameObject::Create("Camera", child->transform()).Get();
    camera = camObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    rig = rigObject->AddComponent<CameraControlM>();
    Steps(1);  // the rig starts
    // Both states are needed for following; without them the rig would stand still in the tests
    // that call Follow.
    GameLogic::SetInGame(true);
    release->Game().SetRunning();
  }

  // Writes a map of w by h empty cells and makes it the current room. The bounds tests need it for
  // its height.
  void Room(const std::string& id, int w, int h) {
    std::string rows;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) rows += (x ? "," : "") + std::string("0");
      // Rows are joined by a comma and a line break, the last one by a line break alone, so the
      // data holds exactly w * h values.
      rows += y + 1 < h ? ",\n" : "\n";
    }
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map width=\"" + std::to_string(w) +
                       "\" height=\"" + std::to_string(h) + "\">\n <layer name=\"layer1\" width=\"" +
                       std::to_string(w) + "\" height=\"" + std::to_string(h) + "\">\n  <data encoding=\"csv\">\n" +
                       rows + "</data>\n </layer>\n</map>\n";
    // A file stream creates no folders, so an entry is written through Template first. Its .json
    // is then removed, which leaves the .tmx as the one map under this id.
    Template("Game/Map/Tiled/" + id, "");
    std::filesystem::remove(dir_ / "content" / ("Game/Map/Tiled/" + id + ".json"));
    std::ofstream(dir_ / "content" / ("Game/Map/Tiled/" + id + ".tmx")) << text;
    release->MapCreatorCtrl().MapID = id;
  }

  // Opens the bounds to 100 on every side so that they do not touch the positions used in the
  // easing tests. It sets currentMaxx, the right bound that Follow applies.
  void Wide() {
    rig->minx = rig->miny = -100;
    rig->currentMaxx = rig->maxy = 100;
  }

  Vector3 At() const { return rigObject->transform()->position(); }

  GameObject* holder = nullptr;
  ReleaseManager* release = nullptr;
  engine::Ref<GameObject> heroObject, rigObject;
  EntityBase* hero = nullptr;
  engine::Camera* camera = nullptr;
  CameraControlM* rig = nullptr;
  std::vector<std::string> reports;
};

TEST_F(CameraControlTest, TheRigSizesItsCameraFromTheScreen) {
  EXPECT_EQ(CameraControlM::Instance, rig);
  EXPECT_EQ(rig->m_Camera, camera);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 0.5f);
  EXPECT_FLOAT_EQ(rig->mCameraStartSize, 0.5f);
  // A wider screen: (750 / 1334) * 0.5 / (750 / 1666).
  engine::Engine::Instance().Reset();
  // At a height of 750 this screen is 1666.7 wide, taken as 1666. The size grows by 1666 / 1334,
  // from 0.5 to about 0.624.
  engine::Screen::SetSize(2400, 1080);
  engine::Ref<GameObject> other = GameObject::Create("CameraControlM");
  GameObject* child = GameObject::Create("Child", other->transform()).Get();
  auto* cam = GameObject::Create("Camera", child->transform())->AddComponent<engine::Camera>();
  other->AddComponent<CameraControlM>();
  Steps(1);
  EXPECT_NEAR(cam->orthographicSize, 0.5f * 1666.0f / 1334.0f, 1e-5f);
  // Half of 1666 by half of 750, so the rig's place follows the screen's width too.
  EXPECT_EQ(other->transform()->localPosition(), (Vector3{833, 375, -50}));
}

TEST_F(CameraControlTest, TheRigEasesTowardTheHeroAndSnapsWhenClose) {
  Wide();
  rigObject->transform()->SetPosition({0, 0, 0});
  heroObject->transform()->SetPosition({10, 0, 0});
  // Worked out: 30 * 1/60 = 0.5 toward the hero, and 0.5 / 5 = 0.1.
  rig->Follow(1.0f / 60);
  // Goal 0.5 closer (30 per second), a fifth of it this frame.
  EXPECT_NEAR(At().x, 0.1f, 1e-5f);
  EXPECT_NEAR(At().z, 0, 1e-6f);
  heroObject->transform()->SetPosition({0.25f, 0, 0.25f});
  rigObject->transform()->SetPosition({0.1f, 0, 0.1f});
  heroObject->transform()->SetPosition({0.2f, 2, 0.2f});
  rig->Follow(1.0f / 60);
  // 0.1 away on both axes: on the hero, then the bounds put the height to 0.
  EXPECT_EQ(At(), (Vector3{0.2f, 0, 0.2f}));
  // The bounds hold the rig.
  rig->currentMaxx = 0.15f;
  // The hero is within snapping distance, so the rig would land on 0.25; the right bound is
  // applied afterwards and holds it at 0.15.
  heroObject->transform()->SetPosition({0.25f, 0, 0.25f});
  rig->Follow(1.0f / 60);
  EXPECT_FLOAT_EQ(At().x, 0.15f);
}

TEST_F(CameraControlTest, TheRigFollowsOnlyWhileTheRoomIsPlayed) {
  Wide();
  heroObject->transform()->SetPosition({10, 0, 0});
  struct Case {
    GameManager::RoomState state;
    bool moves;
  };
  // The rig moves in two of these states. The list ends with one of them, so the still frames
  // checked after the loop are not due to the room state.
  const Case cases[] = {{GameManager::RoomState::Boss, false},
                        {GameManager::RoomState::Wait, false},
                        {GameManager::RoomState::Over, false},
                        {GameManager::RoomState::Runing, true},
                        {GameManager::RoomState::Throughing, true}};
  for (const Case& c : cases) {
    // Back to the origin before each case, because "moved" is read as x no longer being 0.
    rigObject->transform()->SetPosition({0, 0, 0});
    release->Game().SetRoomState(c.state);
    rig->Follow(1.0f / 60);
    EXPECT_EQ(At().x != 0, c.moves) << static_cast<int>(c.state);
  }
  // Paused, out of a battle or with a dead hero: still.
  rigObject->transform()->SetPosition({0, 0, 0});
  GameLogic::SetPause(true);
  rig->Follow(1.0f / 60);
  // The pause is lifted before the hero's health goes to 0, so each of the two conditions has to
  // stop the rig alone.
  GameLogic::SetPause(false);
  hero->m_EntityData->CurrentHP = 0;
  rig->Follow(1.0f / 60);
  EXPECT_EQ(At().x, 0);
  hero->m_EntityData->CurrentHP = 100;
  // Every frame through the engine too.
  Steps(3);
  EXPECT_GT(At().x, 0);
  // The plain follow sits on the hero.
  CameraControlM::CameraFollow = true;
  Steps(1);
  EXPECT_EQ(At(), heroObject->transform()->position());
}

TEST_F(CameraControlTest, TheRightBoundFollowsTheRoomHeight) {
  struct Case {
    const char* id;
    int w, h;
    float battle, settle, minx, miny, maxy;
  };
  // The battle and settle columns are the right bound after each of the two calls; the rest is
  // expected after both.
  const Case cases[] = {
      {"emptyroom27", 11, 27, 6, 13, 0, -3, 3},  // row 4: only the depth bounds
      {"emptyroom21", 11, 21, 1, 7, 0, 0, 0},    // row 1 has no camera bounds
      {"emptyroom40", 11, 40, 4, 4, -2, -6, 6},  // row 40: its own bounds in both states
  };
  for (const Case& c : cases) {
    // Every case starts from the same bounds, so nothing carries over from the room before. Where
    // a height defines no bound, the starting value is what comes back: 0 at the sides, 1 and 7 on
    // the right for height 21.
    rig->minx = rig->miny = rig->maxy = 0;
    rig->battleMaxx = 1;
    rig->settleMaxx = 7;
    Room(c.id, c.w, c.h);
    // Reads the room's height and then makes the battle bound the current one; the settle call
    // below does the same with the other bound. For height 40 both give 4, replacing 1 and 7.
    rig->SetCameraBattleMaxBound();
    EXPECT_FLOAT_EQ(rig->currentMaxx, c.battle) << c.id;
    rig->SetCameraSettleMaxBound();
    EXPECT_FLOAT_EQ(rig->currentMaxx, c.settle) << c.id;
    EXPECT_FLOAT_EQ(rig->minx, c.minx) << c.id;
    EXPECT_FLOAT_EQ(rig->miny, c.miny) << c.id;
    EXPECT_FLOAT_EQ(rig->maxy, c.maxy) << c.id;
  }
  // The message is evaluated only when the check fails, so front() is not reached on an empty
  // list.
  EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(CameraControlTest, AnUnlistedHeightIsReportedAndKeepsTheBounds) {
  Room("emptyroom33", 11, 33);
  // Values that differ from those in the other bounds test, so that keeping them can be told from
  // setting them.
  rig->battleMaxx = 2;
  rig->settleMaxx = 9;
  rig->SetCameraRoundBattleMaxX();
  EXPECT_FLOAT_EQ(rig->battleMaxx, 2);
  EXPECT_FLOAT_EQ(rig->settleMaxx, 9);
  ASSERT_FALSE(reports.empty());
  // The report carries the height of the room, 33, which is what a maintainer needs to add the
  // missing entry.
  EXPECT_EQ(reports.back(), "CameraControlM: 长度为33地图的相机范围未定义");
}

TEST_F(CameraControlTest, TheRigIsPlacedForEachRoom) {
  rig->minx = -3;
  rig->currentMaxx = 1;
  rig->miny = -1;
  rig->maxy = 1;
  rigObject->transform()->SetPosition({5, 2, 5});
  rig->ResetCameraPosition();  // the room sequencer's call
  // x is the left bound, -3, although 0 would lie within the bounds: a new room starts at its left
  // edge. The height is put to 0.
  EXPECT_EQ(At(), (Vector3{-3, 0, 0}));
  // The hero's door walk moves the rig and slows it.
  rig->SetCameraPosition({0.5f, 0, -1.2f});
  rig->SetCameraSpeed(5);
  // The depth of -1.2 is past the lower bound of -1 and stays, so this call places the rig without
  // applying the bounds. A later Follow would apply them.
  EXPECT_EQ(At(), (Vector3{0.5f, 0, -1.2f}));
  EXPECT_EQ(rig->speed, 5);
  rig->ResetCameraSpeed();
  EXPECT_EQ(rig->speed, 30);
  // A survivor-style run starts each room at the origin; the parkour run
  // moves the camera inside the rig.
  GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, BattleModuleData::BattleSource::eParkour);
  // The survivor answer is cached, so it has to be dropped after the change of source or the rig
  // would still be placed as in a plain run.
  GameLogic::BattleData().ResetInitData();
  rig->ResetCameraPosition();
  EXPECT_EQ(At(), (Vector3{0, 0, 0}));
  EXPECT_EQ(camera->gameObject()->transform()->localPosition().x, 6);
  // No hero: the origin.
  release->Entity().SetSelf(nullptr);
  rigObject->transform()->SetPosition({5, 2, 5});
  rig->ResetCameraPosition();
  EXPECT_EQ(At(), (Vector3{0, 0, 0}));
}

TEST_F(CameraControlTest, TheStartZoomOfAGoldDungeonEndsAtEightAndCallsBackOnce) {
  // Set before the zoom starts, because the source decides the end size: 8 here, 7.5 for the plain
  // run further down.
  GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, BattleModuleData::BattleSource::eGoldDungeon);
  // The callback captures this counter by reference, so it must live until the zoom has ended.
  int ended = 0;
  CameraControlM::PlayStartAnimate([&] { ++ended; });
  ASSERT_NE(rig->mStartCtrl, nullptr);
  EXPECT_FLOAT_EQ(rig->mStartCtrl->startsize, 6);
  EXPECT_FLOAT_EQ(rig->mStartCtrl->endsize, 8);
  Steps(10);  // about 0.17 s: between the two sizes
  EXPECT_GT(camera->orthographicSize, 6);
  EXPECT_LT(camera->orthographicSize, 8);
  // 22 steps in all, about 0.37 s, are enough to end the zoom; the size then stands at the end
  // value exactly.
  Steps(12);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 8);
  EXPECT_EQ(ended, 1);
  // More frames after the end must not call back again.
  Steps(5);
  EXPECT_EQ(ended, 1);
  // The battle screens' call: a plain run ends at 7.5.
  GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, BattleModuleData::BattleSource::eWorld);
  CameraControlM::PlayStartAnimate();
  EXPECT_FLOAT_EQ(camera->orthographicSize, 0.5f);  // the size is reset first
  Steps(30);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 7.5f);
}

TEST_F(CameraControlTest, ANewEndSizeWithoutAZoomStartsOneFromTheCurrentSize) {
  CameraControlM::PlayStartAnimate();
  // Half a second lets the first zoom finish at 7.5, so the next call finds none running.
  Steps(30);
  // With no zoom to redirect, the call starts a new one from the size on screen. Starting again
  // from 6 or from the reset size would make the picture jump.
  rig->UpdateCameraSize(10);
  ASSERT_TRUE(rig->mStartCtrl->bInit);
  EXPECT_FLOAT_EQ(rig->mStartCtrl->startsize, 7.5f);
  Steps(30);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 10);
}

}  // namespace
