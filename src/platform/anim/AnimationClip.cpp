/*
 * Keeps a clip's length finite and non-negative and its events in time order; events are clamped
 * against the length at the moment they are added, so the length has to be set first.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrap) : name_(std::move(name)), wrapMode_(wrap) {
  SetLength(length);
}

void AnimationClip::SetLength(float seconds) {
  if (!std::isfinite(seconds) || seconds < 0) {
    Log::Warning("AnimationClip '" + name_ + "': bad length, read as 0");
    seconds = 0;
  }
  length_ = seconds;
}

void AnimationClip::AddEvent(AnimationEvent event) {
  if (!std::isfinite(event.time)) event.time = 0;
  event.time = std::clamp(event.time, 0.0f, length_);
  // upper_bound places an event behind those at the same time, so ties keep the order they were
  // added in.
  auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
}

void AnimationClip::SetChannel(const std::string& property, AnimationCurve curve) {
  // A property has at most one channel: a second call for it replaces the curve.
  for (ClipChannel& c : channels_) {
    if (c.property == property) {
      c.curve = std::move(curve);
      return;
    }
  }
  channels_.push_back({property, std::move(curve)});
}

}  // namespace engine
