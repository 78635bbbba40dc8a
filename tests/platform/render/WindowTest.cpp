// Draws the demo scene in a real window (under xvfb-run) and checks the
// screenshot's pixels. Skipped where there is no display.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/Window.h"
#include "platform/render/demo/RenderDemo.h"

namespace engine {
namespace {

struct Pixel {
  int r, g, b;
};

Pixel At(SDL_Surface* s, int x, int y) {
  Uint32 value = 0;
  const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
  std::memcpy(&value, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
  Uint8 r, g, b;
  SDL_GetRGB(value, s->format, &r, &g, &b);
  return {r, g, b};
}

TEST_F(RenderTest, DemoSceneScreenshotShowsTheShapesInTheirColours) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no DISPLAY (run under xvfb-run)";
  // The software renderer: the same pixels on every machine, and no GL
  // driver loaded and unloaded behind the leak checker's back.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  // Held until exit, so that SDL's X11 libraries stay loaded and the leak
  // checker can name (and skip) what they keep.
  static const bool videoHeld = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!videoHeld) GTEST_SKIP() << SDL_GetError();
  std::string error;
  std::unique_ptr<Window> window = Window::Open(1280, 720, "Roomfall render test", &error);
  if (!window) GTEST_SKIP() << error;
  ASSERT_TRUE(error.empty());
  EXPECT_EQ(window->width(), 1280);
  EXPECT_EQ(window->height(), 720);
  EXPECT_EQ(Screen::width(), 1280);

  BuildRenderDemo();
  Steps(1);
  int overlayCalls = 0;
  int overlay = window->AddOverlayDrawer(10, [&](SDL_Renderer*) { ++overlayCalls; });
  window->SetClearColor(Color::Black());
  window->PollEvents();
  window->Present();
  EXPECT_EQ(overlayCalls, 1);
  window->RemoveOverlayDrawer(overlay);

  std::filesystem::path shot = std::filesystem::path(ROOMFALL_BINARY_DIR) / "render_demo_test.png";
  std::filesystem::remove(shot);
  ASSERT_TRUE(window->SaveScreenshot(shot.string()));
  SDL_Surface* image = IMG_Load(shot.string().c_str());
  ASSERT_NE(image, nullptr) << IMG_GetError();
  EXPECT_EQ(image->w, 1280);
  EXPECT_EQ(image->h, 720);

  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  auto pixelOf = [&](Vector3 world) {
    Vector3 s = cam->WorldToScreenPoint(world);
    return At(image, static_cast<int>(s.x), image->h - 1 - static_cast<int>(s.y));
  };
  struct Case {
    const char* what;
    Vector3 where;
    Pixel colour;
  };
  const Case cases[] = {
      {"red box", RenderDemoLayout::kBox, {255, 0, 0}},
      {"green sphere", RenderDemoLayout::kSphere, {0, 255, 0}},
      {"blue line", (RenderDemoLayout::kLineFrom + RenderDemoLayout::kLineTo) * 0.5f, {0, 0, 255}},
      {"background", {0, 0, 3}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    Pixel p = pixelOf(c.where);
    EXPECT_NEAR(p.r, c.colour.r, 8) << c.what;
    EXPECT_NEAR(p.g, c.colour.g, 8) << c.what;
    EXPECT_NEAR(p.b, c.colour.b, 8) << c.what;
  }
  SDL_FreeSurface(image);
}

}  // namespace
}  // namespace engine
