// KeyScript: the keys and pointer of a scripted desktop run (--keys), pressed
// and released at given frames as if typed and pointed, so a run can be
// played without a hand on the keyboard or the mouse. Text form: steps split
// by blanks, each FRAME:KEY+ (press), FRAME:KEY- (release), FRAME:Click@X,Y
// (a left click at window pixel X, Y from the bottom left, released on the
// next frame), FRAME:Mouse+@X,Y, FRAME:Mouse@X,Y and FRAME:Mouse-@X,Y (the
// left button pressed, the mouse moved, the button let go there) or the same
// with Touch for one finger (down, moved, lifted), or FRAME:Window@W,H (the
// window resized to W x H pixels, as a drag of its border does), for example
// "0:D+ 90:D- 120:Escape+ 200:Click@1240,680 300:Touch+@200,180 310:Touch@260,180".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/input/KeyCode.h"

namespace app {

class KeyScript {
 public:
  // What a step works: a key, a click, the left mouse button or a finger
  // pressed, moved or let go, or the window's size.
  enum class Kind { Key, Click, Mouse, Touch, Window };
  enum class Motion { Press, Move, Release };

  struct Step {
    int64_t frame = 0;
    engine::KeyCode key = engine::KeyCode::None;
    bool down = false;
    // A pointer step at `at` (a window size for Window) instead of a key.
    Kind kind = Kind::Key;
    Motion motion = Motion::Press;
    engine::Vector2 at;
  };

  // The finger a Touch step moves (the mouse's left button is finger 0).
  static constexpr int kFinger = 1;

  // The script of `text`; nothing, with a one-line `error`, for a step that
  // is not FRAME:KEY+, FRAME:KEY-, FRAME:Click@X,Y, a Mouse, Touch or Window step,
  // or a key outside the ones the game reads: W, A, S, D, J, G, Up, Down,
  // Left, Right, Escape and F3.
  static std::optional<KeyScript> Parse(const std::string& text, std::string& error);

  // Feeds the steps of `frame` to the input, in their order in the text
  // (and the releases of the clicks of the frame before).
  void Apply(int64_t frame) const;
  // The window size the script asks for at `frame`, if it asks for one.
  std::optional<engine::Vector2> WindowSizeAt(int64_t frame) const;
  // The frame after which the script does nothing more (-1 without steps).
  int64_t LastFrame() const;

  const std::vector<Step>& steps() const { return steps_; }

 private:
  static bool ParsePointer(const std::string& word, size_t colon, std::vector<Step>& steps, std::string& error);

  std::vector<Step> steps_;
};

}  // namespace app
