// The collider view: colliders fed to the debug shapes each frame while it is
// on, and drawn by the desktop view once F3 switches it on (under xvfb-run).
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ColliderGizmos.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/DebugShapes.h"
#include "platform/render/Window.h"

namespace engine {
namespace {

// Steps the engine and looks at what the collider view produces, first as entries in the debug
// shape list, then as pixels read back from a real SDL window. The engine and the view's switch
// are global state, so the fixture resets the engine around each test and turns the view off
// afterwards. In both tests the switch is flipped first and a step follows, because the shapes are
// gathered during the step.
class ColliderGizmosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetConsole(false);
    Engine::Instance().Reset();
  }
  void TearDown() override {
    // A failed ASSERT leaves a test early with the view still on; switching it off here keeps that
    // from reaching the next test.
    ColliderGizmos::SetEnabled(false);
    Engine::Instance().Reset();
  }
  static void Step() { Engine::Instance().Step(); }
};

int Count(DebugShapeKind kind) {
  int n = 0;
  for (const DebugShape& s : DebugShapes::shown()) n += s.kind == kind ? 1 : 0;
  return n;
}

TEST_F(ColliderGizmosTest, EveryEnabledColliderIsFedToTheDebugShapesWhileOn) {
  auto wall = GameObject::Create("Wall");
  wall->transform()->SetPosition({2, 0, 3});
  wall->transform()->SetRotation(Quaternion::Yaw(30));
  wall->transform()->SetLocalScale({2, 1, 1});
  auto* box = wall->AddComponent<BoxCollider>();
  box->SetSize({1, 1, 4});
  box->SetCenter({0.5f, 0, 0});
  // Pickup stays at the origin, and the loop below relies on that: a circle centred on x = 0, z =
  // 0 is the sphere's, any other circle belongs to the capsule.
  auto pickup = GameObject::Create("Pickup");
  auto* sphere = pickup->AddComponent<SphereCollider>();
  sphere->SetRadius(0.5f);
  sphere->SetTrigger(true);
  pickup->transform()->SetLocalScale({3, 1, 1});
  auto log = GameObject::Create("Log");
  auto* capsule = log->AddComponent<CapsuleCollider>();
  // Axis 0 lays the capsule along x, so its end circles sit at x = -1 and x = 1: half of height 3
  // is 1.5, less the radius 0.5.
  capsule->SetDirection(0);
  capsule->SetRadius(0.5f);
  capsule->SetHeight(3);
  auto off = GameObject::Create("Off");
  // A disabled collider must add nothing; if it were fed, the box count would be 2 and the total
  // 7.
  off->AddComponent<BoxCollider>()->SetEnabled(false);

  Step();
  EXPECT_TRUE(DebugShapes::shown().empty()) << "nothing while the view is off";
  ColliderGizmos::SetEnabled(true);
  Step();
  ASSERT_EQ(DebugShapes::shown().size(), 6u);  // box, sphere, capsule as two circles and two sides
  EXPECT_EQ(Count(DebugShapeKind::Box), 1);
  EXPECT_EQ(Count(DebugShapeKind::Circle), 3);
  EXPECT_EQ(Count(DebugShapeKind::Line), 2);
  for (const DebugShape& s : DebugShapes::shown()) {
    if (s.kind == DebugShapeKind::Box) {
      // The local offset 0.5 is doubled by the scale to 1, then turned by the yaw, so the expected
      // centre is about (2.87, 0, 2.5) and not the wall's own position.
      Vector3 centre = wall->transform()->TransformPoint({0.5f, 0, 0});
      EXPECT_NEAR(s.a.x, centre.x, 1e-4);
      EXPECT_NEAR(s.a.z, centre.z, 1e-4);
      // b holds the full size, not half of it: 1 * 2 along x and 4 * 1 along z.
      EXPECT_NEAR(s.b.x, 2, 1e-4);  // size times scale
      EXPECT_NEAR(s.b.z, 4, 1e-4);
      EXPECT_NEAR(s.yaw, 30, 1e-3);
      EXPECT_GT(s.color.g, s.color.r);  // solid: green
    } else if (s.kind == DebugShapeKind::Circle && s.a.x == 0 && s.a.z == 0) {
      EXPECT_NEAR(s.radius, 1.5f, 1e-4);  // largest axis of the scale
      EXPECT_GT(s.color.r, s.color.b);    // trigger: amber
    } else if (s.kind == DebugShapeKind::Circle) {
      EXPECT_NEAR(std::abs(s.a.x), 1, 1e-4);  // end centres, half height less the radius
      EXPECT_NEAR(s.radius, 0.5f, 1e-4);
    } else {
      EXPECT_NEAR(std::abs(s.a.z), 0.5f, 1e-4);  // the sides, a radius off the axis
      // Not an absolute value: each side must run from the low x end to the high one, from -1 to
      // 1.
      EXPECT_NEAR(s.b.x - s.a.x, 2, 1e-4);
    }
  }
  ColliderGizmos::SetEnabled(false);
  // The six shapes of the last frame must be gone after this step, not linger.
  Step();
  EXPECT_TRUE(DebugShapes::shown().empty());
}

TEST_F(ColliderGizmosTest, F3InTheDesktopWindowShowsTheColliders) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no DISPLAY (run under xvfb-run)";
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  // Static, so the subsystem is initialised once per process; this reference is never given back.
  static const bool videoHeld = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!videoHeld) GTEST_SKIP() << SDL_GetError();
  std::string error;
  std::unique_ptr<Window> window = Window::Open(640, 480, "Roomfall collider view test", &error);
  if (!window) GTEST_SKIP() << error;
  ColliderGizmos::InstallSwitch(*window);
  window->SetClearColor(Color::Black());

  auto cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 20, 0});
  cam->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
  auto* camera = cam->AddComponent<Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 5;
  // Left at the origin, straight below the camera, so the frame's centre pixel falls inside the
  // box's outline.
  auto wall = GameObject::Create("Wall");
  wall->AddComponent<BoxCollider>()->SetSize({2, 1, 2});

  // The green of the frame's pixels (outline pixels: green well above red),
  // and the centre pixel's colour.
  struct Frame {
    int green = 0;
    std::array<int, 3> centre{};
  };
  auto frame = [&] {
    window->Present();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, window->width(), window->height(), 32, SDL_PIXELFORMAT_RGBA32);
    SDL_RenderReadPixels(window->sdlRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch);
    Frame f;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) {
        Uint32 value = 0;
        // Rows are pitch bytes apart, which may be more than width * 4, and the copy avoids
        // reading a Uint32 through a cast pointer.
        std::memcpy(&value, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
        Uint8 r, g, b;
        SDL_GetRGB(value, s->format, &r, &g, &b);
        // The sum is done in int, so it can't wrap: white gives 255 > 305, which is false, and
        // isn't counted.
        if (g > 150 && g > r + 50) ++f.green;
        if (y == s->h / 2 && x == s->w / 2) f.centre = {r, g, b};
      }
    SDL_FreeSurface(s);
    return f;
  };
  Step();
  window->PollEvents();
  const Frame before = frame();
  EXPECT_EQ(before.green, 0) << "no collider drawn before F3";

  // Zeroed, so the key carries no modifiers and no repeat flag. SDL copies the event when it is
  // pushed, which lets the same one be sent again below.
  SDL_Event press{};
  press.type = SDL_KEYDOWN;
  press.key.keysym.sym = SDLK_F3;
  SDL_PushEvent(&press);
  window->PollEvents();
  EXPECT_TRUE(ColliderGizmos::enabled());
  Step();
  const Frame after = frame();
  // The box's outline shows; its inside keeps what is under it.
  EXPECT_GT(after.green, 40);
  EXPECT_EQ(after.centre, before.centre);

  // A second key-down with no key-up between them turns the view off; the flag changes while
  // events are polled, so no step is needed.
  SDL_PushEvent(&press);
  window->PollEvents();
  EXPECT_FALSE(ColliderGizmos::enabled());
}

}  // namespace
}  // namespace engine
