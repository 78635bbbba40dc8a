/*
 * Stops the other playing MusicSources, found among the registered sources, before starting this
 * one through AudioSource::Play.
 */
#include "platform/audio/MusicSource.h"

#include <vector>

#include "platform/audio/AudioSystem.h"

namespace engine {

void MusicSource::Play() {
  std::vector<AudioSource*> others = AudioSystem::Instance().sources();
  for (AudioSource* s : others)
    if (s != this && dynamic_cast<MusicSource*>(s) && s->isPlaying()) s->Stop();
  AudioSource::Play();
}

}  // namespace engine
