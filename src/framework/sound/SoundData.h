// SoundData: one pooled sound object and its audio source, as handles that
// turn null when the object is destroyed.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

struct SoundData {
  engine::Ref<engine::GameObject> obj;
  engine::Ref<engine::AudioSource> audio;

  bool Valid() const { return obj != nullptr && audio != nullptr; }
};
