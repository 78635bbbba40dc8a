// What the frame reads of the keyboard, the mouse and the touches: held keys
// and their down/up edges this frame, the "Horizontal" and "Vertical" axes,
// named buttons, and the touch list, where a held left mouse button is
// finger 0. The desktop feed and tests write through the Inject calls; the
// edges are cleared by EndFrame at the end of every engine frame.
// Main thread only.
#pragma once

#include <string_view>

#include "platform/core/MathTypes.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace engine {

class Input {
 public:
  // Keys: held, went down this frame, went up this frame.
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  // "Horizontal" (left/right arrows, A/D) and "Vertical" (down/up arrows,
  // S/W): -1, 0 or 1. An unknown axis is reported once and reads 0.
  static float GetAxisRaw(std::string_view axis);
  // "Submit" (Return, keypad Enter, Space). An unknown button is reported
  // once and reads false.
  static bool GetButton(std::string_view button);
  static bool GetButtonDown(std::string_view button);
  static bool GetButtonUp(std::string_view button);

  // Mouse buttons 0 (left), 1 (right), 2 (middle); position in screen pixels,
  // origin bottom left.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();
  // True once the mouse has moved or pressed over the window.
  static bool mousePresent();
  static Vector2 mouseScrollDelta();

  // Touches of this frame, including those that ended in it.
  static int touchCount();
  // Out-of-range indices are reported and give a default touch.
  static Touch GetTouch(int index);

  // Feeding. A touch that begins and ends before a frame has seen it keeps
  // its Began phase for that frame and reads Ended in the next, so no press
  // is lost between two frames.
  static void InjectKey(KeyCode key, bool down);
  static void InjectMouseMove(Vector2 position);
  static void InjectMouseButton(int button, bool down, Vector2 position);
  static void InjectMouseWheel(Vector2 delta);
  static void InjectTouch(int fingerId, TouchPhase phase, Vector2 position);

  // End of frame: clears the edges, drops ended touches, makes the others
  // stationary.
  static void EndFrame();
  // Everything released, no edges, no touches (tests, engine reset).
  static void Reset();
};

}  // namespace engine
