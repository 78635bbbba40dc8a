// ProgressAniManager: the experience bar's progress model. It counts in
// hundredths of the table's experience, works out the level a gain reaches
// at once and keeps the time the bar takes to show it (up to 0.5 s per
// level bar); it plays the bar's steps to the screen's update callback (the
// value filling up, each level-up, the end). When the bar has shown the
// level-ups of a gain, it asks for their skill choices.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "platform/tween/Sequence.h"

class ProgressAniManager {
 public:
  // What the bar shows at one step: the level, the value within it
  // (hundredths), whether this step is a level-up and whether it ends the
  // animation.
  struct TransferData {
    float currentvalue = 0;
    // How far the bar has moved since the last gain started playing.
    float changevalue = 0;
    int32_t currentlevel = 1;
    bool islevelup = false;
    bool isend = true;
    std::map<int32_t, float> levellist;
    // The value's share of the level's need; 1 for a level without one.
    float percent() const;
    // Moves the value; a move to anything but 0 counts into `changevalue`.
    void SetValue(float value);
  };
  using UpdateCallback = std::function<void(const TransferData&)>;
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
  // Stops the running animation where it stands, without completing it.
  void KillSequence() { Deinit(); }
  // The screen's callback for every step the bar shows.
  void SetUpdate(UpdateCallback callback) { updatecallback = std::move(callback); }
  // The need of the current level, in hundredths (-1 for a level without one).
  float getcurrentmax() const;
  const std::map<int32_t, float>& levellist() const { return needs_; }
  // A new level table for the model and its record; level and value stay.
  void SetLevelList(const std::map<int32_t, float>& needs) {
    needs_ = needs;
    transfer.levellist = needs;
  }

  int32_t currentlevel = 1;
  float currentvalue = 0;
  // Seconds for one full bar: kSecondsPerBar in battle, 0 for survivor runs.
  float progresstime = 1;
  TransferData transfer;
  UpdateCallback updatecallback;
  // Seconds of the bar animation now playing (0 once it has ended).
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
  // "BATTLE_SKILL_CHOOSE_START" with the level-ups not asked for yet (none
  // without one).
  void AskForChoices();
  // Plays the bar from what it shows to the level and value reached; the
  // seconds that takes.
  float PlaySteps();
  void Report();
  std::map<int32_t, float> needs_;
  engine::SequencePtr sequence_, steps_;
};
