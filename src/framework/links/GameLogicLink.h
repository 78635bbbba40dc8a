// The base's link to the battle flow's service point: the pause counter, the
// global random draw, the in-run flag, the effect quality and the start-up
// services. The battle fills the hooks when it installs; until then the
// defaults keep the values here, in memory.
#pragma once

#include <cstddef>  // platform/core/Callback.h uses std::max_align_t without it
#include <cstdint>
#include <functional>

#include "platform/core/Callback.h"

namespace Zek::link {

class GameLogicLink {
 public:
  struct Hooks {
    // True while at least one pausing window holds the pause counter.
    std::function<bool()> Paused;
    // A pausing window adds 1 (true) or takes 1 (false); the engine time
    // scale becomes 1 while the counter is below 1, else 0.
    std::function<void(bool)> SetPause;
    // Clears the pause counter (run tear-down and tests).
    std::function<void()> ResetPause;
    // The running time scale of the battle (1 unless a slow motion holds
    // it). The engine time scale follows it while the pause counter is
    // below 1; a pause keeps its 0 and leaving the pause restores this one.
    std::function<float()> TimeScale;
    std::function<void(float)> SetTimeScale;

    // Uniform integer with min <= r < max from the global generator; min
    // itself when max <= min.
    std::function<int32_t(int32_t, int32_t)> Random;
    // Reseeds the global generator (tests, the headless runner).
    std::function<void(uint64_t)> SetRandomSeed;

    // A run is in progress; the in-game timers fire only while it is set.
    std::function<bool()> InGame;
    std::function<void(bool)> SetInGame;

    // Effect quality, 0 the lowest (default 2); the driver throttles its
    // steps at 0.
    std::function<int32_t()> EffectQualityLevel;
    std::function<void(int32_t)> SetEffectQualityLevel;

    // The screen size in UI units (Utils::World2Screen scales viewport
    // points by it); 0 until set.
    std::function<int32_t()> Width;
    std::function<int32_t()> Height;
    std::function<void(int32_t, int32_t)> SetScreenSize;

    // Caps the render resolution at width 1920 with the screen's aspect
    // ratio (the screen's own size when narrower); an unchanged width is not
    // applied again.
    std::function<void()> ResetMaxResolution;
    std::function<void(int, int)> SetResolution;
    // Thin callers open to the scripts: the application focus event, the log
    // viewer and a debug quality level (1, 2 or 3; other values are ignored).
    std::function<void(const engine::Callback<void(bool)>&)> RegApplicationEvent;
    std::function<void(bool)> setDebugLogView;
    std::function<void(int)> SetDebugQualityLevel;
    // Starts a main-chapter run (the scripts' start button); without the
    // battle it only says so in the log.
    std::function<void()> PlayBattle_Main;
  };
  // The hooks in use, holding the defaults until replaced.
  static Hooks& Get();

  // Back to the defaults with their state cleared: no pause, the generator's
  // first seed, no run, quality 2, no screen size, no resolution applied yet.
  static void Reset();
};

}  // namespace Zek::link
