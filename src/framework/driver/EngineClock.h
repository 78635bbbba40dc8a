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
};

}  // namespace Zek
