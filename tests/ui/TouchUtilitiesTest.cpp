// The touch utilities on the real event system: touches that pass through
// elements to a button, a drag that stays with the element that accepted it,
// the game's battle tip passing a touch to the stick below it, the drag
// switch with its scaled threshold, and the UI camera's set-up.
#include "UiFixture.h"
#include "battle/GameLogic.h"
#include "framework/links/GameLogic.h"
#include "framework/resources/ResourceManager1.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/res/Resources.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/EventHandlers.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/WidgetSystem.h"
#include "ui/window/EventSystemCtrl.h"
#include "ui/window/UICameraCtrl.h"
#include "ui/window/UITouchPass.h"

namespace {

using uitest::UiTest;

// Notes the drag events it is handed.
class DragProbe : public engine::Component,
                  public engine::IInitializePotentialDragHandler,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
 public:
  // The four handlers append to one list, so `seen` keeps the order of delivery across all kinds
  // of event and not just how many of each came.
  void OnInitializePotentialDrag(engine::PointerEventData&) override { seen.push_back("init"); }
  void OnBeginDrag(engine::PointerEventData&) override { seen.push_back("begin"); }
  void OnDrag(engine::PointerEventData&) override { seen.push_back("drag"); }
  void OnEndDrag(engine::PointerEventData&) override { seen.push_back("end"); }
  std::vector<std::string> seen;
};

// Elements are siblings on one 800 x 600 canvas, so the order in which a test creates them decides
// which one a touch meets first: the later one lies on top.
class TouchUtilitiesTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::WidgetSystem::Install();
    engine::Input::Reset();
    // The screen size is set before the canvas exists, so the canvas never lives with another
    // size. `centre_` is the middle of this size, (400, 300), and must change with it.
    engine::Canvas::SetScreenSize({800, 600});
    canvas_ = engine::GameObject::Create("Canvas");
    canvas_->AddComponent<engine::Canvas>();
  }
  void TearDown() override {
    engine::Input::Reset();
    UiTest::TearDown();
  }
  // The Image gives the element something a touch can hit. The returned pointer is not owning; the
  // object hangs under the canvas, which outlives the test body.
  engine::GameObject* Element(const char* name, engine::Vector2 size) {
    engine::Ref<engine::GameObject> o = engine::GameObject::Create(name, canvas_->transform());
    o->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
    o->AddComponent<engine::Image>();
    return o.Get();
  }
  // The same finger, id 1, is used throughout, so Began, Moved and Ended form one gesture. Each
  // phase gets a step of its own, so the event system handles it before the next one is injected.
  void Touch(engine::TouchPhase phase, engine::Vector2 p) {
    engine::Input::InjectTouch(1, phase, p);
    Steps(1);
  }
  engine::Ref<engine::GameObject> canvas_;
  const engine::Vector2 centre_{400, 300};
};

TEST_F(TouchUtilitiesTest, ATouchPassesThroughOneOrTwoElementsToTheButtonBelow) {
  int clicks = 0;
  engine::GameObject* button = Element("Button", {200, 200});
  button->AddComponent<engine::Button>()->onClick().AddListener([&] { ++clicks; });
  Element("Pass1", {300, 300})->AddComponent<UITouchPass>();
  // The click count carries over between rounds: one pass element gives the first click, and
  // adding a second on top must give exactly one more.
  for (int passes = 1; passes <= 2; ++passes) {
    if (passes == 2) Element("Pass2", {300, 300})->AddComponent<UITouchPass>();
    Touch(engine::TouchPhase::Began, centre_);
    Touch(engine::TouchPhase::Ended, centre_);
    EXPECT_EQ(clicks, passes) << passes << " pass elements";
  }
  // Beside the button only the pass elements are hit: nothing is clicked.
  Touch(engine::TouchPhase::Began, {260, 300});
  // x = 260 is 140 left of the centre: outside the button's half width of 100, inside the pass
  // elements' 150.
  Touch(engine::TouchPhase::Ended, {260, 300});
  EXPECT_EQ(clicks, 2);
}

TEST_F(TouchUtilitiesTest, ADragStaysWithTheElementThatAcceptedItAndEndsEmpty) {
  auto* probe = Element("Scroll", {200, 200})->AddComponent<DragProbe>();
  auto* pass = Element("Pass", {600, 600})->AddComponent<UITouchPass>();
  // A small threshold, so the first move of 50 pixels already begins the drag.
  engine::WidgetSystem::Instance().eventSystem().SetPixelDragThreshold(5);
  Touch(engine::TouchPhase::Began, centre_);
  // The target is chosen at the press, before any movement.
  EXPECT_EQ(pass->dragTarget(), probe->gameObject());
  // Out of the probe's rectangle and on: the drag still goes to it.
  Touch(engine::TouchPhase::Moved, {450, 300});
  // 160 right of the centre is beyond the probe's half width of 100 but still over the pass
  // element, which reaches 300 to each side.
  Touch(engine::TouchPhase::Moved, {560, 300});
  Touch(engine::TouchPhase::Ended, {560, 300});
  // Init, begin, at least one drag and end. The number of drag calls is left open, and this check
  // also guards the indexing below.
  ASSERT_GE(probe->seen.size(), 4u);
  EXPECT_EQ(probe->seen.front(), "init");
  EXPECT_EQ(probe->seen[1], "begin");
  EXPECT_EQ(probe->seen.back(), "end");
  // The end of the drag clears the target, so the next gesture starts without one.
  EXPECT_EQ(pass->dragTarget(), nullptr);
  // Later drag events reach nobody.
  const size_t before = probe->seen.size();
  engine::PointerEventData late;
  // Called directly, without the event system, to show that the pass element itself drops events
  // once it has no target.
  pass->OnDrag(late);
  pass->OnEndDrag(late);
  EXPECT_EQ(probe->seen.size(), before);
}

TEST_F(TouchUtilitiesTest, TheGamesBattleTipLetsATouchThroughToTheStickBelow) {
  // The stick's area lies under the tip line the battle shows over it.
  auto* stick = Element("MoveJoy", {800, 600})->AddComponent<DragProbe>();
  engine::Resources::SetContentRoot(ROOMFALL_RUNTIME_CONTENT_DIR);
  auto source = ResourceManager1::Load<engine::ObjectTemplate>("Game/UI/TipsUIOne");
  ASSERT_TRUE(source);
  // Instantiated after the stick under the same canvas, so the tip is the later sibling and is hit
  // first.
  engine::GameObject* tip = engine::Instantiate(source, canvas_->transform()).Get();
  ASSERT_NE(tip, nullptr);
  // The component must come from the game's template; the test does not add it.
  ASSERT_NE(tip->GetComponent<UITouchPass>(), nullptr);
  engine::WidgetSystem::Instance().eventSystem().SetPixelDragThreshold(5);
  Touch(engine::TouchPhase::Began, centre_);
  Touch(engine::TouchPhase::Moved, {300, 300});
  Touch(engine::TouchPhase::Ended, {300, 300});
  ASSERT_GE(stick->seen.size(), 3u);
  EXPECT_EQ(stick->seen.front(), "init");
  EXPECT_EQ(stick->seen[1], "begin");
  EXPECT_EQ(stick->seen.back(), "end");
}

TEST_F(TouchUtilitiesTest, TheDragSwitchKeepsTheScaledThresholdAndIgnoresRepeats) {
  engine::EventSystem& events = engine::WidgetSystem::Instance().eventSystem();
  events.SetPixelDragThreshold(10);
  // The scale and the base threshold are both in place before the component is created, because it
  // works out its default from them: 10 x 1.55.
  GameLogic::WidthScale = 1.55f;
  engine::Ref<engine::GameObject> o = engine::GameObject::Create("EventSystem");
  auto* ctrl = o->AddComponent<EventSystemCtrl>();
  Steps(1);
  EXPECT_EQ(EventSystemCtrl::Instance, ctrl);
  EXPECT_EQ(ctrl->defaultDragThreshold, 15);  // 15.5 truncated
  EXPECT_EQ(events.pixelDragThreshold(), 15);
  ctrl->SetDragEnable(false);
  EXPECT_EQ(events.pixelDragThreshold(), EventSystemCtrl::kNoDrag);
  // 3 is a marker that neither switch position would write, so it survives only if the repeated
  // call leaves the threshold alone.
  events.SetPixelDragThreshold(3);
  ctrl->SetDragEnable(false);  // no change: the second switch-off does nothing
  EXPECT_EQ(events.pixelDragThreshold(), 3);
  ctrl->SetDragEnable(true);
  EXPECT_EQ(events.pixelDragThreshold(), 15);
  // The scale is static and would otherwise carry over into later tests.
  GameLogic::WidthScale = 0;
}

TEST_F(TouchUtilitiesTest, TheUICameraTakesHalfTheUIHeightAndRemovesItsSetUp) {
  // Odd sizes show that the halves are whole numbers: 1921 gives 960 and 1081 gives 540, not 960.5
  // and 540.5.
  Zek::link::GameLogic::SetScreenSize(1921, 1081);
  engine::Ref<engine::GameObject> o = engine::GameObject::Create("UICamera");
  auto* camera = o->AddComponent<engine::Camera>();
  // Held through a Ref, which tests false once the component is destroyed; a plain pointer could
  // not show the removal checked at the end.
  engine::Ref<UICameraCtrl> ctrl(o->AddComponent<UICameraCtrl>());
  Steps(1);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 540);
  EXPECT_EQ(o->transform()->localPosition(), engine::Vector3(960, 540, -100));
  EXPECT_FALSE(ctrl);
}

}  // namespace
