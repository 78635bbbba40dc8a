// The one place where the framework reads and sets the engine's clocks: scaled
// and unscaled time since start, frame deltas, real time since start-up, the
// time scale and the frame number.
#pragma once

namespace Zek {

class EngineClock {
 public:
  static float Time();
  static float UnscaledTime();
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float RealtimeSinceStartup();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static int FrameCount();
#if !__has_include("platform/core/Time.h")
  // Hand-stepped clock used until the engine core's clock is available.
  static void HandStep(float unscaledDelta);
  static void HandReset();
#endif
};

}  // namespace Zek
