// An audio clip as a resource (type tag "audioclip", .wav and .ogg). The file
// is decoded through the mixer (SDL's silent driver when no sound device is
// open); a PCM WAV that cannot be decoded still gives a clip of its length,
// which is all the play clock needs. Template fields of clip type name one by
// resource path. Another layer may replace the tag's loader with a class of
// its own derived from this one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/res/Asset.h"
#include "platform/res/AssetFieldCodec.h"

namespace engine {

class AudioClipAsset : public Asset {
 public:
  static constexpr const char* kAssetType = "audioclip";

  AudioClipAsset(std::string name, std::shared_ptr<AudioClip> clip);
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }

  // Seconds of sound in a PCM WAV file; negative when the bytes are not one.
  static float WavLength(const std::vector<std::uint8_t>& bytes);
  static void RegisterLoader();

 private:
  std::shared_ptr<AudioClip> clip_;
};

template <>
struct AssetPayload<AudioClip> {
  using AssetType = AudioClipAsset;
  static std::shared_ptr<AudioClip> Of(const AudioClipAsset& a) { return a.clip(); }
  static std::string NameOf(const AudioClip& c) { return c.name(); }
};

}  // namespace engine
