// One animation clip as data: its name, length in seconds, wrap mode, the
// named events it raises at clip times and the value channels it drives
// (a property name such as "localPosition.x" and a curve over clip time).
#pragma once

#include <string>
#include <vector>

#include "platform/anim/AnimationCurve.h"

namespace engine {

enum class WrapMode : int { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// Raised when playback crosses `time` (seconds into the clip).
struct AnimationEvent {
  float time = 0;
  std::string functionName;
  std::string stringParameter;
  float floatParameter = 0;
  int intParameter = 0;
};

struct ClipChannel {
  std::string property;
  AnimationCurve curve;
};

class AnimationClip {
 public:
  AnimationClip() = default;
  AnimationClip(std::string name, float length, WrapMode wrap = WrapMode::Once);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  float length() const { return length_; }
  // Negative or non-finite lengths are reported and read as 0.
  void SetLength(float seconds);
  WrapMode wrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
  bool isLooping() const { return wrapMode_ == WrapMode::Loop || wrapMode_ == WrapMode::PingPong; }

  // Events are kept sorted by time; times outside [0, length] are clamped.
  void AddEvent(AnimationEvent event);
  const std::vector<AnimationEvent>& events() const { return events_; }

  void SetChannel(const std::string& property, AnimationCurve curve);
  const std::vector<ClipChannel>& channels() const { return channels_; }

 private:
  std::string name_;
  float length_ = 0;
  WrapMode wrapMode_ = WrapMode::Once;
  std::vector<AnimationEvent> events_;
  std::vector<ClipChannel> channels_;
};

}  // namespace engine
