// MainUIBattleLevelCtrl: the account level and its experience bar on the
// battle page. A gain of experience is saved at once together with every
// level it passes and each passed level's rewards; with animation the bar
// then plays up level by level, opening the level-up window for each level
// and going on when that window closes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// A reward granted on reaching a level: its line and the amount drawn.
struct LevelReward {
  int32_t type = 0;
  int32_t id = 0;
  int64_t count = 0;
};

class MainUIBattleLevelCtrl : public engine::Component {
 public:
  static constexpr float kGap = 0.03f;

  // One stretch of the bar: from a fill to a fill over seconds; when
  // `levelTo` is set the stretch ends on that level's window.
  struct Step {
    float from = 0;
    float to = 0;
    float seconds = 0;
    int32_t levelTo = 0;
    std::vector<LevelReward> rewards;
  };

  void Awake() override;
  void OnDestroy() override;
  void UpdateLevel();
  void SetLevel(int32_t level);
  void SetExp(int64_t current, int64_t needed);
  // Adds `gained` experience to the save (and every passed level's rewards)
  // and, when `animate`, plays the bar; answers the bar's seconds of
  // movement.
  float AddExpAnimation(int64_t gained, bool animate);
  // The save side of a gain: level, experience and each passed level's
  // rewards saved at once; answers the bar's stretches (from the level
  // before the gain, `startLevel`) and their seconds in `total`. Nothing
  // at the top level.
  static std::vector<Step> Gain(int64_t gained, float progresstime, float* total, int32_t* startLevel);
  // Plays stretches made by Gain from `startLevel`.
  void PlaySteps(int32_t startLevel, std::vector<Step> steps);

  // Draws and grants a level's reward lines, once.
  static std::vector<LevelReward> GrantLevelRewards(int32_t level);

  float Value() const { return value_; }
  bool Playing() const { return playing_; }
  const std::vector<Step>& LastSteps() const { return steps_; }

  engine::Text* Text_Level = nullptr;
  engine::Image* mProgress = nullptr;
  float progresstime = 1;

 private:
  void SetValue(float v);
  void PlayStep(size_t index);
  void AfterStep(size_t index);
  std::vector<Step> steps_;
  float value_ = 0;
  bool playing_ = false;
  // Counts plays: a later play makes the earlier one's callbacks do nothing.
  int play_ = 0;
};
