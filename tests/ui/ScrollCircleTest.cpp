// The on-screen stick: presses on either half, drags clamped to the radius,
// the record's direction and heading, the double-tap mode, the keyboard pass
// the resumption of a drag when the stick shows again, and the stick's drawn
// base and knob.
#include <functional>

#include "UiFixture.h"
#include "framework/driver/Updater.h"
#include "framework/links/GameLogic.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Screen.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/ScrollCircle.h"
#include "ui/StickLook.h"

namespace {

using uitest::UiTest;

class ScrollCircleTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::InputSystem::Install();
    engine::Screen::SetSize(1334, 750);
    Zek::link::GameLogic::SetScreenSize(1334, 750);
    ScrollCircle::ClearEvents();
    object = engine::GameObject::Create("Joy");
    stick = object->AddComponent<ScrollCircle>();
    stick->mRadius = 100;
    stick->mRadiusSmall = 60;
    auto record = [this](const char* kind) {
      return engine::Event<JoyData>::Handler(this, kind, [this, kind](JoyData d) {
        events.push_back(kind);
        last = d;
      });
    };
    ScrollCircle::On_JoyTouchStart().Add(record("start"));
    ScrollCircle::On_JoyTouching().Add(record("move"));
    ScrollCircle::On_JoyTouchEnd().Add(record("end"));
    Steps(1);  // the keyboard's first idle frame raises one end
    events.clear();
  }
  void TearDown() override {
    ScrollCircle::ClearEvents();
    engine::Screen::Reset();
    UiTest::TearDown();
  }
  // A pointer event at canvas point (x, y) from the screen centre.
  static engine::PointerEventData At(float x, float y, int id = 0) {
    engine::PointerEventData d;
    d.pointerId = id;
    d.position = {667 + x, 375 + y};
    return d;
  }
  engine::Ref<engine::GameObject> object;
  ScrollCircle* stick = nullptr;
  std::vector<std::string> events;
  JoyData last;
};

TEST_F(ScrollCircleTest, APressAndReleaseWithoutDragStartAndEndAtRest) {
  auto down = At(-200, 0);
  stick->OnPointerDown(down);
  EXPECT_EQ(last.name, "MoveJoy");
  EXPECT_EQ(last.action, "Run");
  EXPECT_EQ(last.length, 0);
  EXPECT_EQ(last.direction, engine::Vector3(0, 0, 0));
  EXPECT_FLOAT_EQ(last.angle, 90);
  stick->OnPointerUp(down);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
}

TEST_F(ScrollCircleTest, DragsGiveDirectionHeadingAndClampedLength) {
  struct Case {
    float dx, dy;
    engine::Vector3 direction;
    float angle, length;
  };
  engine::Vector3 knob;
  stick->onDrag = [&](engine::Vector3 k, engine::Quaternion) { knob = k; };
  for (const Case& c : {Case{0, 50, {0, 0, 1.23f}, 0, 50}, Case{50, 0, {1, 0, 0}, 90, 50},
                        Case{0, -30, {0, 0, -1.23f}, 180, 30}, Case{0, 400, {0, 0, 1.23f}, 0, 100}}) {
    auto down = At(-300, 0);
    stick->OnPointerDown(down);
    auto drag = At(-300 + c.dx, c.dy);
    stick->OnDrag(drag);
    EXPECT_NEAR(last.direction.x, c.direction.x, 1e-5) << c.dx << "," << c.dy;
    EXPECT_NEAR(last.direction.z, c.direction.z, 1e-5) << c.dx << "," << c.dy;
    EXPECT_FLOAT_EQ(last.angle, c.angle) << c.dx << "," << c.dy;
    EXPECT_FLOAT_EQ(last.length, c.length) << c.dx << "," << c.dy;
    EXPECT_LE(knob.Magnitude(), 60.0001f);
    stick->OnPointerUp(drag);
  }
}

TEST_F(ScrollCircleTest, TheRightHalfIsNotTheSticksButTheCentreLineIs) {
  auto centre = At(0, 0);
  stick->OnPointerDown(centre);
  EXPECT_EQ(events, (std::vector<std::string>{"start"}));
  // A second finger on the right while the first rests: the first is ignored.
  auto right = At(200, 0, 1);
  stick->OnPointerDown(right);
  EXPECT_TRUE(stick->disable);
  auto drag = At(-20, 0);
  stick->OnDrag(drag);
  stick->OnPointerUp(drag);
  EXPECT_EQ(events, (std::vector<std::string>{"start"}));
  // The same right press during a drag changes nothing.
  auto left = At(-100, 0);
  stick->OnPointerDown(left);
  auto move = At(-80, 0);
  stick->OnDrag(move);
  stick->OnPointerDown(right);
  EXPECT_FALSE(stick->disable);
  stick->OnPointerUp(move);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "start", "move", "end"}));
}

TEST_F(ScrollCircleTest, DoubleTapModeCountsPressesOnTheBattleClockAndNeverStartsTheStick) {
  int taps = 0;
  ScrollCircle::OnDoubleClick() = [&] { ++taps; };
  auto press = [&] {
    auto d = At(-100, 0);
    stick->OnPointerDown(d);
    stick->OnPointerUp(d);
  };
  press();
  Steps(6);  // 0.1 s
  press();   // second within 0.2 s: no hero, counts but invokes nothing
  EXPECT_EQ(taps, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"end", "end"}));
  EXPECT_FALSE(stick->touchdown);
}

TEST_F(ScrollCircleTest, TheKeyboardStartsMovesAndEndsOnce) {
  engine::Input::InjectKey(engine::KeyCode::D, true);
  Steps(3);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "move", "move"}));
  EXPECT_EQ(last.direction, engine::Vector3(1, 0, 0));
  EXPECT_FLOAT_EQ(last.angle, 90);
  engine::Input::InjectKey(engine::KeyCode::D, false);
  Steps(3);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "move", "move", "end"}));
  EXPECT_EQ(stick->KeyBoard_State, "End");

  int dashes = 0;
  ScrollCircle::On_DashPress().Add(engine::Event<>::Handler(this, "dash", [&] { ++dashes; }));
  engine::Input::InjectKey(engine::KeyCode::J, true);
  Steps(2);
  engine::Input::InjectKey(engine::KeyCode::J, false);
  EXPECT_EQ(dashes, 1);
}

TEST_F(ScrollCircleTest, ShowingTheStickWithoutATouchRecentresTheKnobSilently) {
  auto down = At(-200, 0);
  stick->OnPointerDown(down);
  auto drag = At(-150, 0);
  stick->OnDrag(drag);
  object->SetActive(false);
  events.clear();
  object->SetActive(true);  // no touch on the screen
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(stick->m_Data.length, 0);
  EXPECT_EQ(stick->Origin, engine::Vector3(0, 0, 0));
}

}  // namespace

namespace {

// The stick's drawn look: a base and a knob under the stick, placed by its
// hooks in canvas units from the screen centre.
TEST_F(ScrollCircleTest, TheDrawnLookRestsLowerLeftMeetsAPressAndItsKnobFollowsTheDrag) {
  auto* area = object->AddComponent<engine::RectTransform>();
  area->SetAnchorMin({0, 0});
  area->SetAnchorMax({0.5f, 1});
  StickLook::Draw(*stick);
  StickLook::Draw(*stick);  // a second call changes nothing
  ASSERT_EQ(object->transform()->childCount(), 1u);
  engine::Transform* look = object->transform()->Find(StickLook::kLookName);
  ASSERT_NE(look, nullptr);
  // The look's frame spans the whole screen from the left-half area.
  auto* frame = look->gameObject()->GetComponent<engine::RectTransform>();
  EXPECT_EQ(frame->anchorMin(), engine::Vector2(0, 0));
  EXPECT_EQ(frame->anchorMax(), engine::Vector2(2, 1));
  // The area takes presses through a see-through target.
  ASSERT_NE(object->GetComponent<engine::Image>(), nullptr);
  EXPECT_EQ(object->GetComponent<engine::Image>()->color().a, 0);
  auto* base = look->Find("base")->gameObject()->GetComponent<engine::RectTransform>();
  auto* knob = look->Find("knob")->gameObject()->GetComponent<engine::RectTransform>();
  const engine::Vector2 rest = StickLook::RestPosition(1334, 750);
  EXPECT_EQ(rest, engine::Vector2(-467, -195));
  struct Stage {
    const char* name;
    std::function<void()> act;
    engine::Vector2 base, knob;
  };
  auto down = At(-300, -100);
  auto drag = At(-100, -100);
  for (const Stage& s : {Stage{"idle", [] {}, rest, rest},
                         Stage{"press", [&] { stick->OnPointerDown(down); }, {-300, -100}, {-300, -100}},
                         // The knob stops at the small radius (60) from the press.
                         Stage{"drag", [&] { stick->OnDrag(drag); }, {-300, -100}, {-240, -100}},
                         Stage{"release", [&] { stick->OnPointerUp(drag); }, rest, rest}}) {
    s.act();
    // (Screen points come back through the viewport: near, not exact.)
    EXPECT_NEAR(base->anchoredPosition().x, s.base.x, 0.01f) << s.name;
    EXPECT_NEAR(base->anchoredPosition().y, s.base.y, 0.01f) << s.name;
    EXPECT_NEAR(knob->anchoredPosition().x, s.knob.x, 0.01f) << s.name;
    EXPECT_NEAR(knob->anchoredPosition().y, s.knob.y, 0.01f) << s.name;
  }
}

}  // namespace
