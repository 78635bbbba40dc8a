#include "platform/widgets/RectTransform.h"

#include <cmath>

#include "WidgetFixture.h"
#include "platform/render/Camera.h"
#include "platform/widgets/RectTransformUtility.h"

namespace widgets_test {
namespace {

class RectTransformTest : public WidgetFixture {};

Rect WorldRect(RectTransform* rt) {
  Vector3 c[4];
  rt->GetWorldCorners(c);
  return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

void ExpectRectNear(const Rect& a, const Rect& b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 0.01f) << what;
  EXPECT_NEAR(a.y, b.y, 0.01f) << what;
  EXPECT_NEAR(a.width, b.width, 0.01f) << what;
  EXPECT_NEAR(a.height, b.height, 0.01f) << what;
}

TEST_F(RectTransformTest, StretchedAndPointAnchorsFollowTheScreenThroughTheScaler) {
  Canvas* canvas = MakeCanvas();
  canvas->SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
  canvas->SetReferenceResolution({800, 600});
  canvas->SetMatchWidthOrHeight(1);  // match height
  Transform* root = canvas->transform();

  RectTransform* stretched = MakeRect("Stretched", root, {-40, -40});
  stretched->SetAnchors({0, 0}, {1, 1});
  RectTransform* topLeft = MakeRect("TopLeft", root, {100, 50}, {10, -10}, {0, 1});
  topLeft->SetPivot({0, 1});
  RectTransform* inner = MakeRect("Inner", stretched->transform(), {0, 20});
  inner->SetAnchors({0, 0}, {1, 0});
  inner->SetPivot({0.5f, 0});

  struct Case {
    Vector2 screen;
    float scale;
    Rect stretched, topLeft, inner;  // screen pixels
  };
  const Case cases[] = {
      // Reference size: canvas units are pixels.
      {{800, 600}, 1, {20, 20, 760, 560}, {10, 540, 100, 50}, {20, 20, 760, 20}},
      // Twice as tall, four times as wide: scale 2, canvas 1600 x 600 units.
      {{3200, 1200}, 2, {40, 40, 3120, 1120}, {20, 1080, 200, 100}, {40, 40, 3120, 40}},
  };
  for (const auto& c : cases) {
    Canvas::SetScreenSize(c.screen);
    Step();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
    std::string at = std::to_string(static_cast<int>(c.screen.x));
    ExpectRectNear(WorldRect(stretched), c.stretched, "stretched at " + at);
    ExpectRectNear(WorldRect(topLeft), c.topLeft, "top-left at " + at);
    ExpectRectNear(WorldRect(inner), c.inner, "inner bar at " + at);
    // The anchored values stay what was set; only the placement follows.
    EXPECT_EQ(topLeft->anchoredPosition(), (Vector2{10, -10}));
    EXPECT_EQ(stretched->sizeDelta(), (Vector2{-40, -40}));
  }
}

TEST_F(RectTransformTest, DirectLocalMovesAndOffsetsStayConsistent) {
  Canvas* canvas = MakeCanvas();
  Step();
  RectTransform* rt = MakeRect("Box", canvas->transform(), {100, 100}, {0, 0}, {0, 0});
  // A tween moves the Transform; the anchored position follows it.
  Vector3 local = rt->transform()->localPosition();
  rt->transform()->SetLocalPosition({local.x + 25, local.y - 5, 3});
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{25, -5}));
  EXPECT_EQ(rt->transform()->localPosition().z, 3.0f);
  // A reparent without keeping the world pose, then a local reset, lands on
  // the new parent's anchor reference point, as the game's reset helper does.
  RectTransform* other = MakeRect("Other", canvas->transform(), {200, 200}, {100, 100});
  rt->transform()->SetParent(other->transform(), false);
  rt->transform()->SetLocalPosition({0, 0, 0});
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{100, 100}));  // anchor (0,0) is 100,100 below-left of the pivot
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({60, 90});
  EXPECT_EQ(rt->sizeDelta(), (Vector2{50, 70}));
  EXPECT_EQ(rt->rect(), (Rect{-25, -35, 50, 70}));
  rt->SetSizeWithCurrentAnchors(0, 80);
  EXPECT_EQ(rt->rect().width, 80.0f);
  // Bad numbers are refused, the old values kept.
  rt->SetSizeDelta({std::nanf(""), 5});
  EXPECT_EQ(rt->rect().width, 80.0f);
}

TEST_F(RectTransformTest, ScreenPointsThroughACameraMatchTheOverlay) {
  // A UI camera maps screen pixels onto the canvas plane at any world scale;
  // the local points must be those of an overlay canvas.
  Ref<GameObject> camObject;
  Camera* camera = nullptr;
  for (bool useCamera : {false, true}) {
    Engine::Instance().Reset();
    camObject = GameObject::Create("UICamera");
    camera = camObject->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 3;
    camObject->transform()->SetPosition({7, -2, -50});
    Canvas* canvas = MakeCanvas();
    if (useCamera) {
      canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
      canvas->SetWorldCamera(camera);
    }
    RectTransform* box = MakeRect("Box", canvas->transform(), {200, 100}, {-100, 50});
    Step();
    Camera* eventCamera = canvas->eventCamera();
    EXPECT_EQ(eventCamera != nullptr, useCamera);
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {310, 360}, eventCamera, &local));
    EXPECT_NEAR(local.x, 10, 1e-2f) << useCamera;
    EXPECT_NEAR(local.y, 10, 1e-2f) << useCamera;
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box, {201, 301}, eventCamera));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, {199, 301}, eventCamera));
  }
}

TEST_F(RectTransformTest, SiblingIndexSetsDrawOrder) {
  Canvas* canvas = MakeCanvas();
  Image* a = MakeImage("A", canvas->transform(), {10, 10});
  Image* b = MakeImage("B", canvas->transform(), {10, 10});
  Image* c = MakeImage("C", canvas->transform(), {10, 10});
  auto order = [&] {
    UIDrawList list;
    WidgetSystem::Instance().BuildDrawList(list);
    std::string s;
    for (auto& item : list.items)
      for (Image* i : {a, b, c})
        if (i->gameObject()->GetInstanceID() == item.instanceId) s += i->gameObject()->name();
    return s;
  };
  EXPECT_EQ(order(), "ABC");
  a->GetComponent<RectTransform>()->SetAsLastSibling();
  EXPECT_EQ(order(), "BCA");
  c->GetComponent<RectTransform>()->SetAsFirstSibling();
  EXPECT_EQ(order(), "CBA");
  a->GetComponent<RectTransform>()->SetSiblingIndex(1);
  EXPECT_EQ(order(), "CAB");
  EXPECT_EQ(a->GetComponent<RectTransform>()->GetSiblingIndex(), 1);
}

}  // namespace
}  // namespace widgets_test
