// The widgets' place in the engine frame: after the components' Update it
// runs the pointer event system; after their LateUpdate it lays out every
// canvas (content size fitters and layout groups, then the rectangles). It
// builds the draw list on demand, and draws it with SDL2 when handed a
// renderer (the desktop window's overlay); headless, nothing is drawn.
#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/UIDrawList.h"

struct SDL_Renderer;
union SDL_Event;

namespace engine {

class Window;

class WidgetSystem : public EngineSystem {
 public:
  // The one widget system; created and registered with the engine (with the
  // input system) on first use.
  static WidgetSystem& Instance();
  static void Install() { Instance(); }

  EventSystem& eventSystem() { return events_; }

  // Brings every canvas and its layout up to date.
  void UpdateLayout();
  // What would be drawn now, in draw order, in screen pixels.
  void BuildDrawList(UIDrawList& out);
  // Lays out and draws every canvas with `renderer`; the screen size of the
  // canvases becomes the renderer's output size.
  void Draw(SDL_Renderer* renderer);
  // Feeds one desktop window event to Input (drawable size from the Screen).
  static void FeedEvent(const SDL_Event& event);
  // Hooks the widgets into a desktop window: its events feed Input, and the
  // canvases are drawn over the scene (overlay order 100). Loads the UI font
  // when none is loaded. Returns false (reported) when the font is missing;
  // the widgets are hooked in either way.
  bool AttachToWindow(Window& window);

  void Update(float dt) override;
  void LateUpdate(float dt) override;
  void OnReset() override;

 private:
  WidgetSystem() = default;
  EventSystem events_;
  UIDrawList drawList_;
};

}  // namespace engine
