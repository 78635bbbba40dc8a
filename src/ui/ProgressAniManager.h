// ProgressAniManager: the experience bar's progress model. It counts in
// hundredths of the table's experience, works out the level a gain reaches
// at once and keeps the time the bar takes to show it (up to 0.5 s per
// level bar); the screen draws the bar from these numbers. When the bar has
// shown the level-ups of a gain, it asks for their skill choices.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "platform/tween/Sequence.h"

class ProgressAniManager {
 public:
  // The value as the survivor screen reads it after an instant gain.
  struct TransferData {
    float currentvalue = 0;
  };
  static constexpr float kSecondsPerBar = 0.5f;

  ProgressAniManager() = default;
  ProgressAniManager(const ProgressAniManager&) = delete;
  ProgressAniManager& operator=(const ProgressAniManager&) = delete;
  // A bar that goes stops its animation with it.
  ~ProgressAniManager() { Deinit(); }

  // Level, value (hundredths) and the need of every level (table units).
  void Init(int32_t level, float value, const std::map<int32_t, float>& needs);
  // Adds a gain in table units with the bar animation; the new level and
  // value stand at once. The callback is not used.
  void Play(float gain, const std::function<void()>& callback = {});
  // The same without animation time.
  void PlayInSurvivor(float gain);
  // Stops the animation; level-ups it has not announced stay counted.
  void Deinit();

  int32_t currentlevel = 1;
  float currentvalue = 0;
  TransferData transfer;
  // Seconds of bar animation still to play.
  float animationTime = 0;
  // Level-ups shown by the bar whose skill choices are not asked for yet.
  int32_t levelUpCount = 0;

 private:
  // Adds the gain and steps through the levels it completes; the number of
  // level bars crossed.
  int32_t Add(float gain);
  // At the end of the bar: "BATTLE_SKILL_CHOOSE_START" with the count, unless
  // the hero stands in the last room of the run.
  void Announce();
  std::map<int32_t, float> needs_;
  engine::SequencePtr sequence_;
};
