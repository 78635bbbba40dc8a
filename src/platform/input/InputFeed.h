// Turns the desktop window's SDL events into Input injections: keys, the
// mouse (y flipped to the bottom-left origin) and fingers (numbered from 1,
// since finger 0 is the left mouse button).
#pragma once

#include <SDL_events.h>

#include "platform/input/KeyCode.h"

namespace engine {

class InputFeed {
 public:
  // `width` and `height` are the drawable size in pixels the events refer to.
  static void Feed(const SDL_Event& event, int width, int height);
  static KeyCode FromSdlKey(SDL_Keycode key);
};

}  // namespace engine
