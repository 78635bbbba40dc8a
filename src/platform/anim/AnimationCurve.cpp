/*
 * Stores keys by strictly increasing time and interpolates between them. Every way of adding a key
 * ends in AddKey, which enforces that order. Evaluate relies on it to find a segment by binary
 * search and to divide by its width.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"

namespace engine {

// Keys may come unsorted; of two at the same time the first is kept.
AnimationCurve::AnimationCurve(const std::vector<Keyframe>& keys) {
  for (const Keyframe& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  if (t1 == t0) return AnimationCurve({Keyframe(t0, v1)});
  float slope = (v1 - v0) / (t1 - t0);
  return AnimationCurve({Keyframe(t0, v0, 0, slope), Keyframe(t1, v1, slope, 0)});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({Keyframe(t0, value), Keyframe(t1, value)});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // NaN fails both range tests below and would make the search return end(), past the last key.
  if (std::isnan(time)) return keys_.front().value;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  auto right =
      std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& k1 = *right;
  const Keyframe& k0 = *(right - 1);
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
  float dt = k1.time - k0.time;
  float s = (time - k0.time) / dt;
  float s2 = s * s;
  float s3 = s2 * s;
  // Hermite weights. For Linear(0, 0, 2, 4) at time 1, s is 0.5 and the weights are 0.5, 0.125,
  // 0.5 and -0.125; with dt 2 and slope 2 the sum is 0 + 0.5 + 2 - 0.5 = 2.
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

int AnimationCurve::AddKey(const Keyframe& key) {
  if (!std::isfinite(key.time)) {
    Log::Warning("AnimationCurve: key with a non-finite time ignored");
    return -1;
  }
  auto it =
      std::lower_bound(keys_.begin(), keys_.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
  if (it != keys_.end() && it->time == key.time) return -1;
  it = keys_.insert(it, key);
  return static_cast<int>(it - keys_.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
  if (index < 0 || index >= length()) {
    Log::Warning("AnimationCurve: MoveKey index " + std::to_string(index) + " out of range");
    return -1;
  }
  // The key is taken out first so that it cannot collide with itself when only its value changes.
  // With keys at 0, 1 and 2, moving index 0 to time 1.5 returns 1.
  Keyframe old = keys_[static_cast<size_t>(index)];
  keys_.erase(keys_.begin() + index);
  int at = AddKey(key);
  if (at < 0) at = AddKey(old);  // another key holds that time: keep the old one
  return at;
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= length()) {
    Log::Warning("AnimationCurve: RemoveKey index " + std::to_string(index) + " out of range");
    return;
  }
  keys_.erase(keys_.begin() + index);
}

}  // namespace engine
