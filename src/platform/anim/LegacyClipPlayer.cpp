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
  if (LegacyClipState* s = Find(key)) {
    s->clip = std::move(clip);
    return;
  }
  LegacyClipState s;
  s.name = key;
  s.clip = std::move(clip);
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
  target->enabled = true;
  target->time = target->speed < 0 ? target->length() : 0.0f;
  sampled_.clear();
  SampleState(*target, ClipTime(*target));
  OnSampled();
  return true;
}

void LegacyClipPlayer::Stop() {
  for (LegacyClipState& s : states_) {
    s.enabled = false;
    s.time = 0;
  }
}

void LegacyClipPlayer::Stop(const std::string& name) {
  if (LegacyClipState* s = Find(name)) {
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
    s.time += dt * s.speed;
    WrapMode mode = ModeOf(s);
    float len = s.length();
    bool once = mode == WrapMode::Once || mode == WrapMode::Default;
    bool finished = once && ((s.speed >= 0 && s.time >= len) || (s.speed < 0 && s.time <= 0));
    if (finished) s.time = s.speed < 0 ? 0.0f : len;
    if (mode == WrapMode::ClampForever) s.time = std::clamp(s.time, 0.0f, len);
    SampleState(s, ClipTime(s));
    if (finished) s.enabled = false;
  }
  if (any) OnSampled();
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
  s->time = time;
  sampled_.clear();
  SampleState(*s, ClipTime(*s));
  OnSampled();
}

void LegacyClipPlayer::SampleState(const LegacyClipState& s, float clipTime) {
  if (!s.clip) return;
  for (const ClipChannel& c : s.clip->channels()) {
    float v = c.curve.Evaluate(clipTime);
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
