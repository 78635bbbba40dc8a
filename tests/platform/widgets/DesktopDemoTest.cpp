// The demo panel in a real window (run under xvfb-run; skipped without a
// display): it is drawn, a click sent as SDL mouse events through the window
// reaches the button, and the screenshot shows the title text.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Window.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/TextMetrics.h"
#include "platform/widgets/WidgetRenderer.h"
#include "platform/widgets/WidgetSystem.h"
#include "platform/widgets/WidgetsDemo.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
// The X and GL driver libraries keep allocations of their own that the leak
// checker cannot name (they are loaded and unloaded at run time).
struct DriverAllocations {
  DriverAllocations() { __lsan_disable(); }
  ~DriverAllocations() { __lsan_enable(); }
};
#else
struct DriverAllocations {};
#endif

namespace engine {
namespace {

Rect ScreenRectOf(const char* path) {
  GameObject* go = GameObject::Find(path);
  if (!go) return {};
  auto* rt = go->GetComponent<RectTransform>();
  Vector3 c[4];
  rt->GetWorldCorners(c);
  return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

void PushMouse(Uint32 type, Vector2 screen, int height) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = static_cast<int>(screen.x);
  e.button.y = height - static_cast<int>(screen.y);
  e.button.windowID = 0;
  SDL_PushEvent(&e);
}

bool NearColor(Uint8 r, Uint8 g, Uint8 b, Color c) {
  auto close = [](Uint8 v, float f) { return std::abs(static_cast<int>(v) - static_cast<int>(f * 255)) < 40; };
  return close(r, c.r) && close(g, c.g) && close(b, c.b);
}

// Pixels of `surface` (origin top left) inside the screen rect (origin bottom
// left) that have colour `c`.
int CountColor(SDL_Surface* surface, const Rect& r, Color c) {
  int count = 0;
  for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y) {
    for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x) {
      int row = surface->h - 1 - y;
      if (x < 0 || row < 0 || x >= surface->w || row >= surface->h) continue;
      Uint32 pixel = *reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + row * surface->pitch + x * 4);
      Uint8 pr, pg, pb;
      SDL_GetRGB(pixel, surface->format, &pr, &pg, &pb);
      if (NearColor(pr, pg, pb, c)) ++count;
    }
  }
  return count;
}

TEST(DesktopDemoTest, PanelIsDrawnAndAClickThroughTheWindowReachesTheButton) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
  Log::SetConsole(false);
  Engine::Instance().Reset();
  Input::Reset();
  std::string error;
  // The leak checker stays off while the window lives: the driver threads'
  // allocations are outside our code. The widget paths run leak-checked in
  // the headless tests.
  [[maybe_unused]] DriverAllocations quiet;
  std::unique_ptr<Window> window = Window::Open(800, 600, "widgets demo", &error);
  if (!window) GTEST_SKIP() << "no window: " << error;
  int clicks = 0;
  int listener = Log::AddListener([&clicks](const std::string& text, const std::string&, LogKind) {
    if (text == "button clicked") ++clicks;
  });
  ASSERT_TRUE(WidgetSystem::Instance().AttachToWindow(*window));
  BuildWidgetsDemo();
  ASSERT_TRUE(TextMetrics::fontLoaded());

  auto frame = [&window] {
    window->PollEvents();
    Engine::Instance().Step();
    window->Present();
  };
  frame();
  Rect button = ScreenRectOf(WidgetsDemoLayout::kButton);
  Rect title = ScreenRectOf(WidgetsDemoLayout::kTitle);
  ASSERT_GT(button.width, 0);
  // The display is shared with the other window tests: a real pointer move,
  // as their windows come and go over this one, would carry the press off
  // the button. Only the pushed clicks count here.
  SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
  PushMouse(SDL_MOUSEBUTTONDOWN, button.center(), window->height());
  frame();
  PushMouse(SDL_MOUSEBUTTONUP, button.center(), window->height());
  frame();
  frame();
  EXPECT_EQ(clicks, 1);
  // A click beside the button is no click.
  PushMouse(SDL_MOUSEBUTTONDOWN, {button.xMax() + 30, button.center().y}, window->height());
  frame();
  PushMouse(SDL_MOUSEBUTTONUP, {button.xMax() + 30, button.center().y}, window->height());
  frame();
  EXPECT_EQ(clicks, 1);
  SDL_EventState(SDL_MOUSEMOTION, SDL_ENABLE);

  auto shot = std::filesystem::path(ROOMFALL_BINARY_DIR) / "widgets_demo.png";
  ASSERT_TRUE(window->SaveScreenshot(shot.string()));
  SDL_Surface* loaded = IMG_Load(shot.string().c_str());
  ASSERT_NE(loaded, nullptr);
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->w, 800);
  // The title's glyphs are there in the title's colour, on the panel's colour.
  int titlePixels = CountColor(image, title, WidgetsDemoLayout::kTitleColor);
  EXPECT_GT(titlePixels, 300);
  EXPECT_LT(titlePixels, static_cast<int>(title.width * title.height) / 2) << "glyphs, not a filled box";
  EXPECT_GT(CountColor(image, title, WidgetsDemoLayout::kPanelColor), 0);
  // Nowhere else is that colour drawn.
  Rect below{title.xMin(), button.yMin(), title.width, title.yMin() - button.yMin()};
  EXPECT_EQ(CountColor(image, below, WidgetsDemoLayout::kTitleColor), 0);
  SDL_FreeSurface(image);

  Log::RemoveListener(listener);
  WidgetRenderer::ReleaseTextures();
  window.reset();
  Engine::Instance().Reset();
  TextMetrics::UnloadFont();
}

}  // namespace
}  // namespace engine
