// A content room drawn on the desktop (under xvfb-run): its goods show as
// their tiles' colours seen from above. Skipped where there is no display.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "MapsFixture.h"
#include "framework/files/FileUtils.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "tables/TableSource.h"

namespace {

struct Pixel {
  int r, g, b;
};

// Rows are stepped by pitch, not by width, since SDL may pad them. The caller must keep x and y
// inside the surface.
Pixel At(SDL_Surface* s, int x, int y) {
  Uint32 value = 0;
  const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
  // Copying BytesPerPixel bytes into a zeroed value handles 3-byte as well as 4-byte pixels and
  // avoids unaligned reads. SDL_GetRGB then sorts out the channel order from the surface's format.
  std::memcpy(&value, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
  Uint8 r, g, b;
  SDL_GetRGB(value, s->format, &r, &g, &b);
  return {r, g, b};
}

}  // namespace

TEST(RoomDrawingTest, AContentRoomIsDrawnInItsTileColours) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no DISPLAY (run under xvfb-run)";
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  // SDL counts subsystem starts, so this one, never given back, keeps video running when a window
  // is closed. Being static, it is taken once per process.
  static const bool videoHeld = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!videoHeld) GTEST_SKIP() << SDL_GetError();
  engine::Log::SetConsole(false);
  engine::Engine::Instance().Reset();
  engine::Screen::Reset();
  std::string error;
  std::unique_ptr<engine::Window> window = engine::Window::Open(1280, 720, "Roomfall room test", &error);
  if (!window) GTEST_SKIP() << error;

  const std::filesystem::path content = ROOMFALL_RUNTIME_CONTENT_DIR;
  // The process id keeps test runs going on side by side out of each other's folder.
  const auto data = std::filesystem::temp_directory_path() / ("roomfall_maps_draw_" + std::to_string(::getpid()));
  FileUtils::SetDataFolder(data);
  engine::Resources::Clear();
  engine::Resources::SetContentRoot(content);
  TableTool::TableSource::SetContentRoot(content.string());
  TableTool::StageTables::Reset();  // the content's chapters
  {
    // The inner block destroys the map builder and drops the room and camera references before the
    // engine is reset below.
    MapCreator map;
    // With goods alone drawn, an empty cell shows the clear colour, which the floor check relies
    // on.
    map.goodsOnly = true;
    auto room = engine::GameObject::Create("room");
    MapCreator::Transfer t;
    t.roomctrl = room->AddComponent<RoomControl>();
    t.tmxid = "Lv_01_N04";  // a 3x3 pool at columns 4-6, rows 5-7, and walls
    t.resourcesid = map.GetRoomResourceID(t.tmxid);
    map.CreateMap(t);
    ASSERT_EQ(map.GetMapId(), "Lv_01_N04");

    auto cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 20, 0});
    // Turned 90 degrees about x, the camera looks straight down from a height of 20.
    cam->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 9;
    // One step lets the new objects start before the frame is presented.
    engine::Engine::Instance().Step();
    window->SetClearColor(engine::Color::Black());
    window->PollEvents();
    window->Present();

    const auto shot = data / "room.png";
    std::filesystem::create_directories(data);
    ASSERT_TRUE(window->SaveScreenshot(shot.string()));
    SDL_Surface* image = IMG_Load(shot.string().c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    auto pixelOf = [&](int x, int y) {
      const engine::Vector3 s = camera->WorldToScreenPoint(map.GetWorldPositionUnscale(x, y));
      // Screen y counts up from the bottom and image rows count down from the top, so y is
      // flipped: in an image 720 high, screen y 0 is row 719.
      return At(image, static_cast<int>(s.x), image->h - 1 - static_cast<int>(s.y));
    };
    // Column 5, row 6 is the centre cell of the pool, well away from its edges.
    const Pixel water = pixelOf(5, 6);
    EXPECT_GT(water.b, 180);
    EXPECT_LT(water.r, 100);
    const Pixel floor = pixelOf(1, 13);  // the landing rows stay empty
    EXPECT_LT(floor.r + floor.g + floor.b, 30);
    SDL_FreeSurface(image);
  }
  engine::Engine::Instance().Reset();
  engine::Resources::Clear();
  TableTool::StageTables::Reset();
  std::filesystem::remove_all(data);
  engine::Log::SetConsole(true);
}
