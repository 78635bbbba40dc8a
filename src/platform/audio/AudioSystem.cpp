#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace engine {

AudioSystem& AudioSystem::Instance() {
  static AudioSystem* system = [] {
    auto* s = new AudioSystem();
    Engine::Instance().AddSystem(s);
    return s;
  }();
  return *system;
}

bool AudioSystem::OpenDevice() { return AudioDevice::OpenDesktop(); }

void AudioSystem::Register(AudioSource* source) {
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
  sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

void AudioSystem::Update(float dt) {
  float unscaled = Time::unscaledDeltaTime();
  // A copy: a source may be disabled by whoever hears its end.
  std::vector<AudioSource*> step = sources_;
  for (AudioSource* s : step)
    if (std::find(sources_.begin(), sources_.end(), s) != sources_.end()) s->Advance(dt, unscaled);
}

void AudioSystem::OnReset() { sources_.clear(); }

}  // namespace engine
