// KeyScript: the keys of a scripted desktop run (--keys), pressed and
// released at given frames as if typed, so a run can be played without a
// hand on the keyboard. Text form: steps split by blanks, each FRAME:KEY+
// (press), FRAME:KEY- (release) or FRAME:Click@X,Y (a left click at window
// pixel X, Y from the bottom left, released on the next frame), for example
// "0:D+ 90:D- 120:Escape+ 200:Click@1240,680".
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
  struct Step {
    int64_t frame = 0;
    engine::KeyCode key = engine::KeyCode::None;
    bool down = false;
    // A click at `at` instead of a key.
    bool click = false;
    engine::Vector2 at;
  };

  // The script of `text`; nothing, with a one-line `error`, for a step that
  // is not FRAME:KEY+, FRAME:KEY- or FRAME:Click@X,Y, or a key outside the
  // ones the game reads: W, A, S, D, J, G, Up, Down, Left, Right, Escape and F3.
  static std::optional<KeyScript> Parse(const std::string& text, std::string& error);

  // Feeds the steps of `frame` to the input, in their order in the text
  // (and the releases of the clicks of the frame before).
  void Apply(int64_t frame) const;

  const std::vector<Step>& steps() const { return steps_; }

 private:
  static bool ParseClick(const std::string& word, size_t colon, std::vector<Step>& steps, std::string& error);

  std::vector<Step> steps_;
};

}  // namespace app
