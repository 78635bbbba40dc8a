/*
 * Keeps a list of named clip states and turns playback time into channel values and events. Play
 * enables one state and disables the others; Advance then moves enabled states on, collects the
 * events they crossed, samples the clips and calls OnSampled, and fires the events last. State
 * time is unwrapped, and ClipTime maps it into the clip just before sampling. Play and both Stop
 * forms change a serial number that marks events collected earlier as void. The sampled values
 * stay in place until the next sampling replaces them.
 */
#include "platform/anim/LegacyClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace engine {

void LegacyClipPlayer::AddClip(std::shared_ptr<const AnimationClip> clip, const std::string& name) {
  if (!clip) {
    Log::Warning("Animation: AddClip with no clip");
    return;
  }
  std::string key = name.empty() ? clip->name() : name;
  // A known name swaps just the clip; the state's speed, time, wrap mode and enabled flag carry
  // on.
  if (LegacyClipState* s = Find(key)) {
    s->clip = std::move(clip);
    return;
  }
  LegacyClipState s;
  s.name = key;
  s.clip = std::move(clip);
  // Growing the vector can move the states, so a pointer from GetState must not be kept across
  // AddClip.
  states_.push_back(std::move(s));
  if (defaultClip_.empty()) defaultClip_ = key;
}

void LegacyClipPlayer::RemoveClip(const std::string& name) {
  std::erase_if(states_, [&](const LegacyClipState& s) { return s.name == name; });
}

std::shared_ptr<const AnimationClip> LegacyClipPlayer::GetClip(const std::string& name) const {
  const LegacyClipState* s = Find(name);
  return s ? s->clip : nullptr;
}

LegacyClipState* LegacyClipPlayer::GetState(const std::string& name) {
  LegacyClipState* s = Find(name);
  if (!s) Log::Warning("Animation: no clip named '" + name + "'");
  return s;
}

LegacyClipState* LegacyClipPlayer::Find(const std::string& name) {
  for (LegacyClipState& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

const LegacyClipState* LegacyClipPlayer::Find(const std::string& name) const {
  for (const LegacyClipState& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

// The first setting other than Default wins, in the order state, clip, player. If none is set the
// result is Once, so callers get a definite mode.
WrapMode LegacyClipPlayer::ModeOf(const LegacyClipState& s) const {
  if (s.wrapMode != WrapMode::Default) return s.wrapMode;
  if (s.clip && s.clip->wrapMode() != WrapMode::Default) return s.clip->wrapMode();
  return wrapMode == WrapMode::Default ? WrapMode::Once : wrapMode;
}

bool LegacyClipPlayer::Play(const std::string& name) {
  LegacyClipState* target = Find(name);
  if (!target) {
    Log::Warning("Animation: cannot play '" + name + "', no such clip");
    return false;
  }
  for (LegacyClipState& s : states_) s.enabled = false;
  ++playSerial_;
  target->enabled = true;
  target->time = target->speed < 0 ? target->length() : 0.0f;
  sampled_.clear();
  // Sampling here shows the first pose at once instead of waiting for the next Advance.
  SampleState(*target, ClipTime(*target));
  OnSampled();
  return true;
}

void LegacyClipPlayer::Stop() {
  ++playSerial_;
  for (LegacyClipState& s : states_) {
    s.enabled = false;
    s.time = 0;
  }
}

void LegacyClipPlayer::Stop(const std::string& name) {
  if (LegacyClipState* s = Find(name)) {
    // Stopping an idle clip leaves the serial alone, so events still due from the clip that is
    // playing survive.
    if (s->enabled) ++playSerial_;
    s->enabled = false;
    s->time = 0;
  }
}

bool LegacyClipPlayer::IsPlaying(const std::string& name) const {
  const LegacyClipState* s = Find(name);
  return s && s->enabled;
}

bool LegacyClipPlayer::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const LegacyClipState& s) { return s.enabled; });
}

// Maps unwrapped time into 0 to the clip length. With length 2, Loop turns 5 into 1 and -0.5 into
// 1.5, since fmod keeps the sign and the length is added back. PingPong has a period of 4, so 3 is
// on the way back and gives 1. Other modes clamp.
float LegacyClipPlayer::ClipTime(const LegacyClipState& s) const {
  float len = s.length();
  if (len <= 0) return 0;
  switch (ModeOf(s)) {
    case WrapMode::Loop: {
      float t = std::fmod(s.time, len);
      return t < 0 ? t + len : t;
    }
    case WrapMode::PingPong: {
      float t = std::fmod(std::fabs(s.time), 2 * len);
      return t > len ? 2 * len - t : t;
    }
    default:
      return std::clamp(s.time, 0.0f, len);
  }
}

void LegacyClipPlayer::Advance(float dt) {
  if (!std::isfinite(dt)) return;
  bool any = false;
  for (LegacyClipState& s : states_) {
    if (!s.enabled) continue;
    if (!any) sampled_.clear();  // nothing playing keeps the last pose
    any = true;
    const float before = s.time;
    s.time += dt * s.speed;
    WrapMode mode = ModeOf(s);
    float len = s.length();
    bool once = mode == WrapMode::Once || mode == WrapMode::Default;
    bool finished = once && ((s.speed >= 0 && s.time >= len) || (s.speed < 0 && s.time <= 0));
    // Events are collected from the raw times, before the clamping below cuts off the end of the
    // step.
    if (s.clip && !s.clip->events().empty() && s.time != before) CollectEvents(s, before, s.time, finished);
    if (finished) s.time = s.speed < 0 ? 0.0f : len;
    if (mode == WrapMode::ClampForever) s.time = std::clamp(s.time, 0.0f, len);
    SampleState(s, ClipTime(s));
    // The state is disabled only after it has been sampled, so the end pose is included in this
    // step's values.
    if (finished) s.enabled = false;
  }
  // Both calls can run outside code, so they wait until the loop over the states is done; a
  // listener may then add or play clips without disturbing the iteration.
  if (any) OnSampled();
  if (!pending_.empty()) FireEvents();
}

void LegacyClipPlayer::CollectEvents(const LegacyClipState& s, float t0, float t1, bool finished) {
  const float len = s.length();
  const bool forward = t1 > t0;
  const float lo = forward ? t0 : t1;
  const float hi = forward ? t1 : t0;
  // Forward playback raises events in [t0, t1), backward in (t1, t0]; a clip
  // that ends in this step also raises the events on its last instant.
  auto inside = [&](float at) {
    if (forward) return at >= lo && (at < hi || (finished && at <= hi));
    return at <= hi && (at > lo || (finished && at >= lo));
  };
  const size_t first = pending_.size();
  const WrapMode mode = ModeOf(s);
  if ((mode != WrapMode::Loop && mode != WrapMode::PingPong) || len <= 0) {
    for (const AnimationEvent& e : s.clip->events())
      if (inside(e.time)) pending_.push_back({playSerial_, s.clip, &e});
  } else {
    // A looping clip raises its events once per cycle crossed, up to a bound
    // for a huge step.
    long c0 = static_cast<long>(std::floor(lo / len));
    // With length 2 and a step from 1.5 to 4.5, cycles 0 to 2 are checked. An event at 1 then
    // falls at 1, 3 and 5, and just the one at 3 is raised.
    const long c1 = static_cast<long>(std::floor(hi / len));
    // Keeps the latest 65 cycles and drops the older ones.
    if (c1 - c0 > 64) c0 = c1 - 64;
    for (long c = c0; c <= c1; ++c) {
      const float base = static_cast<float>(c) * len;
      for (const AnimationEvent& e : s.clip->events())
        if (inside(base + e.time)) pending_.push_back({playSerial_, s.clip, &e});
    }
  }
  // Backward playback meets later events first. Only the entries added by this call are turned
  // round, leaving those of other clips in order.
  if (!forward) std::reverse(pending_.begin() + static_cast<long>(first), pending_.end());
}

void LegacyClipPlayer::FireEvents() {
  // A listener may destroy this player. The weak pointer expires with life_, and the check after
  // each call returns before another member is touched.
  std::weak_ptr<int> alive = life_;
  std::vector<Pending> batch;
  // Working on a local batch lets a listener call Advance again, which collects into an empty
  // pending_.
  batch.swap(pending_);
  std::vector<EventListener> targets;
  for (const Pending& p : batch) {
    if (p.serial != playSerial_) continue;  // a listener switched clips: the old clip's later events are void
    // The matching functions are copied first, so a listener can add or remove listeners while
    // they are being called.
    targets.clear();
    for (const Listener& l : listeners_)
      if (l.name == p.event->functionName) targets.push_back(l.fn);
    for (const EventListener& fn : targets) {
      fn(*p.event);
      if (alive.expired()) return;
    }
  }
}

void LegacyClipPlayer::AddEventListener(const std::string& name, EventListener listener) {
  if (listener) listeners_.push_back({name, std::move(listener)});
}

void LegacyClipPlayer::RemoveEventListeners(const std::string& name) {
  std::erase_if(listeners_, [&](const Listener& l) { return l.name == name; });
}

bool LegacyClipPlayer::HasEventListener(const std::string& name) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& l) { return l.name == name; });
}

bool LegacyClipPlayer::ClipsRaise(const std::string& name) const {
  for (const LegacyClipState& s : states_)
    if (s.clip)
      for (const AnimationEvent& e : s.clip->events())
        if (e.functionName == name) return true;
  return false;
}

void LegacyClipPlayer::Sample() {
  sampled_.clear();
  for (const LegacyClipState& s : states_)
    if (s.enabled) SampleState(s, ClipTime(s));
  OnSampled();
}

void LegacyClipPlayer::SampleAt(const std::string& name, float time) {
  LegacyClipState* s = GetState(name);
  if (!s || !std::isfinite(time)) return;
  // The enabled flag stays as it was, so a clip that is playing continues from this time.
  s->time = time;
  sampled_.clear();
  SampleState(*s, ClipTime(*s));
  OnSampled();
}

void LegacyClipPlayer::SampleState(const LegacyClipState& s, float clipTime) {
  if (!s.clip) return;
  for (const ClipChannel& c : s.clip->channels()) {
    float v = c.curve.Evaluate(clipTime);
    // Each property has one entry; when several enabled states drive it, the last one in the list
    // wins.
    auto it = std::find_if(sampled_.begin(), sampled_.end(),
                           [&](const SampledValue& sv) { return sv.property == c.property; });
    if (it != sampled_.end())
      it->value = v;
    else
      sampled_.push_back({c.property, v});
  }
}

float LegacyClipPlayer::SampledValueOf(const std::string& property, float fallback) const {
  for (const SampledValue& v : sampled_)
    if (v.property == property) return v.value;
  return fallback;
}

}  // namespace engine
