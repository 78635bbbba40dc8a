// What the room control asks of the subsystems above and beside it: the
// current stage style, the map builder's middle-water answer, the battle
// tutorial's step and the door effect template. Each hook has a safe default;
// the map builder and the battle fill them when they install.
#pragma once

#include <functional>
#include <string>

#include "platform/core/GameObject.h"

struct RoomControlLink {
  struct Hooks {
    // The first two digits of the current room's style string (3 for the
    // stage-3 look); 0 when no run is set up.
    std::function<int()> styleId = [] { return 0; };
    // Some cell of the three middle columns holds water (the map builder).
    std::function<bool()> stage3MiddleWater = [] { return false; };
    // The battle tutorial advances one step.
    std::function<void()> guideBattleNext = [] {};
  };
  static Hooks& Get() {
    static Hooks hooks;
    return hooks;
  }
  static void Reset() { Get() = Hooks{}; }
};
