// What the run asks of the meta screens around it (the hub, the equipment
// and hero screens, the shops and their guides) until those land. Each
// default answers as a run started with no screen around it does; the
// screens fill the hooks when they install.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Event.h"

namespace engine {
class GameObject;
}

class ScreenLink {
 public:
  struct Hooks {
    // ---- The cut-scene and the power display ----
    // The meta screens' controllers on an object made for them: the intro
    // cut-scene (end action, first scene, last scene) and the power-change
    // display (before, after). Without the screens nothing plays and the
    // end action never runs.
    std::function<void(engine::GameObject*, std::function<void()>, int, int)> PlayCutScene;
    std::function<void(engine::GameObject*, int64_t, int64_t)> InitPowerUpdate;

    // ---- The currency bar ----
    // Whether the currency bar is up, and the gold flying into it (which
    // raises its shown gold coin by coin). Without the screens there is no
    // bar and nothing flies.
    std::function<bool()> CurrencyBarOpen;
    std::function<void(int64_t)> PlayGoldFly;
  };
  static Hooks& Get();
  static void Reset();
};
