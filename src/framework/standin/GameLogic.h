// Small stand-in for the battle flow's static service point: the pause
// counter, the effect quality setting, the in-run flag and the global random
// draw that the framework reads. The battle-flow subsystem takes it over.
#pragma once

#include "platform/core/MathTypes.h"

#include <cstddef>  // platform/core/Callback.h uses std::max_align_t without it
#include <cstdint>

#include "platform/core/Callback.h"

class GameLogic {
 public:
  // True while at least one pausing window holds the pause counter.
  static bool Paused();
  // A pausing window adds 1 (true) or takes 1 (false); the engine time scale
  // becomes 1 while the counter is below 1, else 0.
  static void SetPause(bool pause);

  // Uniform integer with min <= r < max from the global generator; min itself
  // when max <= min.
  static int32_t Random(int32_t min, int32_t max);
  // Reseeds the global generator (tests, the headless runner).
  static void SetRandomSeed(uint64_t seed);

  // Clears the pause counter (run tear-down and tests).
  static void ResetPause();

  // Effect quality, 0 the lowest; the driver throttles its steps at 0.
  static inline int32_t EffectQualityLevel = 2;
  // A run is in progress; the in-game timers fire only while it is set.
  static inline bool mInGame = false;
  // The screen size in UI units (Utils::World2Screen scales viewport points by it).
  static inline int32_t Width = 0;
  static inline int32_t Height = 0;
  static inline engine::Vector2 ScreenSize;

  // ---- Start-up services (GameLogicStartup.cpp) ----------------------------
  // Caps the render resolution at width 1920 with the screen's aspect ratio
  // (the screen's own size when narrower); an unchanged width is not applied
  // again.
  static void ResetMaxResolution();
  static void SetResolution(int width, int height);
  // Thin callers open to the scripts: the application focus event, the log
  // viewer and a debug quality level (1, 2 or 3; other values are ignored).
  static void RegApplicationEvent(const engine::Callback<void(bool)>& handler);
  static void setDebugLogView(bool show);
  static void SetDebugQualityLevel(int level);

 private:
  static inline int32_t bPause = 0;
};
