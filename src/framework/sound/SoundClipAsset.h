// SoundClipAsset: an audio clip as a loadable resource (type tag
// "audioclip", .wav and .ogg). With a sound device the file is decoded for
// playing; headless only its length is read from the WAV header, which is
// all the play clock needs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipAsset.h"
#include "platform/res/Asset.h"

// The engine's clip asset, so template fields of clip type take these too.
class SoundClipAsset : public engine::AudioClipAsset {
 public:
  static constexpr const char* kAssetType = "audioclip";

  SoundClipAsset(std::string name, std::shared_ptr<engine::AudioClip> clip);

  // Installs the loader of the tag (idempotent; call before loading clips).
  static void RegisterLoader();
  // Seconds of sound in a PCM WAV file; negative when the bytes are not one.
  static float WavLength(const std::vector<std::uint8_t>& bytes) { return engine::AudioClipAsset::WavLength(bytes); }
};
