// The UI metrics fitted to the screen, the render resolution chosen by the
// quality setting, and tips kept on screen with their pointer.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "BattleFixture.h"
#include "battle/GameLogic.h"
#include "framework/links/GameLogic.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/WidgetSystem.h"

namespace {

using battletest::BattleTest;
using engine::GameObject;

class ScreenMetricsTest : public BattleTest {
 protected:
  void Screen(int w, int h) {
    applied.clear();
    engine::Screen::SetSize(w, h);
    engine::Screen::SetResolutionHandler([this](int rw, int rh, bool full) {
      applied.emplace_back(rw, rh);
      EXPECT_TRUE(full);
    });
    GameLogic::InitScreenMetrics();
  }
  std::vector<std::pair<int, int>> applied;
};

TEST_F(ScreenMetricsTest, TheCanvasFitsTheDesignSizeToTheScreen) {
  struct Case {
    int w, h;
    int width, height;
    float widthScale, heightScale, offW, offH;
  };
  const Case cases[] = {
      {2400, 1080, 1666, 750, 1.2488756f, 1.0f, 166, 0},  // wider than the design: the height is kept
      {1024, 768, 1334, 1000, 1.0f, 1.3333334f, 0, 125},  // narrower: the width is kept
      {1334, 750, 1334, 750, 1.0f, 1.0f, 0, 0},
  };
  for (const Case& c : cases) {
    engine::Engine::Instance().Reset();
    Screen(c.w, c.h);
    EXPECT_EQ(GameLogic::Width, c.width) << c.w;
    EXPECT_EQ(GameLogic::Height, c.height) << c.w;
    EXPECT_FLOAT_EQ(GameLogic::WidthScale, c.widthScale) << c.w;
    EXPECT_FLOAT_EQ(GameLogic::HeightScale, c.heightScale) << c.w;
    EXPECT_FLOAT_EQ(GameLogic::OffW, c.offW) << c.w;
    EXPECT_FLOAT_EQ(GameLogic::OffH, c.offH) << c.w;
    EXPECT_EQ(GameLogic::ScreenSize.x, static_cast<float>(c.width));
    EXPECT_EQ(GameLogic::ResolutionWidth, c.w);
    // The base reads the same canvas size through its link.
    EXPECT_EQ(Zek::link::GameLogic::Width(), c.width);
    EXPECT_EQ(Zek::link::GameLogic::Height(), c.height);
  }
}

// A desktop window resized later: the metrics follow its new size (as the
// base's link reads them), unless a fixed UI size was set.
TEST_F(ScreenMetricsTest, TheMetricsFollowAResizedScreenButNotAFixedSize) {
  Screen(2400, 1080);
  engine::Screen::SetSize(1024, 768);
  EXPECT_EQ(Zek::link::GameLogic::Width(), 1334);
  EXPECT_EQ(GameLogic::Height, 1000);
  EXPECT_EQ(GameLogic::ScreenWidth, 1024);
  Zek::link::GameLogic::SetScreenSize(1280, 720);
  engine::Screen::SetSize(2400, 1080);
  EXPECT_EQ(Zek::link::GameLogic::Width(), 1280);
  EXPECT_EQ(Zek::link::GameLogic::Height(), 720);
}

TEST_F(ScreenMetricsTest, TheQualitySettingChoosesTheRenderSize) {
  struct Case {
    int quality;
    std::pair<int, int> size;
    bool fits;
  };
  const Case cases[] = {
      {1, {720, 324}, true},                               // 480 x 216 raised by 1.5
      {2, {1080, 486}, true},   {4, {1920, 864}, true},    // 1920 is not raised
      {5, {2160, 972}, true},   {6, {2400, 1080}, false},  // 4096 is larger than the screen: its own size
      {9, {2400, 1080}, false},                            // a stored quality outside the table counts as the highest
  };
  for (const Case& c : cases) {
    engine::Engine::Instance().Reset();
    engine::PlayerPrefs::SetFile({});
    Screen(2400, 1080);
    GameLogic::SetQualityID(c.quality);
    GameLogic::UpdateResolution();
    ASSERT_EQ(applied.size(), 1u) << c.quality;
    EXPECT_EQ(applied[0], c.size) << c.quality;
    EXPECT_EQ(GameLogic::ResolutionWidth, c.size.first);
    EXPECT_EQ(GameLogic::ResolutionHeight, c.size.second);
    const auto it = GameLogic::mQualitys.find(c.quality);
    engine::Engine::Instance().Reset();
    Screen(2400, 1080);
    EXPECT_EQ(GameLogic::SetResolution(it != GameLogic::mQualitys.end() ? it->second : 4096), c.fits) << c.quality;
  }
}

TEST_F(ScreenMetricsTest, TheSameWidthIsAppliedOnce) {
  Screen(2400, 1080);
  GameLogic::SetResolution(1920, 864);
  GameLogic::SetResolution(1920, 1000);        // another height, the same width: nothing
  Zek::link::GameLogic::ResetMaxResolution();  // 1920 again, through the base's link
  EXPECT_EQ(applied, (std::vector<std::pair<int, int>>{{1920, 864}}));
  GameLogic::SetResolution(800, 360);
  EXPECT_EQ(applied.back(), (std::pair<int, int>{1200, 540}));
  EXPECT_EQ(GameLogic::mBeforeWidth, 800);
}

TEST_F(ScreenMetricsTest, TheMaximumResolutionOnASmallScreenIsTheScreen) {
  Screen(1280, 720);
  GameLogic::ResetMaxResolution();
  // 1280 below 1920: the applied size is raised by 1.5 as every small width is.
  EXPECT_EQ(applied, (std::vector<std::pair<int, int>>{{1920, 1080}}));
}

// A world camera over the origin and an overlay canvas of the screen's size
// with a 100 x 40 tip in its middle.
class TipTest : public ScreenMetricsTest {
 protected:
  void SetUp() override {
    ScreenMetricsTest::SetUp();
    engine::Screen::SetSize(1280, 720);
    engine::WidgetSystem::Install();
    engine::Canvas::SetScreenSize({1280, 720});
    GameObject* rig = GameObject::Create("CameraControlM").Get();
    GameObject* child = GameObject::Create("Child", rig->transform()).Get();
    GameObject* camObject = GameObject::Create("Camera", child->transform()).Get();
    camObject->transform()->SetPosition({0, 0, -10});
    auto* camera = camObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5;  // 72 pixels per unit on 720 rows
    canvasObject = GameObject::Create("Canvas");
    canvas = canvasObject->AddComponent<engine::Canvas>();
    tipObject = GameObject::Create("Tip", canvasObject->transform());
    tip = tipObject->AddComponent<engine::RectTransform>();
    tip->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    tip->SetSizeDelta({100, 40});
    arrowObject = GameObject::Create("Arrow", tipObject->transform());
    Steps(1);
  }
  engine::Ref<GameObject> canvasObject, tipObject, arrowObject;
  engine::Canvas* canvas = nullptr;
  engine::RectTransform* tip = nullptr;
};

TEST_F(TipTest, ATipOnScreenStaysWhereItIsAndHidesItsArrow) {
  const engine::Vector2 screen = GameLogic::GetScreenPoint({1, 0, 0});
  EXPECT_NEAR(screen.x, 640 + 72, 0.5f);
  EXPECT_NEAR(screen.y, 360, 0.5f);
  const engine::Vector2 p = GameLogic::GetTipPos(tip, {1, 0, 0});
  EXPECT_NEAR(p.x, 72, 0.5f);
  EXPECT_NEAR(p.y, 50, 0.5f);  // raised by 50 above the point
  const engine::Vector2 q = GameLogic::GetClampPos({1, 0, 0}, canvas, tip, arrowObject->transform());
  EXPECT_NEAR(q.x, p.x, 1e-3f);
  EXPECT_NEAR(q.y, p.y, 1e-3f);
  EXPECT_FALSE(arrowObject->activeSelf());
}

TEST_F(TipTest, ATipOffScreenIsKeptInsideAndItsArrowTurnsAwayFromTheEdge) {
  const engine::Rect r = GameLogic::CalRectByCanvas(canvas, {100, 40});
  EXPECT_NEAR(r.xMin(), -590, 0.5f);
  EXPECT_NEAR(r.xMax(), 590, 0.5f);
  EXPECT_NEAR(r.yMin(), -340, 0.5f);
  EXPECT_NEAR(r.yMax(), 340, 0.5f);
  const engine::Vector2 q = GameLogic::GetClampPos({20, 0, 0}, canvas, tip, arrowObject->transform());
  EXPECT_NEAR(q.x, 590, 0.5f);
  EXPECT_NEAR(q.y, 50, 0.5f);
  EXPECT_TRUE(arrowObject->activeSelf());
  const engine::Vector3 up = arrowObject->transform()->up();
  EXPECT_NEAR(up.x, -1, 1e-3f);
  EXPECT_NEAR(up.y, 0, 1e-3f);
  // Below the screen: the arrow's up axis goes up.
  GameLogic::GetClampPos({0, -20, 0}, canvas, tip, arrowObject->transform());
  EXPECT_NEAR(arrowObject->transform()->up().y, 1, 1e-3f);
}

}  // namespace
