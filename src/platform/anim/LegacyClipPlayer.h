// The legacy clip player: clips by name, each with its own playback state
// (time, speed, wrap mode), played one at a time and sampled into named
// channel values. Speed may be negative: playing then starts from the clip's
// end and runs back to 0. The LegacyAnimation component applies the sampled
// values to its transform. Playback raises the clips' named events to the
// listeners bound by name.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace engine {

struct LegacyClipState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1;
  float time = 0;                         // seconds; for looping clips it keeps growing past the length
  WrapMode wrapMode = WrapMode::Default;  // Default: the clip's own
  bool enabled = false;                   // playing
  float length() const { return clip ? clip->length() : 0.0f; }
  float normalizedTime() const {
    float l = length();
    return l > 0 ? time / l : 0.0f;
  }
  void SetNormalizedTime(float t) { time = t * length(); }
};

struct SampledValue {
  std::string property;
  float value = 0;
};

class LegacyClipPlayer {
 public:
  virtual ~LegacyClipPlayer() = default;

  // Adds or replaces the clip under `name` (the clip's own name when empty).
  void AddClip(std::shared_ptr<const AnimationClip> clip, const std::string& name = "");
  void RemoveClip(const std::string& name);
  int GetClipCount() const { return static_cast<int>(states_.size()); }
  bool HasClip(const std::string& name) const { return Find(name) != nullptr; }
  std::shared_ptr<const AnimationClip> GetClip(const std::string& name) const;
  // The playback state of a clip, or null (reported) when absent.
  LegacyClipState* GetState(const std::string& name);
  const std::vector<LegacyClipState>& states() const { return states_; }

  // The clip Play() without a name plays; the first clip added by default.
  const std::string& defaultClip() const { return defaultClip_; }
  void SetDefaultClip(const std::string& name) { defaultClip_ = name; }
  bool playAutomatically = true;
  WrapMode wrapMode = WrapMode::Default;  // for clips whose state and clip say Default

  // Stops the others and starts `name` from its start (from its end when its
  // speed is negative). False, reported, for an unknown clip.
  bool Play(const std::string& name);
  bool Play() { return Play(defaultClip_); }
  void Stop();
  void Stop(const std::string& name);
  bool IsPlaying(const std::string& name) const;
  bool isPlaying() const;

  // Moves the playing clips on by dt seconds and samples them. A clip that
  // plays once stops at its end (at 0 when running backwards) holding that pose.
  void Advance(float dt);
  // Samples the enabled clips at their current times.
  void Sample();
  // Puts `name` at `time` seconds and samples it, playing or not.
  void SampleAt(const std::string& name, float time);

  // Listeners for the clips' events, by event name; several per name. An
  // event crossed while its clip plays reaches them after the step's sampling,
  // in clip time order. A listener that plays another clip voids the events
  // the old clip had still to raise in that step.
  using EventListener = std::function<void(const AnimationEvent&)>;
  void AddEventListener(const std::string& name, EventListener listener);
  void RemoveEventListeners(const std::string& name);
  bool HasEventListener(const std::string& name) const;
  // Whether any of the clips carries an event of that name.
  bool ClipsRaise(const std::string& name) const;

  // What the last sampling produced.
  const std::vector<SampledValue>& sampledValues() const { return sampled_; }
  float SampledValueOf(const std::string& property, float fallback = 0) const;

 protected:
  // Called after each sampling; the component applies the values here.
  virtual void OnSampled() {}

 private:
  LegacyClipState* Find(const std::string& name);
  const LegacyClipState* Find(const std::string& name) const;
  WrapMode ModeOf(const LegacyClipState& s) const;
  float ClipTime(const LegacyClipState& s) const;
  void SampleState(const LegacyClipState& s, float clipTime);
  void CollectEvents(const LegacyClipState& s, float t0, float t1, bool finished);
  void FireEvents();

  struct Listener {
    std::string name;
    EventListener fn;
  };
  struct Pending {
    unsigned serial;
    std::shared_ptr<const AnimationClip> clip;  // keeps the event alive
    const AnimationEvent* event;
  };

  std::vector<LegacyClipState> states_;
  std::string defaultClip_;
  std::vector<SampledValue> sampled_;
  std::vector<Listener> listeners_;
  std::vector<Pending> pending_;
  unsigned playSerial_ = 0;  // grows with every Play and Stop
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace engine
