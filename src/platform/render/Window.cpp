#include "platform/render/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/render/SceneDrawing.h"
#include "platform/render/Screen.h"
#include "platform/render/SdlBackend.h"

namespace engine {

std::unique_ptr<Window> Window::Open(int width, int height, const std::string& title, std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<Window> {
    if (error) *error = why;
    return nullptr;
  };
  if (width <= 0 || height <= 0) return fail("bad window size");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(std::string("no display: ") + SDL_GetError());
  std::unique_ptr<Window> w(new Window());
  w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  if (!w->window_) {
    std::string why = std::string("cannot create a window: ") + SDL_GetError();
    return fail(why);  // the destructor quits the video subsystem
  }
  w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!w->renderer_) return fail(std::string("cannot create a renderer: ") + SDL_GetError());
  w->backend_ = std::make_unique<SdlBackend>(w->renderer_);
  w->SyncSize();
  // A resolution request is a phone's render resolution for its whole
  // screen. The desktop window keeps the size it has (its user sizes it)
  // and draws at that size, so the frame, the pointer and the screenshot all
  // stay the window's. (Switching to SDL's desktop full screen instead would
  // make SDL report the display's size at once; without a window manager,
  // as under Xvfb, the window itself keeps its size, and a frame drawn and
  // read back at the display's size spills over a drawable of the window's.)
  Screen::SetResolutionHandler([](int, int, bool) {});
  Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  return w;
}

Window::~Window() {
  if (window_) Screen::SetResolutionHandler(nullptr);
  backend_.reset();
  if (lastFrame_) SDL_FreeSurface(lastFrame_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    Log::Warning("Window: size " + std::to_string(width) + "x" + std::to_string(height) + " ignored");
    return;
  }
  // The size changes when the display answers (a size-changed event). The
  // window is moved back onto its display where it would reach past it.
  SDL_SetWindowSize(window_, width, height);
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &bounds) != 0) return;
  int x = 0;
  int y = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  x = std::max(bounds.x, std::min(x, bounds.x + bounds.w - width));
  y = std::max(bounds.y, std::min(y, bounds.y + bounds.h - height));
  SDL_SetWindowPosition(window_, x, y);
}

void Window::SyncSize() {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (w <= 0 || h <= 0) SDL_GetWindowSize(window_, &w, &h);
  width_ = w;
  height_ = h;
  Screen::SetSize(w, h);
}

bool Window::PollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) closed_ = true;
    if (event.type == SDL_WINDOWEVENT) {
      // A minimised window is the desktop's background: the application
      // pauses until the window is restored.
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          SyncSize();
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          Application::SetPaused(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
          Application::SetPaused(false);
          break;
        default:
          break;
      }
    }
    // A handler may add or remove handlers: walk a copy.
    std::vector<Handler> snapshot = handlers_;
    for (const Handler& h : snapshot) {
      bool stillThere = std::any_of(handlers_.begin(), handlers_.end(), [&](const Handler& x) { return x.id == h.id; });
      if (stillThere) h.fn(event);
    }
  }
  return !closed_;
}

void Window::Present() {
  // A resize reaches the renderer before its event reaches PollEvents: the
  // frame is drawn (and read back) at the size the renderer draws now.
  int outputW = 0;
  int outputH = 0;
  if (SDL_GetRendererOutputSize(renderer_, &outputW, &outputH) == 0 && outputW > 0 && outputH > 0 &&
      (outputW != width_ || outputH != height_))
    SyncSize();
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  SDL_SetRenderDrawColor(renderer_, channel(clearColor_.r), channel(clearColor_.g), channel(clearColor_.b),
                         channel(clearColor_.a));
  SDL_RenderClear(renderer_);
  GatherScene(drawList_, static_cast<float>(width_), static_cast<float>(height_));
  backend_->Draw(drawList_);
  std::vector<Drawer> snapshot = drawers_;
  for (const Drawer& d : snapshot) {
    bool stillThere = std::any_of(drawers_.begin(), drawers_.end(), [&](const Drawer& x) { return x.id == d.id; });
    if (stillThere) d.fn(renderer_);
  }
  if (keepLastFrame_) CaptureFrame();
  SDL_RenderPresent(renderer_);
}

void Window::CaptureFrame() {
  // Read before presenting: the back buffer is undefined afterwards.
  if (lastFrame_ && (lastFrame_->w != width_ || lastFrame_->h != height_)) {
    SDL_FreeSurface(lastFrame_);
    lastFrame_ = nullptr;
  }
  if (!lastFrame_) lastFrame_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!lastFrame_) return;
  // Exactly the surface's area is read (SDL clips it to what was drawn), so
  // the read never runs past the surface.
  SDL_FillRect(lastFrame_, nullptr, 0);
  const SDL_Rect area{0, 0, width_, height_};
  if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, lastFrame_->pixels, lastFrame_->pitch) != 0) {
    SDL_FreeSurface(lastFrame_);
    lastFrame_ = nullptr;
  }
}

bool Window::SaveScreenshot(const std::string& path) const {
  if (!lastFrame_) {
    Log::Warning("Screenshot: nothing has been presented yet");
    return false;
  }
  if (IMG_SavePNG(lastFrame_, path.c_str()) != 0) {
    Log::Warning("Screenshot: cannot write '" + path + "': " + IMG_GetError());
    return false;
  }
  return true;
}

int Window::AddEventHandler(std::function<void(const SDL_Event&)> handler) {
  int id = nextId_++;
  handlers_.push_back({id, std::move(handler)});
  return id;
}

void Window::RemoveEventHandler(int id) {
  std::erase_if(handlers_, [id](const Handler& h) { return h.id == id; });
}

int Window::AddOverlayDrawer(int order, std::function<void(SDL_Renderer*)> drawer) {
  int id = nextId_++;
  auto at =
      std::upper_bound(drawers_.begin(), drawers_.end(), order, [](int o, const Drawer& d) { return o < d.order; });
  drawers_.insert(at, {id, order, std::move(drawer)});
  return id;
}

void Window::RemoveOverlayDrawer(int id) {
  std::erase_if(drawers_, [id](const Drawer& d) { return d.id == id; });
}

}  // namespace engine
