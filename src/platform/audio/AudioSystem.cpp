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

void AudioSystem::SourceMade() {
  ++made_;
  if (sources_.capacity() < made_) sources_.reserve(std::max(made_, 2 * sources_.capacity()));
}

void AudioSystem::SourceDestroyed() {
  if (made_ > 0) --made_;
}

void AudioSystem::Unregister(AudioSource* source) {
  auto it = std::find(sources_.begin(), sources_.end(), source);
  if (it == sources_.end()) return;
  const std::size_t at = static_cast<size_t>(it - sources_.begin());
  sources_.erase(it);
  // Removed while the sources are stepped (by whoever hears one end): the
  // walk goes on with the source that took its place.
  if (at < stepEnd_) --stepEnd_;
  if (at < stepNext_) --stepNext_;
}

void AudioSystem::Update(float dt) {
  float unscaled = Time::unscaledDeltaTime();
  // Sources added while stepping wait for the next frame.
  stepEnd_ = sources_.size();
  for (stepNext_ = 0; stepNext_ < stepEnd_;) sources_[stepNext_++]->Advance(dt, unscaled);
  stepEnd_ = stepNext_ = 0;
}

void AudioSystem::OnReset() {
  sources_.clear();
  stepEnd_ = stepNext_ = 0;
}

}  // namespace engine
