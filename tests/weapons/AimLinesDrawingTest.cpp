// A monster's red aim lines on the desktop (under xvfb-run): the fan the AI
// asks for through its link, of the game's own aim-line pieces, shows from
// the monster toward its target only. Skipped where there is no display.
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "WeaponsFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "weapons/RedLineCtrl.h"

namespace weaponstest {
namespace {

// Stages a monster and a hero 6 units apart in front of a camera looking straight down, has the
// line controller build a fan, then judges the result from pixels of a saved screenshot. World
// points are projected through the same camera to find which pixel to read. A second screenshot,
// taken after the lines are put away, checks that the middle one is gone.
struct Pixel {
  int r, g, b;
};

// Copies just the pixel's own bytes into a zeroed value, so 3-byte and 4-byte formats both work,
// and lets SDL decode the channels. Nothing checks x and y, so they must lie inside the surface.
Pixel At(SDL_Surface* s, int x, int y) {
  Uint32 value = 0;
  const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
  std::memcpy(&value, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
  Uint8 r, g, b;
  SDL_GetRGB(value, s->format, &r, &g, &b);
  return {r, g, b};
}

// Red and Dark leave a gap between them: a dim red such as (100, 0, 0) is neither, so a half-faded
// line fails whichever way it is tested.
bool Red(Pixel p) { return p.r > 180 && p.g < 80 && p.b < 80; }
bool Dark(Pixel p) { return p.r + p.g + p.b < 60; }

TEST_F(WeaponsTest, AMonstersAimLinesShowOnScreen) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no DISPLAY (run under xvfb-run)";
  // The hint has to come before the window opens, since SDL reads it when a renderer is created.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  // Static, so a repeated run in the same process reuses the first result instead of initialising
  // video again.
  static const bool videoHeld = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!videoHeld) GTEST_SKIP() << SDL_GetError();
  engine::Screen::Reset();
  std::string error;
  std::unique_ptr<engine::Window> window = engine::Window::Open(1280, 720, "Roomfall aim lines test", &error);
  if (!window) GTEST_SKIP() << error;
  window->SetClearColor(engine::Color::Black());

  EntityBase* monster = Monster({0, 0, 0});
  EntityBase* hero = Hero({0, 0, 6});
  monster->m_HatredTargetP = hero;
  // The game's own aim-line piece, as the desktop game loads it.
  engine::Resources::SetContentRoot(ROOMFALL_CONTENT_DIR);

  auto cam = engine::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 20, 0});
  cam->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 9;

  // Three lines 20 degrees apart, aimed at the hero straight ahead.
  auto lines = std::make_unique<RedLinesCtrl>();
  lines->Init(monster, false, 0, 3, 20);
  Steps(1);
  lines->Update();

  // The process id keeps test runs going on at the same time out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("roomfall_aim_lines_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  window->PollEvents();
  window->Present();
  const auto file = folder / "shot.png";
  ASSERT_TRUE(window->SaveScreenshot(file.string()));
  SDL_Surface* shot = IMG_Load(file.string().c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  auto at = [&](engine::Vector3 world) {
    const engine::Vector3 p = camera->WorldToScreenPoint(world);
    // Screen y counts up from the bottom while image rows count down from the top, hence the flip:
    // y = 0 reads row h - 1.
    return At(shot, static_cast<int>(p.x), shot->h - 1 - static_cast<int>(p.y));
  };
  constexpr float kRad = 3.14159265f / 180;
  struct Case {
    const char* where;
    engine::Vector3 world;
    bool red;
  };
  // The side points lie 3 units out along their lines, at about x = ±1.03, z = 2.82. The far point
  // at z = 8 is past the hero at z = 6, so the line must run on beyond its target.
  for (const Case c : {Case{"middle line", {0, 0, 3}, true}, Case{"middle line far", {0, 0, 8}, true},
                       Case{"left line", {3 * std::sin(20 * kRad), 0, 3 * std::cos(20 * kRad)}, true},
                       Case{"right line", {-3 * std::sin(20 * kRad), 0, 3 * std::cos(20 * kRad)}, true},
                       Case{"between the lines", {0.5f, 0, 3}, false}, Case{"behind the monster", {0, 0, -2}, false}}) {
    const Pixel p = at(c.world);
    // A point off the lines must be nearly black, not merely fail to be red.
    EXPECT_EQ(c.red ? Red(p) : Dark(p), true) << c.where << ": " << p.r << "," << p.g << "," << p.b;
  }
  SDL_FreeSurface(shot);

  // Put away, the lines leave the screen.
  lines->DeInit();
  // Draws a new frame without the lines; the screenshot then reuses the same file name.
  window->Present();
  ASSERT_TRUE(window->SaveScreenshot(file.string()));
  SDL_Surface* after = IMG_Load(file.string().c_str());
  ASSERT_NE(after, nullptr);
  const engine::Vector3 p = camera->WorldToScreenPoint({0, 0, 3});
  EXPECT_TRUE(Dark(At(after, static_cast<int>(p.x), after->h - 1 - static_cast<int>(p.y))));
  SDL_FreeSurface(after);

  window.reset();
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace weaponstest
