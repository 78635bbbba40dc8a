// The experience bar's progress model: levels worked out at once from the
// needs, in hundredths of the table's experience.
#include "ui/ProgressAniManager.h"

#include <algorithm>

void ProgressAniManager::Init(int32_t level, float value, const std::map<int32_t, float>& needs) {
  currentlevel = level;
  currentvalue = value;
  transfer.currentvalue = value;
  needs_ = needs;
  animationTime = 0;
}

int32_t ProgressAniManager::Add(float gain) {
  currentvalue += gain * 100.0f;
  int32_t bars = 0;
  for (;;) {
    auto it = needs_.find(currentlevel);
    // The last level of the table (or a level without a need) is the top of
    // the bar: the value gathers there.
    if (it == needs_.end() || it->second <= 0 || needs_.find(currentlevel + 1) == needs_.end()) break;
    const float need = it->second * 100.0f;
    if (currentvalue < need) break;
    currentvalue -= need;
    ++currentlevel;
    ++bars;
  }
  transfer.currentvalue = currentvalue;
  return bars;
}

void ProgressAniManager::Play(float gain, const std::function<void()>& /*callback*/) {
  const int32_t bars = Add(gain);
  animationTime += kSecondsPerBar * static_cast<float>(std::max(bars, 1));
}

void ProgressAniManager::PlayInSurvivor(float gain) { Add(gain); }
