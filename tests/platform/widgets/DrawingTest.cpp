// What the desktop drawer makes of sliced and tiled images, shaped masks and
// world texts: their meshes headless, and their pixels in a real window
// (under xvfb-run; skipped without a display).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "WidgetFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/Window.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/TextMesh.h"
#include "platform/widgets/TextMeshDrawing.h"
#include "platform/widgets/TextMetrics.h"
#include "platform/widgets/WidgetRenderer.h"
#include "platform/widgets/WidgetSystem.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
struct QuietDriver {
  QuietDriver() { __lsan_disable(); }
  ~QuietDriver() { __lsan_enable(); }
};
#else
struct QuietDriver {};
#endif

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kYellow{1, 1, 0, 1};

// A 12 x 12 sprite with a 3-pixel red frame around a blue middle.
std::shared_ptr<Sprite> FramedSprite(const std::string& file) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 12, 12, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  SDL_Rect middle{3, 3, 6, 6};
  SDL_FillRect(s, &middle, SDL_MapRGBA(s->format, 0, 0, 255, 255));
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
  auto texture = std::make_shared<Texture>(Texture{"Framed", 12, 12, file});
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "Framed";
  sprite->texture = texture;
  sprite->rect = {0, 0, 12, 12};
  sprite->border = {3, 3, 3, 3};
  return sprite;
}

// A 32 x 32 white disc on transparency.
std::shared_ptr<Sprite> DiscSprite(const std::string& file) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      float dx = static_cast<float>(x) + 0.5f - 16, dy = static_cast<float>(y) + 0.5f - 16;
      Uint32 c = dx * dx + dy * dy <= 16 * 16 ? SDL_MapRGBA(s->format, 255, 255, 255, 255)
                                              : SDL_MapRGBA(s->format, 0, 0, 0, 0);
      *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4) = c;
    }
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "Disc";
  sprite->texture = std::make_shared<Texture>(Texture{"Disc", 32, 32, file});
  sprite->rect = {0, 0, 32, 32};
  return sprite;
}

class DrawingTest : public widgets_test::WidgetFixture {
 protected:
  // The other suites measure with the font's stand-in metrics: the real font
  // goes again after each test that loaded it.
  void SetUp() override {
    WidgetFixture::SetUp();
    fontBefore_ = TextMetrics::fontLoaded();
  }
  void TearDown() override {
    WidgetFixture::TearDown();
    if (!fontBefore_ && TextMetrics::fontLoaded()) TextMetrics::UnloadFont();
  }
  bool fontBefore_ = false;
  std::string File(const char* name) { return (std::filesystem::path(ROOMFALL_BINARY_DIR) / name).string(); }
};

TEST_F(DrawingTest, SlicedAndTiledImagesKeepTheirBordersAndRepeatTheirMiddle) {
  MakeCanvas();
  Image* image = MakeImage("Frame", canvasObject_->transform(), {200, 60});
  image->SetSprite(FramedSprite(File("framed.png")));
  image->SetType(Image::Type::Sliced);
  VertexHelper mesh;
  image->FillMesh(mesh);
  ASSERT_EQ(mesh.currentVertCount(), 36);  // nine quads
  // The left column is 3 units wide whatever the width, its texture 3 pixels.
  EXPECT_FLOAT_EQ(mesh.vertex(2).position.x - mesh.vertex(0).position.x, 3);
  EXPECT_FLOAT_EQ(mesh.vertex(2).uv.x, 0.25f);
  image->SetFillCenter(false);
  mesh.Clear();
  image->FillMesh(mesh);
  EXPECT_EQ(mesh.currentVertCount(), 32);
  // Borders wider than the rectangle shrink so that they meet.
  image->rectTransform()->SetSizeDelta({4, 60});
  mesh.Clear();
  image->FillMesh(mesh);
  EXPECT_FLOAT_EQ(mesh.vertex(2).position.x - mesh.vertex(0).position.x, 2);

  // Tiled: the 6-unit middle repeats over the 194 x 54 inside (33 x 9
  // tiles), the last ones cut short with their texture.
  image->SetType(Image::Type::Tiled);
  image->SetFillCenter(true);
  image->rectTransform()->SetSizeDelta({200, 60});
  mesh.Clear();
  image->FillMesh(mesh);
  EXPECT_EQ(mesh.currentVertCount(), 4 * (8 + 33 * 9));
  // Bottom row and left border first (4 quads), then the tiles row by row.
  const UIVertex& lastTile = mesh.vertex(4 * (4 + 33 * 9) - 2);  // upper right of the last tile
  EXPECT_FLOAT_EQ(lastTile.position.x, 97);
  EXPECT_NEAR(lastTile.uv.x, 0.25f + 0.5f * (2.0f / 6.0f), 1e-5);
}

TEST_F(DrawingTest, WorldTextsFaceTheScreenAtTheirWorldSize) {
  ASSERT_TRUE(TextMetrics::fontLoaded() || TextMetrics::LoadFont(ROOMFALL_FONT_FILE));
  auto cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 20, 0});
  cam->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
  auto* camera = cam->AddComponent<Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 5;  // 600 pixels high: 60 pixels a unit
  auto label = GameObject::Create("Damage");
  label->transform()->SetPosition({2, 0, 1});
  auto* text = label->AddComponent<TextMesh>();
  text->SetText("12\n345");
  text->SetFontSize(40);
  text->SetCharacterSize(0.02f);
  UIDrawList list;
  TextMeshDrawing::Build(list);
  ASSERT_EQ(list.items.size(), 1u);
  const VertexHelper& mesh = list.items[0].mesh;
  ASSERT_EQ(mesh.currentVertCount(), 8);  // a quad per line
  Vector3 centre = camera->WorldToScreenPoint({2, 0, 1});
  float scale = 60 * 0.02f;  // screen pixels per font pixel
  float height = TextMetrics::LineHeight(40) * scale;
  EXPECT_NEAR(mesh.vertex(1).position.y - mesh.vertex(0).position.y, height, 0.01f);
  // Centred on the object: the two lines straddle it.
  EXPECT_NEAR(mesh.vertex(1).position.y, centre.y + height, 0.5f);
  EXPECT_NEAR((mesh.vertex(4).position.x + mesh.vertex(6).position.x) / 2, centre.x, 0.5f);
  EXPECT_NEAR(mesh.vertex(6).position.x - mesh.vertex(4).position.x, TextMetrics::Width("345", 40) * scale, 0.01f);
  EXPECT_EQ(mesh.textures()[static_cast<size_t>(mesh.vertex(4).texture)].key, "345");
  // Off or behind the camera: not drawn.
  label->transform()->SetPosition({2, 30, 1});
  TextMeshDrawing::Build(list);
  EXPECT_TRUE(list.items.empty());
}

TEST_F(DrawingTest, TextOffWholePixelsIsDrawnTexelForPixel) {
  ASSERT_TRUE(TextMetrics::LoadBundledFonts());
  const std::string line = "This run is over.";
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(TextMetrics::Font(28), line.c_str(), SDL_Color{255, 255, 255, 255});
  ASSERT_NE(glyphs, nullptr);
  SDL_Surface* expected = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(glyphs);
  // A software renderer over a black surface; the text's quad starts half a
  // pixel off in both directions, as a centred line of odd width does.
  SDL_Surface* target =
      SDL_CreateRGBSurfaceWithFormat(0, expected->w + 40, expected->h + 40, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  UIDrawList list;
  UIDrawItem& item = list.items.emplace_back();
  const int tex = item.mesh.AddTexture({UITexture::Kind::TextRun, line, 28});
  const float x0 = 20.5f, y0 = 20.5f, x1 = x0 + static_cast<float>(expected->w),
              y1 = y0 + static_cast<float>(expected->h);
  UIVertex quad[4] = {{{x0, y0, 0}, Color::White(), {0, 0}, tex},
                      {{x0, y1, 0}, Color::White(), {0, 1}, tex},
                      {{x1, y1, 0}, Color::White(), {1, 1}, tex},
                      {{x1, y0, 0}, Color::White(), {1, 0}, tex}};
  item.mesh.AddQuad(quad);
  WidgetRenderer::Draw(renderer, list);
  SDL_RenderPresent(renderer);
  // Each glyph texel lands on one pixel: the drawn grey is the texel's
  // coverage, at a whole-pixel placement next to the quad's (the drawer
  // counts rows from the bottom).
  auto mismatches = [&](int dx, int dy) {
    int bad = 0;
    for (int y = 0; y < expected->h; ++y)
      for (int x = 0; x < expected->w; ++x) {
        const Uint32 texel = static_cast<Uint32*>(expected->pixels)[y * expected->pitch / 4 + x];
        const Uint32 pixel = static_cast<Uint32*>(target->pixels)[(y + dy) * target->pitch / 4 + x + dx];
        bad += std::abs(static_cast<int>(texel >> 24) - static_cast<int>(pixel & 0xFF)) > 8;
      }
    return bad;
  };
  int best = expected->w * expected->h;
  for (int dx : {20, 21})
    for (int dy : {19, 20}) best = std::min(best, mismatches(dx, dy));
  EXPECT_EQ(best, 0);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  SDL_FreeSurface(expected);
  WidgetRenderer::ReleaseTextures();
}

Uint8* PixelAt(SDL_Surface* s, Vector2 screen) {
  int x = static_cast<int>(screen.x), row = s->h - 1 - static_cast<int>(screen.y);
  return static_cast<Uint8*>(s->pixels) + row * s->pitch + x * 4;
}

bool Is(SDL_Surface* s, Vector2 screen, Color c) {
  Uint32 pixel = *reinterpret_cast<Uint32*>(PixelAt(s, screen));
  Uint8 r, g, b;
  SDL_GetRGB(pixel, s->format, &r, &g, &b);
  auto close = [](Uint8 v, float f) { return std::abs(static_cast<int>(v) - static_cast<int>(f * 255)) < 40; };
  return close(r, c.r) && close(g, c.g) && close(b, c.b);
}

TEST_F(DrawingTest, SlicedImageShapedMaskAndWorldTextAreDrawnInTheWindow) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no DISPLAY (run under xvfb-run)";
  // The software renderer: the same pixels everywhere, and the masks' target path.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  [[maybe_unused]] QuietDriver quiet;
  std::string error;
  std::unique_ptr<Window> window = Window::Open(800, 600, "widgets drawing test", &error);
  if (!window) GTEST_SKIP() << "no window: " << error;
  window->SetClearColor(Color::Black());
  ASSERT_TRUE(WidgetSystem::Instance().AttachToWindow(*window));

  auto cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 20, 0});
  cam->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
  auto* camera = cam->AddComponent<Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 5;
  auto label = GameObject::Create("Name");
  label->transform()->SetPosition({4, 0, 3});  // upper right of the view
  auto* text = label->AddComponent<TextMesh>();
  text->SetText("MM");
  text->SetFontSize(40);
  text->SetCharacterSize(0.03f);
  text->SetColor(kYellow);

  MakeCanvas();
  // The sliced frame, left of the centre; its frame is 3 pixels wide.
  Image* frame = MakeImage("Frame", canvasObject_->transform(), {200, 60}, {-200, 0});
  frame->SetSprite(FramedSprite(File("framed_window.png")));
  frame->SetType(Image::Type::Sliced);
  // A disc mask right of the centre over a green square larger than it.
  Image* disc = MakeImage("Disc", canvasObject_->transform(), {100, 100}, {150, 0});
  disc->SetSprite(DiscSprite(File("disc.png")));
  disc->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
  Image* fill = MakeImage("Fill", disc->transform(), {140, 140});
  fill->SetColor(kGreen);

  window->PollEvents();
  Step();
  window->Present();
  auto shot = std::filesystem::path(File("widgets_drawing.png"));
  ASSERT_TRUE(window->SaveScreenshot(shot.string()));
  SDL_Surface* loaded = IMG_Load(shot.string().c_str());
  ASSERT_NE(loaded, nullptr);
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);

  // Sliced: 200 x 60 at (100..300, 270..330); the frame stays 3 pixels.
  EXPECT_TRUE(Is(image, {101, 300}, kRed));
  EXPECT_TRUE(Is(image, {106, 300}, kBlue)) << "a stretched sprite would be red 50 pixels in";
  EXPECT_TRUE(Is(image, {200, 300}, kBlue));
  EXPECT_TRUE(Is(image, {200, 328.5f}, kRed));
  EXPECT_TRUE(Is(image, {298.5f, 272}, kRed));
  EXPECT_TRUE(Is(image, {96, 300}, Color::Black()));
  // Masked: the disc of radius 50 at (550, 300) shows the green, its
  // rectangle's corners and the square beyond it do not.
  EXPECT_TRUE(Is(image, {550, 300}, kGreen));
  EXPECT_TRUE(Is(image, {550, 345}, kGreen));
  EXPECT_TRUE(Is(image, {505, 255}, Color::Black())) << "inside the rectangle, outside the disc";
  EXPECT_TRUE(Is(image, {590, 340}, Color::Black()));
  EXPECT_TRUE(Is(image, {550, 360}, Color::Black())) << "the square beyond the mask";
  // The world text: yellow glyph pixels around (640, 480), none elsewhere.
  Vector3 at = camera->WorldToScreenPoint({4, 0, 3});
  int yellow = 0, strayYellow = 0;
  for (int y = 0; y < image->h; ++y)
    for (int x = 0; x < image->w; ++x) {
      Vector2 p{static_cast<float>(x), static_cast<float>(y)};
      if (!Is(image, p, kYellow)) continue;
      bool near = std::fabs(p.x - at.x) < 80 && std::fabs(p.y - at.y) < 40;
      ++(near ? yellow : strayYellow);
    }
  EXPECT_GT(yellow, 300);
  EXPECT_EQ(strayYellow, 0);
  SDL_FreeSurface(image);
  WidgetRenderer::ReleaseTextures();
}

}  // namespace
}  // namespace engine
