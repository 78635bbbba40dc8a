// Time: the engine clock as the game reads it. Scaled time runs at timeScale
// and stops at 0; unscaled time follows the frame's (clamped) delta; real time
// since start-up follows the unclamped deltas the driver passes in. During a
// fixed step, time() and deltaTime() give the fixed clock.
#pragma once

namespace engine {

class Time {
 public:
  static float time();
  static float deltaTime();
  static float unscaledTime();
  static float unscaledDeltaTime();
  // The frame time smoothed over recent frames (each frame moves it a fifth
  // of the way to the new delta; the first frame takes its delta as is), so
  // that one slow frame does not jolt what moves by it.
  static float smoothDeltaTime();
  static float realtimeSinceStartup();
  static float fixedTime();
  static float timeScale();
  // Negative or non-finite scales are reported and read as 0.
  static void SetTimeScale(float scale);
  // Frames begun since start-up or the last reset; 1 during the first Step.
  static int frameCount();
  static float fixedDeltaTime();
  // Non-positive values are reported and ignored.
  static void SetFixedDeltaTime(float seconds);
  // Upper bound of one frame's delta (a long stall counts as this much).
  static float maximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
  // Frames per second the desktop driver paces to; -1 = as fast as possible.
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  static bool inFixedTimeStep();

  // The clocks in double precision, for waits that compare sums of steps.
  static double timeAsDouble();
  static double unscaledTimeAsDouble();
  static double realtimeAsDouble();
};

namespace detail {

// The clock's state, advanced only by Engine::Step.
struct TimeState {
  double time = 0;
  double unscaledTime = 0;
  double realtime = 0;
  double fixedTime = 0;
  double fixedAccumulator = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float smoothDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 0.3333333f;
  int frameCount = 0;
  int targetFrameRate = -1;
  bool inFixedStep = false;
};

TimeState& TimeData();

}  // namespace detail
}  // namespace engine
