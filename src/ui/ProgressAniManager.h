// ProgressAniManager: the experience bar's progress model. It counts in
// hundredths of the table's experience, works out the level a gain reaches
// at once and keeps the time the bar takes to show it (up to 0.5 s per
// level bar); the screen draws the bar from these numbers.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

class ProgressAniManager {
 public:
  // The value as the survivor screen reads it after an instant gain.
  struct TransferData {
    float currentvalue = 0;
  };
  static constexpr float kSecondsPerBar = 0.5f;

  // Level, value (hundredths) and the need of every level (table units).
  void Init(int32_t level, float value, const std::map<int32_t, float>& needs);
  // Adds a gain in table units with the bar animation; the new level and
  // value stand at once. The callback is not used.
  void Play(float gain, const std::function<void()>& callback = {});
  // The same without animation time.
  void PlayInSurvivor(float gain);
  // Stops the animation.
  void Deinit() { animationTime = 0; }

  int32_t currentlevel = 1;
  float currentvalue = 0;
  TransferData transfer;
  // Seconds of bar animation still to play.
  float animationTime = 0;

 private:
  // Adds the gain and steps through the levels it completes; the number of
  // level bars crossed.
  int32_t Add(float gain);
  std::map<int32_t, float> needs_;
};
