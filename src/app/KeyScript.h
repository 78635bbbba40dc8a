// KeyScript: the keys of a scripted desktop run (--keys), pressed and
// released at given frames as if typed, so a run can be played without a
// hand on the keyboard. Text form: steps split by blanks, each FRAME:KEY+
// (press) or FRAME:KEY- (release), for example "0:D+ 90:D- 120:Escape+".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/KeyCode.h"

namespace app {

class KeyScript {
 public:
  struct Step {
    int64_t frame = 0;
    engine::KeyCode key = engine::KeyCode::None;
    bool down = false;
  };

  // The script of `text`; nothing, with a one-line `error`, for a step that
  // is not FRAME:KEY+ or FRAME:KEY- or a key outside W, A, S, D, J, Up, Down,
  // Left, Right and Escape.
  static std::optional<KeyScript> Parse(const std::string& text, std::string& error);

  // Feeds the steps of `frame` to the input, in their order in the text.
  void Apply(int64_t frame) const;

  const std::vector<Step>& steps() const { return steps_; }

 private:
  std::vector<Step> steps_;
};

}  // namespace app
