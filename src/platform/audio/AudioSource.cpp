/*
 * Pairs a PlaybackClock, which decides whether the source is playing, with a mixer channel that
 * only renders it. Play, Pause, UnPause and Stop drive both together, and a channel of -1 makes
 * the device calls do nothing. Enabling puts the source in AudioSystem's list, whose Update then
 * calls Advance each frame.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClipAsset.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/res/ComponentTypes.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again does not interrupt it.
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  if (std::isnan(volume)) return;
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  RefreshVolume();
}

void AudioSource::RefreshVolume() { AudioDevice::SetVolume(channel_, volume_ * AudioListener::volume()); }

void AudioSource::Play() {
  if (!clip_) {
    Log::Warning("AudioSource: Play on \"" + name() + "\" without a clip");
    return;
  }
  if (!isActiveAndEnabled()) {
    Log::Warning("AudioSource: Play on inactive \"" + name() + "\"");
    return;
  }
  // Restarting halts the old channel first, or the clip would sound twice.
  AudioDevice::Halt(channel_);
  clock_.Play(clip_->length(), clock_.loop());
  // Source and listener volumes multiply: 0.5 and 0.5 play at 0.25. Without a device this gives -1
  // and the clock runs on alone.
  channel_ = AudioDevice::Play(clip_->chunk(), clock_.loop(), volume_ * AudioListener::volume());
}

void AudioSource::Pause() {
  clock_.Pause();
  AudioDevice::Pause(channel_);
}

void AudioSource::UnPause() {
  if (!clock_.isPaused()) return;
  clock_.UnPause();
  AudioDevice::Resume(channel_);
}

void AudioSource::Stop() {
  clock_.Stop();
  AudioDevice::Halt(channel_);
  channel_ = -1;
}

void AudioSource::Advance(float scaledDt, float unscaledDt) {
  // On Looped nothing is done, because the mixer repeats the chunk by itself.
  if (clock_.Advance(followTimeScale_ ? scaledDt : unscaledDt) == PlaybackClock::Step::Ended) {
    AudioDevice::Halt(channel_);
    channel_ = -1;
  }
}

AudioSource::AudioSource() { AudioSystem::Instance().SourceMade(); }

void AudioSource::OnEnable() { AudioSystem::Instance().Register(this); }

void AudioSource::OnDisable() {
  Stop();
  AudioSystem::Instance().Unregister(this);
}

// Stop and Unregister may be repeated after OnDisable without effect. SourceDestroyed balances the
// SourceMade of the constructor.
void AudioSource::OnDestroy() {
  Stop();
  AudioSystem::Instance().Unregister(this);
  AudioSystem::Instance().SourceDestroyed();
}

namespace {
const bool kAudioSourceRegistered = [] {
  ComponentTypes::Register<AudioSource>("AudioSource")
      .Field("clip", &AudioSource::clip, &AudioSource::SetClip)
      .Field("volume", &AudioSource::volume, &AudioSource::SetVolume)
      .Field("loop", &AudioSource::loop, &AudioSource::SetLoop)
      .Field("followTimeScale", &AudioSource::followTimeScale, &AudioSource::SetFollowTimeScale);
  return true;
}();
}  // namespace

}  // namespace engine
