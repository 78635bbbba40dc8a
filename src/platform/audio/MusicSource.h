// The background music: an audio source that loops by default and of which
// only one plays at a time (starting one stops the others).
#pragma once

#include "platform/audio/AudioSource.h"

namespace engine {

class MusicSource : public AudioSource {
 public:
  MusicSource() { SetLoop(true); }
  void Play() override;
};

}  // namespace engine
