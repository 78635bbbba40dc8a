// The desktop window: an SDL2 window and renderer, the event pump that hands
// events to registered handlers, and Present, which clears, draws the scene
// through the SDL2 backend, runs the overlay drawers (widgets) in order and
// shows the frame. Keeps a copy of the last presented frame for screenshots.
// The window keeps the size it opened with, or the one its user (or SetSize)
// gives it: the game's render-resolution requests leave it as it is.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/render/DrawList.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class SdlBackend;

class Window {
 public:
  // Null, with a one-line reason in *error, when there is no display.
  static std::unique_ptr<Window> Open(int width, int height, const std::string& title, std::string* error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Pumps the pending events to the handlers. False once the user closed the window.
  bool PollEvents();
  void Present();
  // A PNG of the last presented frame at the window's size. False (reported)
  // before the first frame or when the file cannot be written.
  bool SaveScreenshot(const std::string& path) const;

  // Asks for a window of that many pixels, as a drag of its border does,
  // kept on its display as far as it fits; width() and height() follow once
  // the display has resized it. Bad sizes are reported and ignored.
  void SetSize(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  void SetClearColor(Color color) { clearColor_ = color; }
  // Whether Present keeps a copy of each frame for SaveScreenshot (on by
  // default). Reading the frame back costs a full copy per frame, so the
  // game turns it off unless a screenshot was asked for.
  void SetKeepLastFrame(bool keep) { keepLastFrame_ = keep; }

  // Handlers run in the order added; ids are for the Remove calls, which may
  // be made from inside a handler or drawer.
  int AddEventHandler(std::function<void(const SDL_Event&)> handler);
  void RemoveEventHandler(int id);
  // Drawers run after the scene, lowest order first (ties in the order added).
  int AddOverlayDrawer(int order, std::function<void(SDL_Renderer*)> drawer);
  void RemoveOverlayDrawer(int id);

  SDL_Renderer* sdlRenderer() const { return renderer_; }
  // What the last Present drew of the scene.
  const DrawList& lastDrawList() const { return drawList_; }

 private:
  Window() = default;
  void CaptureFrame();
  void SyncSize();

  struct Handler {
    int id;
    std::function<void(const SDL_Event&)> fn;
  };
  struct Drawer {
    int id;
    int order;
    std::function<void(SDL_Renderer*)> fn;
  };

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* lastFrame_ = nullptr;
  bool keepLastFrame_ = true;
  std::unique_ptr<SdlBackend> backend_;
  DrawList drawList_;
  int width_ = 0;
  int height_ = 0;
  bool closed_ = false;
  Color clearColor_{0.12f, 0.13f, 0.15f, 1};
  std::vector<Handler> handlers_;
  std::vector<Drawer> drawers_;
  int nextId_ = 1;
};

}  // namespace engine
