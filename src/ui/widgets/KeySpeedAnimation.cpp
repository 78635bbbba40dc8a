/*
 * Plays the speed ramps by adding frame time to a clock, reporting the interpolated speed and
 * carrying time left over into the next phase.
 */
#include "ui/widgets/KeySpeedAnimation.h"

bool KeySpeedAnimation::Update(float deltaTime) {
  if (phaseIndex < 0 || static_cast<std::size_t>(phaseIndex) >= keyList.size()) return true;
  const KeyInfo& key = keyList[static_cast<std::size_t>(phaseIndex)];
  timeCount += deltaTime;
  if (timeCount < key.time) {
    speed = key.spdFrom + (key.spdTo - key.spdFrom) * (timeCount / key.time);
    if (onUpdate) onUpdate(phaseIndex, speed, deltaTime);
    return false;
  }
  timeCount -= key.time;
  ++phaseIndex;
  return false;
}

float KeySpeedAnimation::GetTotalLength() const {
  float total = 0;
  // A ramp covers its average speed times its duration: from 2 to 4 over 3 seconds gives 9.
  for (const KeyInfo& key : keyList) total += key.time * (key.spdFrom + key.spdTo) / 2;
  return total;
}
