// The immediate-mode debug GUI: items stack down their area, the wheel
// scrolls the view under the mouse (never above the top), a click flips a
// toggle, and what a frame submits is shown after that frame's end.
#include "WidgetFixture.h"
#include "platform/render/Screen.h"
#include "platform/widgets/DebugGui.h"

namespace widgets_test {
namespace {

class GuiProbe : public Component {
 public:
  void LateUpdate() override {
    DebugGui::BeginArea({500, 0, 200, 600});
    scroll = DebugGui::BeginScrollView(scroll);
    on = DebugGui::Toggle(on, "list");
    DebugGui::SetLabelStyle(16, {0, 0, 1, 1}, true);
    for (int i = 0; i < rows; ++i) DebugGui::Label("row " + std::to_string(i));
    DebugGui::EndScrollView();
    DebugGui::EndArea();
  }
  Vector2 scroll;
  bool on = true;
  int rows = 3;
};

class DebugGuiTest : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    Screen::SetResolution(800, 600, false);
    probe = GameObject::Create("Probe")->AddComponent<GuiProbe>();
  }
  GuiProbe* probe = nullptr;
};

TEST_F(DebugGuiTest, AFramesItemsStackDownTheirAreaAndShowAfterTheFrame) {
  EXPECT_TRUE(DebugGui::shown().empty());
  Step();
  const auto& items = DebugGui::shown();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_TRUE(DebugGui::pending().empty());
  EXPECT_EQ(items[0].kind, DebugGuiItem::Kind::Toggle);
  EXPECT_TRUE(items[0].on);
  EXPECT_EQ(items[0].fontSize, 13);  // the default before any style
  float y = items[0].rect.yMax();
  for (size_t i = 1; i < items.size(); ++i) {
    EXPECT_EQ(items[i].text, "row " + std::to_string(i - 1));
    EXPECT_FLOAT_EQ(items[i].rect.y, y);
    EXPECT_FLOAT_EQ(items[i].rect.x, 500);
    EXPECT_EQ(items[i].fontSize, 16);
    EXPECT_TRUE(items[i].bold);
    EXPECT_EQ(items[i].color, Color(0, 0, 1, 1));
    EXPECT_EQ(items[i].clip, (Rect{500, 0, 200, 600}));
    y = items[i].rect.yMax();
  }
  // A frame that submits nothing shows nothing after it.
  probe->SetEnabled(false);
  Step();
  EXPECT_TRUE(DebugGui::shown().empty());
}

TEST_F(DebugGuiTest, TheWheelScrollsTheViewUnderTheMouseAndAClickFlipsTheToggle) {
  Step();
  const Rect toggle = DebugGui::shown().front().rect;
  // Input's mouse has its origin at the bottom left.
  const Vector2 onToggle{toggle.center().x, 600 - toggle.center().y};
  struct Case {
    const char* what;
    Vector2 mouse;
    Vector2 wheel;
    float scroll;
  } cases[] = {
      {"up past the top stays at the top", onToggle, {0, 1}, 0},
      {"down three default lines (13 + 4 pixels) a notch", onToggle, {0, -1}, 51},
      {"outside the area nothing moves", {100, 300}, {0, -1}, 51},
  };
  for (const Case& c : cases) {
    Input::InjectMouseMove(c.mouse);
    Input::InjectMouseWheel(c.wheel);
    Step();
    EXPECT_FLOAT_EQ(probe->scroll.y, c.scroll) << c.what;
  }
  EXPECT_FLOAT_EQ(DebugGui::shown()[1].rect.y, DebugGui::shown()[0].rect.yMax());
  EXPECT_FLOAT_EQ(DebugGui::shown()[0].rect.y, -51);
  // Back to the top, then a click on the toggle closes the list.
  probe->scroll = {};
  Step();
  Input::InjectMouseButton(0, true, onToggle);
  Step();
  Input::InjectMouseButton(0, false, onToggle);
  EXPECT_FALSE(probe->on);
  EXPECT_FALSE(DebugGui::shown().front().on);
  // A click elsewhere changes nothing.
  Input::InjectMouseButton(0, true, {100, 100});
  Step();
  EXPECT_FALSE(probe->on);
}

}  // namespace
}  // namespace widgets_test
