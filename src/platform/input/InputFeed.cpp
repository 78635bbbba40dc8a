/*
 * Feed switches on the event's type, translates the key, button or finger through a helper and
 * makes at most one Inject call per event. The finger map is the only state kept between events: a
 * press adds an entry, motion looks it up and a release removes it. It has no lock, so Feed has to
 * stay on Input's main thread.
 */
#include "platform/input/InputFeed.h"

#include <map>

#include "platform/input/Input.h"

namespace engine {
namespace {

// SDL finger ids are arbitrary 64-bit values; the frame sees small numbers.
std::map<SDL_FingerID, int>& Fingers() {
  static std::map<SDL_FingerID, int> fingers;
  return fingers;
}

// Gives a known finger its existing number. With `allocate`, a new one gets the lowest number from
// 1 not in use: with 1 and 3 taken, it gets 2. Otherwise returns -1, on which Feed drops motion or
// release without a press.
int FingerNumber(SDL_FingerID id, bool allocate) {
  auto& fingers = Fingers();
  auto it = fingers.find(id);
  if (it != fingers.end()) return it->second;
  if (!allocate) return -1;
  int n = 1;
  auto taken = [&fingers](int k) {
    for (auto& entry : fingers)
      if (entry.second == k) return true;
    return false;
  };
  while (taken(n)) ++n;
  fingers[id] = n;
  return n;
}

int MouseButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

// Letters and digits map by offset, so A to Z and Alpha0 to Alpha9 must stay consecutive in
// KeyCode: SDLK_c is SDLK_a + 2 and gives A + 2, which is C.
KeyCode InputFeed::FromSdlKey(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  switch (key) {
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_RETURN:
      return KeyCode::Return;
    case SDLK_KP_ENTER:
      return KeyCode::KeypadEnter;
    case SDLK_ESCAPE:
      return KeyCode::Escape;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    case SDLK_LALT:
      return KeyCode::LeftAlt;
    case SDLK_RALT:
      return KeyCode::RightAlt;
    default:
      return KeyCode::None;
  }
}

void InputFeed::Feed(const SDL_Event& event, int width, int height) {
  auto flip = [height](int x, int y) { return Vector2{static_cast<float>(x), static_cast<float>(height - y)}; };
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat sends more SDL_KEYDOWN events while a key is held; they are not new presses.
      if (event.key.repeat) return;
      Input::InjectKey(FromSdlKey(event.key.keysym.sym), event.type == SDL_KEYDOWN);
      return;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;  // fingers come as their own events
      Input::InjectMouseMove(flip(event.motion.x, event.motion.y));
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL also makes mouse events out of touches; passing them on would report one finger twice,
      // as finger 0 too.
      if (event.button.which == SDL_TOUCH_MOUSEID) return;
      int button = MouseButton(event.button.button);
      if (button >= 0)
        Input::InjectMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN, flip(event.button.x, event.button.y));
      return;
    }
    case SDL_MOUSEWHEEL:
      Input::InjectMouseWheel({static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger coordinates are fractions of the window, y down: at 800 by 600, (0.25, 0.25)
      // becomes (200, 450).
      Vector2 p{event.tfinger.x * static_cast<float>(width), (1.0f - event.tfinger.y) * static_cast<float>(height)};
      int n = FingerNumber(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
      if (n < 0) return;
      if (event.type == SDL_FINGERDOWN) {
        Input::InjectTouch(n, TouchPhase::Began, p);
      } else if (event.type == SDL_FINGERMOTION) {
        Input::InjectTouch(n, TouchPhase::Moved, p);
      } else {
        Input::InjectTouch(n, TouchPhase::Ended, p);
        // Frees the number for the next finger, so this must follow the lookup that Ended needed.
        Fingers().erase(event.tfinger.fingerId);
      }
      return;
    }
    default:
      return;
  }
}

}  // namespace engine
