#include "framework/visual/RealTimeAnimation.h"

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace {

// The clip's wrap mode as the player resolves it: the state's own, else the
// clip's, else the player's.
engine::WrapMode WrapOf(const engine::LegacyAnimation& anim, const engine::LegacyClipState& state) {
  if (state.wrapMode != engine::WrapMode::Default) return state.wrapMode;
  if (state.clip && state.clip->wrapMode() != engine::WrapMode::Default) return state.clip->wrapMode();
  return anim.wrapMode;
}

}  // namespace

void RealTimeAnimation::Awake() { Animation = gameObject()->GetComponent<engine::LegacyAnimation>(); }

void RealTimeAnimation::OnEnable() {
  if (Animation == nullptr) Animation = gameObject()->GetComponent<engine::LegacyAnimation>();
  engine::LegacyAnimation* anim = Animation.Get();
  if (anim != nullptr && anim->playAutomatically) Play();
}

void RealTimeAnimation::Play() {
  _currentTime = engine::Time::realtimeSinceStartup();
  _lastFrameTime = _currentTime;
  _progressTime = 0;
  IsPlaying = true;
}

void RealTimeAnimation::Update() {
  if (!IsPlaying) return;
  engine::LegacyAnimation* anim = Animation.Get();
  if (anim == nullptr) return;
  const std::string clip = anim->defaultClip();
  if (!anim->HasClip(clip)) return;  // nothing to play yet; quietly, once a frame
  engine::LegacyClipState* state = anim->GetState(clip);
  if (state == nullptr) return;

  _currentTime = engine::Time::realtimeSinceStartup();
  _progressTime += (_currentTime - _lastFrameTime) * state->speed;
  _lastFrameTime = _currentTime;

  // Only this clock moves the clip: the player's own (scaled) playback is
  // held so the two do not both advance it while the game runs.
  const bool loop = WrapOf(*anim, *state) == engine::WrapMode::Loop;
  const float length = state->length();
  anim->Stop(clip);
  float shown = _progressTime;
  if (length <= 0) {
    shown = 0;
    IsPlaying = false;
  } else if (loop) {
    shown = std::fmod(_progressTime, length);
  } else if (_progressTime >= length) {
    shown = length;
    IsPlaying = false;
  }
  anim->SampleAt(clip, shown);
}
