/*
 * Collects injected key, mouse and touch events into one process-wide state that the query methods
 * read back for the current frame. Key injections change the held state at once and mark presses
 * and releases in per-frame arrays. EndFrame clears those marks and advances the touch phases, so
 * it has to run after the frame's readers. Mouse buttons are stored as key codes, and button 0
 * also drives a touch with finger id 0.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace engine {
namespace {

constexpr int kKeyCount = static_cast<int>(KeyCode::Count);
constexpr int kMouseButtons = 3;

// One finger's entry in the touch list. A touch that begins and ends within one frame keeps phase
// Began for that frame and holds its end in pendingPhase until EndFrame.
struct TouchState {
  Touch touch;
  Vector2 framePosition;  // position at the start of this frame
  bool endPending = false;
  TouchPhase pendingPhase = TouchPhase::Ended;
};

struct InputState {
  std::array<bool, kKeyCount> held{};
  std::array<bool, kKeyCount> down{};
  std::array<bool, kKeyCount> up{};
  Vector2 mouse;
  bool mousePresent = false;
  Vector2 wheel;
  std::vector<TouchState> touches;
  std::set<std::string, std::less<>> reported;
};

InputState& TheInputState() {
  static InputState state;
  return state;
}

// Maps codes outside 1 to kKeyCount - 1 to 0, which callers take as "no key", so slot 0 of the
// arrays is never set to true.
int Index(KeyCode key) {
  int i = static_cast<int>(key);
  return (i > 0 && i < kKeyCount) ? i : 0;
}

// The set holds each kind and name pair, so an unknown name polled every frame logs one warning;
// Reset leaves the set alone.
void ReportOnce(std::string_view what, std::string_view name) {
  auto& reported = TheInputState().reported;
  std::string key = std::string(what) + ":" + std::string(name);
  if (reported.insert(key).second)
    Log::Warning("Input: unknown " + std::string(what) + " \"" + std::string(name) + "\"");
}

// Relies on the mouse key codes being consecutive from Mouse0; callers check the button against
// kMouseButtons first.
KeyCode MouseKey(int button) { return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button); }

// Keys that make up a named button; empty for an unknown name.
std::span<const KeyCode> ButtonKeys(std::string_view button) {
  static constexpr KeyCode kSubmit[] = {KeyCode::Return, KeyCode::KeypadEnter, KeyCode::Space};
  if (button == "Submit") return kSubmit;
  return {};
}

template <typename Pred>
bool AnyKey(std::string_view button, Pred pred) {
  auto keys = ButtonKeys(button);
  if (keys.empty()) {
    ReportOnce("button", button);
    return false;
  }
  return std::any_of(keys.begin(), keys.end(), pred);
}

// Finds only a finger that is still down. An ended touch stays listed until EndFrame, so the same
// id can begin again in that frame as a second entry.
TouchState* FindTouch(int fingerId) {
  for (auto& t : TheInputState().touches) {
    if (t.touch.fingerId == fingerId && !t.endPending && t.touch.phase != TouchPhase::Ended &&
        t.touch.phase != TouchPhase::Canceled)
      return &t;
  }
  return nullptr;
}

}  // namespace

bool Input::GetKey(KeyCode key) { return Index(key) && TheInputState().held[Index(key)]; }
bool Input::GetKeyDown(KeyCode key) { return Index(key) && TheInputState().down[Index(key)]; }
bool Input::GetKeyUp(KeyCode key) { return Index(key) && TheInputState().up[Index(key)]; }

float Input::GetAxisRaw(std::string_view axis) {
  auto held = [](KeyCode a, KeyCode b) { return GetKey(a) || GetKey(b); };
  if (axis == "Horizontal") {
    // Opposite directions cancel: right and left held give 1 - 1 = 0, while D together with the
    // right arrow still gives 1.
    return (held(KeyCode::RightArrow, KeyCode::D) ? 1.0f : 0.0f) - (held(KeyCode::LeftArrow, KeyCode::A) ? 1.0f : 0.0f);
  }
  if (axis == "Vertical") {
    return (held(KeyCode::UpArrow, KeyCode::W) ? 1.0f : 0.0f) - (held(KeyCode::DownArrow, KeyCode::S) ? 1.0f : 0.0f);
  }
  ReportOnce("axis", axis);
  return 0.0f;
}

bool Input::GetButton(std::string_view button) {
  return AnyKey(button, [](KeyCode k) { return GetKey(k); });
}
bool Input::GetButtonDown(std::string_view button) {
  return AnyKey(button, [](KeyCode k) { return GetKeyDown(k); });
}
bool Input::GetButtonUp(std::string_view button) {
  return AnyKey(button, [](KeyCode k) { return GetKeyUp(k); });
}

bool Input::GetMouseButton(int button) { return button >= 0 && button < kMouseButtons && GetKey(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) {
  return button >= 0 && button < kMouseButtons && GetKeyDown(MouseKey(button));
}
bool Input::GetMouseButtonUp(int button) { return button >= 0 && button < kMouseButtons && GetKeyUp(MouseKey(button)); }
Vector2 Input::mousePosition() { return TheInputState().mouse; }
bool Input::mousePresent() { return TheInputState().mousePresent; }
Vector2 Input::mouseScrollDelta() { return TheInputState().wheel; }

int Input::touchCount() { return static_cast<int>(TheInputState().touches.size()); }

Touch Input::GetTouch(int index) {
  auto& touches = TheInputState().touches;
  if (index < 0 || index >= static_cast<int>(touches.size())) {
    Log::Warning("Input: touch index " + std::to_string(index) + " out of range");
    return Touch{};
  }
  return touches[static_cast<size_t>(index)].touch;
}

void Input::InjectKey(KeyCode key, bool down) {
  int i = Index(key);
  if (!i) return;
  auto& s = TheInputState();
  if (down) {
    // Only a change of state marks the frame, so a repeated down event raises no second press. A
    // press and release within one frame leave down and up both true and held false.
    if (!s.held[i]) s.down[i] = true;
    s.held[i] = true;
  } else {
    if (s.held[i]) s.up[i] = true;
    s.held[i] = false;
  }
}

void Input::InjectMouseMove(Vector2 position) {
  auto& s = TheInputState();
  s.mouse = position;
  s.mousePresent = true;
  if (GetMouseButton(0)) InjectTouch(0, TouchPhase::Moved, position);
}

void Input::InjectMouseButton(int button, bool down, Vector2 position) {
  if (button < 0 || button >= kMouseButtons) return;
  auto& s = TheInputState();
  s.mouse = position;
  s.mousePresent = true;
  // Read before InjectKey overwrites it: only a real change of button 0 begins or ends the touch.
  bool wasHeld = GetMouseButton(button);
  InjectKey(MouseKey(button), down);
  if (button == 0 && wasHeld != down) InjectTouch(0, down ? TouchPhase::Began : TouchPhase::Ended, position);
}

void Input::InjectMouseWheel(Vector2 delta) { TheInputState().wheel += delta; }

void Input::InjectTouch(int fingerId, TouchPhase phase, Vector2 position) {
  auto& touches = TheInputState().touches;
  TouchState* live = FindTouch(fingerId);
  switch (phase) {
    case TouchPhase::Began:
      if (live) {
        // A second begin for a finger that is down: treat it as movement.
        InjectTouch(fingerId, TouchPhase::Moved, position);
        return;
      }
      touches.push_back(TouchState{Touch{fingerId, position, {}, TouchPhase::Began}, position});
      return;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      if (!live) return;
      // Measured from the frame's start, not from the last event: starting at x = 10, moves to 14
      // and then 20 give 10, not 6.
      live->touch.deltaPosition = position - live->framePosition;
      live->touch.position = position;
      // Began survives movement within the same frame, so readers still see the touch start.
      if (live->touch.phase != TouchPhase::Began && live->touch.deltaPosition.SqrMagnitude() > 0)
        live->touch.phase = TouchPhase::Moved;
      return;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      if (!live) return;
      live->touch.deltaPosition = position - live->framePosition;
      live->touch.position = position;
      if (live->touch.phase == TouchPhase::Began) {
        live->endPending = true;
        live->pendingPhase = phase;
      } else {
        live->touch.phase = phase;
      }
      return;
  }
}

void Input::EndFrame() {
  auto& s = TheInputState();
  s.down.fill(false);
  s.up.fill(false);
  s.wheel = {};
  auto& touches = s.touches;
  // Finished touches are erased before pending ends are promoted below; the other way round, a
  // tap's end would be erased unseen. A tap made within frame 1 shows Began in frame 1 and Ended
  // in frame 2, and is dropped by the EndFrame that closes frame 2.
  touches.erase(std::remove_if(touches.begin(), touches.end(),
                               [](const TouchState& t) {
                                 return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
                               }),
                touches.end());
  for (auto& t : touches) {
    t.touch.deltaPosition = {};
    t.framePosition = t.touch.position;
    if (t.endPending) {
      t.endPending = false;
      t.touch.phase = t.pendingPhase;
    } else {
      t.touch.phase = TouchPhase::Stationary;
    }
  }
}

// Drops held keys and touches without marking releases or ends, so readers see them vanish rather
// than finish.
void Input::Reset() {
  auto& s = TheInputState();
  s.held.fill(false);
  s.down.fill(false);
  s.up.fill(false);
  s.mouse = {};
  s.mousePresent = false;
  s.wheel = {};
  s.touches.clear();
}

}  // namespace engine
