// An entity drawn on the desktop (under xvfb-run): its body seen from above
// turns with the aim controller, stretches in its wind-up pose and shows the
// white hit flash. Skipped where there is no display.
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "EntityViewFixture.h"
#include "entity_view/JoyData.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"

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

bool Green(Pixel p) { return p.g > 150 && p.r < 100 && p.b < 100; }
bool Dark(Pixel p) { return p.r + p.g + p.b < 60; }
bool White(Pixel p) { return p.r > 200 && p.g > 200 && p.b > 200; }

}  // namespace

class EntityViewDrawingTest : public EntityViewTest {};

TEST_F(EntityViewDrawingTest, AnEntityTurnsAttacksAndFlashesOnScreen) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no DISPLAY (run under xvfb-run)";
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  static const bool videoHeld = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!videoHeld) GTEST_SKIP() << SDL_GetError();
  engine::Screen::Reset();
  std::string error;
  std::unique_ptr<engine::Window> window = engine::Window::Open(1280, 720, "Roomfall entity view test", &error);
  if (!window) GTEST_SKIP() << error;
  window->SetClearColor(engine::Color::Black());

  // A long green body, its wind-up stretching it along its own z.
  std::map<std::string, float> clips = StandardClips();
  Made m = Make(EntityType::Soldier, clips, false);
  auto windUp = std::make_shared<engine::AnimationClip>("AttackPrev", 0.5f);
  windUp->SetChannel("localScale.z", engine::AnimationCurve::Linear(0, 1, 0.5f, 1.8f));
  m.clips->AddClip(windUp);
  m.mesh->sharedMesh = std::make_shared<engine::Mesh>(engine::Mesh{"long", engine::MeshShape::Box, {2, 0.5f, 0.5f}, 1});
  m.hit->HittedWhiteCurve = engine::AnimationCurve::Linear(0, 1, 0.3f, 0);
  m.entity->m_AniCtrl = std::make_unique<AnimatorBase>();
  m.entity->m_AniCtrl->Init(*m.entity);
  m.hit->Init(m.entity);
  m.body->SetEntity(m.entity);
  auto aimOwned = std::make_unique<AttackControl>();
  AttackControl* aim = aimOwned.get();
  m.entity->m_AttackCtrl = std::move(aimOwned);
  aim->Init(m.entity);
  aim->SetRotate(0);

  auto cam = engine::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 20, 0});
  cam->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 9;

  const auto folder = std::filesystem::temp_directory_path() / ("roomfall_entity_view_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  int shots = 0;
  // The frame drawn now; pixels by world point.
  auto shoot = [&]() -> SDL_Surface* {
    window->PollEvents();
    window->Present();
    const auto file = folder / ("shot" + std::to_string(shots++) + ".png");
    if (!window->SaveScreenshot(file.string())) return nullptr;
    return IMG_Load(file.string().c_str());
  };
  auto at = [&](SDL_Surface* s, engine::Vector3 world) {
    const engine::Vector3 p = camera->WorldToScreenPoint(world);
    return At(s, static_cast<int>(p.x), s->h - 1 - static_cast<int>(p.y));
  };
  auto step = [&] {
    Steps(1);
    aim->UpdateProgress();
  };

  // Facing 0: the body's long side lies along x.
  step();
  SDL_Surface* facing0 = shoot();
  ASSERT_NE(facing0, nullptr) << IMG_GetError();
  EXPECT_TRUE(Green(at(facing0, {0.75f, 0, 0})));
  EXPECT_TRUE(Dark(at(facing0, {0, 0, 0.75f})));
  SDL_FreeSurface(facing0);

  // Turned to 90 in eight steps: the long side lies along z.
  aim->RotateHero(90.0f);
  for (int i = 0; i < 8; ++i) step();
  ASSERT_EQ(aim->updateangley, 90.0f);
  SDL_Surface* facing90 = shoot();
  ASSERT_NE(facing90, nullptr);
  EXPECT_TRUE(Dark(at(facing90, {0.75f, 0, 0})));
  EXPECT_TRUE(Green(at(facing90, {0, 0, 0.75f})));
  EXPECT_TRUE(Dark(at(facing90, {0.33f, 0, 0})));
  SDL_FreeSurface(facing90);

  // The attack press plays the wind-up, which stretches the short side.
  JoyData press;
  press.name = "AttackJoy";
  press.angle = 90;
  aim->OnMoveStart(press);
  ASSERT_TRUE(aim->GetAttacking());
  for (int i = 0; i < 24; ++i) step();
  SDL_Surface* attacking = shoot();
  ASSERT_NE(attacking, nullptr);
  EXPECT_TRUE(Green(at(attacking, {0.33f, 0, 0})));
  EXPECT_TRUE(Dark(at(attacking, {0.75f, 0, 0})));
  SDL_FreeSurface(attacking);

  // A hit flashes the body white, and the flash fades back to green.
  m.body->Hitted({}, 0);
  step();
  SDL_Surface* flash = shoot();
  ASSERT_NE(flash, nullptr);
  EXPECT_TRUE(White(at(flash, {0, 0, 0.75f})));
  SDL_FreeSurface(flash);
  for (int i = 0; i < 30; ++i) step();
  SDL_Surface* after = shoot();
  ASSERT_NE(after, nullptr);
  EXPECT_TRUE(Green(at(after, {0, 0, 0.75f})));
  SDL_FreeSurface(after);

  window.reset();
  std::filesystem::remove_all(folder);
}
