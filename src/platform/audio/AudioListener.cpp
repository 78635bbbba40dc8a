/*
 * Holds the master volume and pushes a change to the registered sources at once; a source outside
 * that list picks it up in its next Play.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"

namespace engine {
namespace {

float& Volume() {
  static float volume = 1;
  return volume;
}

}  // namespace

float AudioListener::volume() { return Volume(); }

void AudioListener::SetVolume(float volume) {
  if (std::isnan(volume)) return;
  Volume() = std::clamp(volume, 0.0f, 1.0f);
  for (AudioSource* s : AudioSystem::Instance().sources()) s->RefreshVolume();
}

}  // namespace engine
