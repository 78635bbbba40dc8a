// A keyframe curve: keys with time, value and in/out tangents, evaluated as a
// cubic Hermite spline between neighbouring keys and held flat outside the
// first and last key. Used for tween easing, arcs and clip channels.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key (value per second)
  float outTangent = 0;  // slope leaving the key
  constexpr Keyframe() = default;
  constexpr Keyframe(float t, float v, float in = 0, float out = 0)
      : time(t), value(v), inTangent(in), outTangent(out) {}
  constexpr bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(const std::vector<Keyframe>& keys);

  // Straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);

  // Empty curve: 0. Before the first / after the last key: that key's value.
  // An infinite tangent on either side of a segment holds the left key's value
  // (a stepped key).
  float Evaluate(float time) const;

  // Returns the index of the new key, or -1 when a key already sits at that time.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  // Replaces key `index`, re-sorting; returns its new index (or -1 for a bad index).
  int MoveKey(int index, const Keyframe& key);
  void RemoveKey(int index);

  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  const Keyframe& operator[](int i) const { return keys_[static_cast<std::size_t>(i)]; }

 private:
  std::vector<Keyframe> keys_;  // sorted by time, no two at the same time
};

}  // namespace engine
