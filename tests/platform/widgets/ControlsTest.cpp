/*
 * Drives toggles, a slider and buttons through their setters and simulated pointer input, then
 * checks the state, listener calls and tint that result. Each test hangs its widgets on a canvas
 * built in SetUp, whose centre is screen point (400, 300), so pointer positions are that centre
 * plus a widget's offset. Listeners append to local vectors or counters, which lets a test check
 * the order and number of notifications as well as the final value.
 */
#include "WidgetFixture.h"
#include "platform/core/Time.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/ToggleGroup.h"

namespace widgets_test {
namespace {

class ControlsTest : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    canvas = MakeCanvas();
  }
  // The box is 40 units square, so toggles placed 100 units apart leave gaps of 60 and a tap at
  // the centre of one cannot touch its neighbour.
  Toggle* MakeToggle(const std::string& name, Vector2 at) {
    Image* box = MakeImage(name, canvas->transform(), {40, 40}, at);
    return box->gameObject()->AddComponent<Toggle>();
  }
  Canvas* canvas = nullptr;
};

TEST_F(ControlsTest, ToggleGroupKeepsExactlyOneOn) {
  Ref<GameObject> groupObject = GameObject::Create("Group");
  auto* group = groupObject->AddComponent<ToggleGroup>();
  Toggle* a = MakeToggle("A", {-100, 0});
  Toggle* b = MakeToggle("B", {0, 0});
  Toggle* c = MakeToggle("C", {100, 0});
  Image* check = MakeImage("Check", b->transform(), {20, 20});
  b->SetGraphic(check);
  std::vector<std::string> changes;
  for (Toggle* t : {a, b, c}) {
    t->SetGroup(group);
    // The toggle pointer is captured by value because it changes with each pass of the loop; the
    // vector is shared by reference to record one common order.
    t->onValueChanged().AddListener(
        [&changes, t](bool on) { changes.push_back(t->gameObject()->name() + (on ? "+" : "-")); });
  }
  a->SetIsOn(true);
  EXPECT_FALSE(check->enabled());
  Tap({400, 300});  // B
  EXPECT_TRUE(b->isOn());
  EXPECT_FALSE(a->isOn());
  EXPECT_TRUE(check->enabled());
  // A's switch-off is heard before B's switch-on, although the tap was on B.
  EXPECT_EQ(changes, (std::vector<std::string>{"A+", "A-", "B+"}));
  // Clicking the one that is on does not leave the group empty.
  Tap({400, 300});
  EXPECT_TRUE(b->isOn());
  group->SetAllowSwitchOff(true);
  Tap({400, 300});
  EXPECT_FALSE(b->isOn());
  EXPECT_FALSE(group->AnyTogglesOn());
  // The silent setter adds no entry, so B's switch-off remains the last change.
  c->SetIsOnWithoutNotify(true);
  EXPECT_EQ(changes.back(), "B-");
}

TEST_F(ControlsTest, SliderClampsRoundsAndFollowsThePointer) {
  Image* track = MakeImage("Track", canvas->transform(), {200, 20});
  auto* slider = track->gameObject()->AddComponent<Slider>();
  RectTransform* fill = MakeRect("Fill", track->transform(), {0, 0});
  slider->SetFillRect(fill);
  slider->SetMinValue(10);
  slider->SetMaxValue(20);
  std::vector<float> heard;
  // Added after the range is set, so the list holds only changes made from here on.
  slider->onValueChanged().AddListener([&heard](float v) { heard.push_back(v); });
  struct Case {
    float set, expected;
  };
  for (Case c : {Case{15, 15}, Case{50, 20}, Case{-3, 10}, Case{12.25f, 12.25f}}) {
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.set;
  }
  // Turning rounding on changes the current value at once, 12.25 to 12, and listeners hear it.
  slider->SetWholeNumbers(true);
  EXPECT_FLOAT_EQ(slider->value(), 12);
  // The value 12 lies (12 - 10) / (20 - 10) = 0.2 of the way along the range.
  EXPECT_FLOAT_EQ(fill->size().x, 200 * 0.2f);
  // Pressing at three quarters of the track, then dragging to its end.
  Press({300 + 150, 300});
  EXPECT_FLOAT_EQ(slider->value(), 18);  // 17.5 rounded
  // 195 of 200 units gives 19.75, which rounds to 20; the move past the end gives 20 again, so
  // listeners hear 20 only once.
  MoveTo({300 + 195, 305});
  MoveTo({300 + 400, 305});  // past the end: clamped
  Release({300 + 400, 305});
  EXPECT_FLOAT_EQ(slider->value(), 20);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 1);
  EXPECT_EQ(heard, (std::vector<float>{15, 20, 10, 12.25f, 12, 18, 20}));
  slider->SetInteractable(false);
  Tap({310, 300});
  EXPECT_FLOAT_EQ(slider->value(), 20);
}

TEST_F(ControlsTest, ButtonTintFadesToItsStateOnUnscaledTime) {
  Image* face = MakeImage("Button", canvas->transform(), {100, 40});
  auto* button = face->gameObject()->AddComponent<Button>();
  ColorBlock colors;
  colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
  colors.fadeDuration = 0.1f;
  button->SetColors(colors);
  engine::Time::SetTimeScale(0);  // a paused game still fades its buttons
  Step();
  EXPECT_EQ(face->tint(), colors.normalColor);
  Press({400, 300});
  // The fade of 0.1 s lasts six such frames, so three take red from 1 to 0.75.
  Step(2);  // three frames of 1/60 s: about half way
  EXPECT_NEAR(face->tint().r, 0.75f, 0.1f);
  EXPECT_LT(face->tint().r, 0.9f);
  EXPECT_FLOAT_EQ(face->tint().a, 1);
  for (int i = 0; i < 4; ++i) Step();
  EXPECT_EQ(face->tint(), colors.pressedColor);
  // A new state mid-fade starts from the colour shown.
  Release({400, 300});
  Step();
  // The fade back begins at 0.5, so an early frame is only slightly brighter; a restart from the
  // normal colour would already exceed 0.7.
  EXPECT_GT(face->tint().r, 0.5f);
  EXPECT_LT(face->tint().r, 0.7f);
  for (int i = 0; i < 7; ++i) Step();
  EXPECT_EQ(face->tint(), colors.normalColor);
  // The time scale is global and would otherwise stay at zero for later tests.
  engine::Time::SetTimeScale(1);
}

TEST_F(ControlsTest, ButtonTintFollowsItsState) {
  Image* face = MakeImage("Button", canvas->transform(), {100, 40});
  auto* button = face->gameObject()->AddComponent<Button>();
  ColorBlock colors;
  colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
  colors.disabledColor = {0.2f, 0.2f, 0.2f, 0.5f};
  // With no fade time the tint is checked right after each state change, with no Step between.
  colors.fadeDuration = 0;
  button->SetColors(colors);
  Step();
  EXPECT_EQ(face->tint(), colors.normalColor);
  Press({400, 300});
  EXPECT_EQ(face->tint(), colors.pressedColor);
  Release({400, 300});
  EXPECT_EQ(face->tint(), colors.normalColor);
  button->SetInteractable(false);
  EXPECT_EQ(face->tint(), colors.disabledColor);
  // A listener that removes itself while the click is raised is not called again.
  button->SetInteractable(true);
  int calls = 0;
  int id = 0;
  // The listener captures the id by reference, as its value is known only once AddListener has
  // returned.
  id = button->onClick().AddListener([&] {
    ++calls;
    button->onClick().RemoveListener(id);
  });
  Tap({400, 300});
  Tap({400, 300});
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace widgets_test
