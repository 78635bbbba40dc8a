#include "platform/widgets/ScrollRect.h"

#include <cmath>

#include "WidgetFixture.h"
#include "platform/widgets/RectMask2D.h"

namespace widgets_test {
namespace {

// A 200 x 200 view at the screen centre over a 200 x 600 list hanging from
// its top edge: it scrolls 400 units vertically.
class ScrollRectTest : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    Canvas* canvas = MakeCanvas();
    Image* view = MakeImage("View", canvas->transform(), {200, 200});
    view->gameObject()->AddComponent<RectMask2D>();
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    content = MakeRect("Content", view->transform(), {200, 600}, {0, 0}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    Step();
  }
  // Drags from the centre by `dy` pixels over `frames` frames.
  void Drag(float dy, int frames, bool release = true) {
    Press(centre);
    for (int i = 1; i <= frames; ++i)
      MoveTo(centre + Vector2{0, dy * static_cast<float>(i) / static_cast<float>(frames)});
    if (release) Release(centre + Vector2{0, dy});
  }
  float y() { return content->anchoredPosition().y; }

  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  const Vector2 centre{400, 300};
};

TEST_F(ScrollRectTest, ClampedViewNeverShowsPastItsEnds) {
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  scroll->SetInertia(false);
  struct Case {
    float drag, expected;
  };
  // The content follows the finger from where the drag began: the first
  // frame past the threshold, 30 px into a 150 px drag in five steps.
  for (Case c : {Case{-150, 0}, Case{150, 120}, Case{1000, 400}, Case{-1000, 0}}) {
    SetUp();
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetInertia(false);
    Drag(c.drag, 5);
    Step(30);
    EXPECT_NEAR(y(), c.expected, 0.5f) << c.drag;
    EXPECT_GE(y(), -0.01f);
    EXPECT_LE(y(), 400.01f);
  }
}

TEST_F(ScrollRectTest, ElasticViewStretchesWhileDraggedAndSnapsBack) {
  scroll->SetMovementType(ScrollRect::MovementType::Elastic);
  Drag(-150, 5, false);
  float stretched = y();
  EXPECT_LT(stretched, -1.0f);    // pulled past the top
  EXPECT_GT(stretched, -140.0f);  // but less than the finger moved
  Release(centre + Vector2{0, -150});
  float previous = y();
  int frames = 0;
  while (std::fabs(y()) > 0.5f && frames < 120) {
    Step();
    EXPECT_GE(y(), previous - 0.01f);  // moves back steadily, no bounce past the edge
    EXPECT_LE(y(), 0.01f);
    previous = y();
    ++frames;
  }
  EXPECT_LT(frames, 60) << "a 0.1 s spring is home within a second";
  Step(30);
  EXPECT_NEAR(y(), 0, 0.5f);
  EXPECT_EQ(scroll->velocity(), (Vector2{0, 0}));
}

TEST_F(ScrollRectTest, FlickCoastsAndSlowsDown) {
  Drag(120, 4);
  float released = y();
  Step();
  float first = y() - released;
  EXPECT_GT(first, 0.0f) << "keeps moving after the finger lifts";
  EXPECT_GT(scroll->velocity().y, 0.0f);
  float v = scroll->velocity().y;
  Step(5);
  EXPECT_LT(scroll->velocity().y, v);
  Step(600);
  EXPECT_EQ(scroll->velocity().y, 0.0f);
  EXPECT_GE(y(), -0.5f);
  EXPECT_LE(y(), 400.5f);
}

TEST_F(ScrollRectTest, NormalisedPositionReadsAndMovesTheContent) {
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);  // top shown
  std::vector<Vector2> heard;
  scroll->onValueChanged().AddListener([&heard](Vector2 p) { heard.push_back(p); });
  struct Case {
    float normalised, anchoredY;
  };
  for (Case c : {Case{0, 400}, Case{0.5f, 200}, Case{1, 0}, Case{0.25f, 300}}) {
    scroll->SetVerticalNormalizedPosition(c.normalised);
    EXPECT_NEAR(y(), c.anchoredY, 0.01f) << c.normalised;
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.normalised, 1e-4f);
  }
  EXPECT_EQ(heard.size(), 4u);
  // A list shorter than the view does not scroll: it rests at its pivot edge.
  content->SetSizeDelta({200, 100});
  Step(60);
  EXPECT_NEAR(y(), 0, 0.5f);
  EXPECT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, MouseWheelScrollsTheHoveredView) {
  scroll->SetScrollSensitivity(20);
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  Input::InjectMouseMove(centre);
  Step();
  Input::InjectMouseWheel({0, -3});  // wheel down shows what is below
  Step();
  EXPECT_NEAR(y(), 60, 0.01f);
  Input::InjectMouseWheel({0, 10});
  Step();
  EXPECT_NEAR(y(), 0, 0.01f);
}

}  // namespace
}  // namespace widgets_test
