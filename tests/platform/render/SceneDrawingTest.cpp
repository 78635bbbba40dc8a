/*
 * Builds small scenes, gathers them into a DrawList for a 200 x 100 view and checks the resulting
 * items: their order, kind, colour, texture coordinates and screen points. GatherScene projects
 * what the main camera sees, so a scene without a camera gives an empty list. The tests use the
 * helper camera's scale of 10 pixels per unit, with the world origin at pixel (100, 50), to work
 * out expected positions by hand. Objects live in the shared engine, which the fixture resets
 * around each test.
 */
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/CommandBuffer.h"
#include "platform/render/DebugShapes.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SceneDrawing.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {
namespace {

// A camera 10 above the origin looking straight down, 10 units of ground
// from the bottom to the top of a 200 x 100 window: 10 pixels per unit.
Camera* TopDownCamera(const char* tag = "MainCamera") {
  Ref<GameObject> go = GameObject::Create("cam");
  go->SetTag(tag);
  go->transform()->SetPosition({0, 10, 0});
  // Turned 90 degrees about x the camera looks down the y axis, so world x runs to the right of
  // the screen and world z runs up it.
  go->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
  Camera* cam = go->AddComponent<Camera>();
  cam->orthographic = true;
  // The size is half the visible height: 5 gives 10 units over 100 pixels. Changing it breaks the
  // pixel values expected in the tests below.
  cam->orthographicSize = 5;
  return cam;
}

SpriteRenderer* Sprite(const char* name, const char* layer, int order, Vector3 at) {
  Ref<GameObject> go = GameObject::Create(name);
  go->transform()->SetPosition(at);
  go->transform()->SetRotation(Quaternion::Euler(90, 0, 0));  // lying on the ground
  SpriteRenderer* r = go->AddComponent<SpriteRenderer>();
  r->SetSortingLayerName(layer);
  r->SetSortingOrder(order);
  return r;
}

TEST_F(RenderTest, MainCameraAndWorldToScreenRoundTrip) {
  Screen::SetResolution(200, 100, false);
  Camera* other = TopDownCamera("Untagged");
  EXPECT_EQ(Camera::main(), other);  // the only one
  Camera* cam = TopDownCamera();
  EXPECT_EQ(Camera::main(), cam);  // the tagged one wins
  EXPECT_EQ(cam->pixelWidth(), 200);
  // Points on the ground, on both sides of the centre. The whole screen point, depth included, is
  // passed back, and the world position must return unchanged.
  const Vector3 points[] = {{0, 0, 0}, {3, 0, -2}, {-9, 0, 4.5f}};
  for (Vector3 p : points) {
    Vector3 s = cam->WorldToScreenPoint(p);
    Vector3 back = cam->ScreenToWorldPoint(s);
    EXPECT_NEAR(back.x, p.x, 1e-4f);
    EXPECT_NEAR(back.z, p.z, 1e-4f);
  }
  Vector3 s = cam->WorldToScreenPoint({3, 0, -2});
  EXPECT_NEAR(s.x, 130, 1e-3f);  // 100 + 3 * 10
  EXPECT_NEAR(s.y, 30, 1e-3f);   // 50 - 2 * 10
  // An inactive object's camera no longer counts, even with the tag, so the choice falls back to
  // the untagged one.
  cam->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), other);
}

TEST_F(RenderTest, DrawListFollowsLayersOrdersAndVisibility) {
  TopDownCamera();
  Sprite("hit", "Hit", 0, {0, 0, 0});
  Sprite("player-front", "Player", 5, {1, 0, 0});
  Sprite("player-back", "Player", -5, {2, 0, 0});
  Sprite("ground", "MapBG", 100, {3, 0, 0});
  // Two ways to be left out: a disabled renderer here and an inactive object below. Six renderers
  // are made and four are drawn.
  Sprite("hidden", "Hit", 1, {4, 0, 0})->SetEnabled(false);
  Ref<GameObject> inactive = GameObject::Create("off");
  inactive->AddComponent<SpriteRenderer>();
  inactive->SetActive(false);
  DrawList list;
  GatherScene(list, 200, 100);
  ASSERT_EQ(list.items().size(), 4u);
  // Ground, then the two player sprites by order, then the hit effect.
  const float expectedX[] = {130, 120, 110, 100};
  // The x position tells which sprite an item is: the ground at world x 3 lands on 100 + 3 * 10 =
  // 130. It comes first despite its order of 100, because the layer is compared before the order.
  for (size_t i = 0; i < 4; ++i) {
    const DrawItem& item = list.items()[i];
    EXPECT_EQ(item.kind, DrawKind::Sprite);
    ASSERT_EQ(item.count, 4);
    const Vector2* p = list.PointsOf(item);
    // Corners 0 and 2 lie opposite each other, so their mean is the sprite's centre.
    float cx = (p[0].x + p[2].x) * 0.5f;
    EXPECT_NEAR(cx, expectedX[i], 1e-3f) << i;
    EXPECT_NEAR((p[0].y + p[2].y) * 0.5f, 50, 1e-3f) << i;
    EXPECT_NEAR(std::fabs(p[2].x - p[0].x), 10, 1e-3f) << "one unit wide";
  }
}

// A sprite draws its own part of its texture: its rectangle (counted from
// the texture's bottom left) as texture coordinates; a sprite without one,
// or a texture without a size, draws the whole texture.
TEST_F(RenderTest, SpritesCarryTheirPartOfTheTexture) {
  TopDownCamera();
  auto sheet = std::make_shared<Texture>();
  sheet->width = 256;
  sheet->height = 128;
  // Left at its default size, this texture gives nothing to divide the rectangle by, so the whole
  // texture is expected.
  auto unsized = std::make_shared<Texture>();
  struct Case {
    const char* what;
    std::shared_ptr<const Texture> texture;
    Rect rect;
    Rect uv;
  };
  // Texture coordinates are the rectangle divided by the texture size: x 64 / 256 = 0.25, y 32 /
  // 128 = 0.25, width 32 / 256 = 0.125 and height 32 / 128 = 0.25.
  const Case cases[] = {
      {"a tile of a sheet", sheet, {64, 32, 32, 32}, {0.25f, 0.25f, 0.125f, 0.25f}},
      {"the whole sheet", sheet, {0, 0, 256, 128}, {0, 0, 1, 1}},
      {"a texture without a size", unsized, {64, 32, 32, 32}, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    // The helper function Sprite hides the type of the same name in this scope, so the type needs
    // its namespace.
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = c.texture;
    sprite->rect = c.rect;
    Sprite(c.what, "Default", 0, {0, 0, 0})->sprite = sprite;
  }
  Sprite("no sprite", "Default", 0, {0, 0, 0});
  DrawList list;
  GatherScene(list, 200, 100);
  ASSERT_EQ(list.items().size(), std::size(cases) + 1);
  // Layer, order and position are equal for all these sprites, so the items are matched to the
  // cases by creation order. The renderer without a sprite was made last and is therefore at the
  // back.
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(list.items()[i].uv, cases[i].uv) << cases[i].what;
  EXPECT_EQ(list.items().back().uv, (Rect{0, 0, 1, 1}));
}

TEST_F(RenderTest, MeshesShowTheirFootprintInTheirColour) {
  TopDownCamera();
  auto red = std::make_shared<Material>("red");
  red->SetColor(Color::Red());
  Ref<GameObject> box = GameObject::Create("box");
  box->transform()->SetPosition({-5, 0, 0});
  // Seen from above only x and z count: 2 x 4 units become 20 x 40 pixels, and the height of 1
  // does not show.
  box->transform()->SetLocalScale({2, 1, 4});
  MeshRenderer* boxView = box->AddComponent<MeshRenderer>();
  boxView->sharedMesh = std::make_shared<Mesh>(Mesh{"Cube", MeshShape::Box, Vector3::One(), 1});
  boxView->SetSharedMaterial(red);
  Ref<GameObject> ball = GameObject::Create("ball");
  ball->transform()->SetPosition({5, 0, 0});
  ball->transform()->SetLocalScale({3, 3, 3});
  MeshRenderer* ballView = ball->AddComponent<MeshRenderer>();
  ballView->sharedMesh = std::make_shared<Mesh>(Mesh{"Sphere", MeshShape::Sphere, Vector3::One(), 1});
  MeshRenderer* noMesh = GameObject::Create("empty")->AddComponent<MeshRenderer>();
  (void)noMesh;

  DrawList list;
  GatherScene(list, 200, 100);
  // Three mesh renderers exist, but the one without a mesh adds no item.
  ASSERT_EQ(list.items().size(), 2u);
  const DrawItem& rect = list.items()[0];
  EXPECT_EQ(rect.kind, DrawKind::Polygon);
  EXPECT_EQ(rect.color, Color::Red());
  const Vector2* p = list.PointsOf(rect);
  EXPECT_NEAR(std::fabs(p[1].x - p[0].x), 20, 1e-3f);
  EXPECT_NEAR(std::fabs(p[2].y - p[1].y), 40, 1e-3f);
  const DrawItem& disc = list.items()[1];
  EXPECT_EQ(disc.kind, DrawKind::Circle);
  // The ball was given no material, which draws as white.
  EXPECT_EQ(disc.color, Color::White());
  // The size of a circle is its radius: a unit sphere scaled by 3 has a radius of 1.5 units, or 15
  // pixels.
  EXPECT_NEAR(disc.size, 15, 1e-3f);
  EXPECT_NEAR(list.PointsOf(disc)[0].x, 150, 1e-3f);
}

TEST_F(RenderTest, CameraCommandBuffersRedrawARendererInTheirMaterialAfterTheScene) {
  Camera* cam = TopDownCamera();
  Ref<GameObject> box = GameObject::Create("box");
  MeshRenderer* view = box->AddComponent<MeshRenderer>();
  view->sharedMesh = std::make_shared<Mesh>(Mesh{"Cube", MeshShape::Box, Vector3::One(), 1});
  auto outline = std::make_shared<Material>("outline");
  outline->SetColor(Color::Green());
  auto buffer = std::make_shared<CommandBuffer>();
  buffer->DrawRenderer(view, outline);
  cam->AddCommandBuffer(CameraEvent::AfterForwardOpaque, buffer);
  DrawList list;
  GatherScene(list, 200, 100);
  // One box gives two items: its own, white for want of a material, and the repeat from the
  // command buffer.
  ASSERT_EQ(list.items().size(), 2u);
  EXPECT_EQ(list.items()[0].color, Color::White());
  EXPECT_EQ(list.items()[1].color, Color::Green());  // drawn after, in the outline's colour
  cam->RemoveCommandBuffer(CameraEvent::AfterForwardOpaque, buffer);
  // The same list is used again without clearing it. GatherScene starts afresh, otherwise the
  // count would grow instead of dropping to 1.
  GatherScene(list, 200, 100);
  EXPECT_EQ(list.items().size(), 1u);
  // A destroyed renderer in a buffer draws nothing.
  cam->AddCommandBuffer(CameraEvent::AfterForwardOpaque, buffer);
  // The buffer is still attached to the camera and still refers to the renderer, so both the
  // scene's item and the buffer's repeat must vanish.
  DestroyImmediate(box.Get());
  GatherScene(list, 200, 100);
  EXPECT_TRUE(list.items().empty());
}

TEST_F(RenderTest, DebugShapesShowForTheFrameAfterTheyAreSubmitted) {
  TopDownCamera();
  DrawList list;
  DebugShapes::Box({0, 0, 0}, {2, 1, 2}, Color::Yellow());
  DebugShapes::Circle({1, 0, 1}, 0.5f, Color::Green());
  DebugShapes::Line({0, 0, 0}, {1, 0, 0}, Color::Blue());
  GatherScene(list, 200, 100);
  EXPECT_TRUE(list.items().empty());  // still being submitted
  // A step closes the frame: what was submitted before it becomes visible to GatherScene, and
  // stays so until the next step.
  Steps(1);
  GatherScene(list, 200, 100);
  ASSERT_EQ(list.items().size(), 3u);
  // Boxes and circles are closed outlines that leave what they mark visible.
  for (int i = 0; i < 2; ++i) {
    const DrawItem& item = list.items()[i];
    EXPECT_EQ(item.kind, DrawKind::Polyline) << i;
    // An item holds no points itself, only a start index and a count into the list's shared point
    // array.
    const Vector2 first = list.points()[item.first], last = list.points()[item.first + item.count - 1];
    EXPECT_NEAR(first.x, last.x, 1e-3f) << i;
    EXPECT_NEAR(first.y, last.y, 1e-3f) << i;
  }
  // Four corners plus the first one repeated to close the outline.
  EXPECT_EQ(list.items()[0].count, 5);
  Steps(1);  // nobody submitted again
  GatherScene(list, 200, 100);
  EXPECT_TRUE(list.items().empty());
}

TEST_F(RenderTest, NoCameraDrawsNothingAndHeadlessRenderIsANoOp) {
  Sprite("s", "Default", 0, {0, 0, 0});
  DrawList list;
  GatherScene(list, 200, 100);
  EXPECT_TRUE(list.items().empty());
  Steps(3);  // the Render phase runs on the headless backend
  // The headless steps leave the sprite's renderer registered; it is the only one in this scene.
  EXPECT_EQ(RenderSystem::Ensure().renderers().size(), 1u);
}

}  // namespace
}  // namespace engine
