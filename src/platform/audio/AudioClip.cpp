/*
 * Builds clips along two paths: from a bare length, or through Decode, which Load and FromBytes
 * feed with an SDL stream. Decoding needs an open mixer, so Decode calls
 * AudioDevice::EnsureDecoder first and takes the length from the mixer's output format. The clip
 * owns its chunk from then on and frees it when the last shared pointer goes.
 */
#include "platform/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <cmath>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, float length, Mix_Chunk* chunk)
    : name_(std::move(name)), length_(length), chunk_(chunk) {}

AudioClip::~AudioClip() {
  if (chunk_) {
    // A channel may still be reading these samples, so it is halted before they are freed.
    AudioDevice::HaltChunk(chunk_);
    Mix_FreeChunk(chunk_);
  }
}

std::shared_ptr<AudioClip> AudioClip::FromData(std::string name, float lengthSeconds) {
  if (!std::isfinite(lengthSeconds) || lengthSeconds < 0) {
    Log::Warning("AudioClip: bad length for \"" + name + "\", using 0");
    lengthSeconds = 0;
  }
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), lengthSeconds, nullptr));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path, std::string name) {
  return Decode(SDL_RWFromFile(path.c_str(), "rb"), path, std::move(name));
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(const std::vector<std::uint8_t>& bytes, const std::string& origin,
                                                std::string name) {
  return Decode(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), origin, std::move(name));
}

std::shared_ptr<AudioClip> AudioClip::Decode(SDL_RWops* source, const std::string& origin, std::string name) {
  std::string error;
  if (!AudioDevice::EnsureDecoder(&error)) {
    // Mix_LoadWAV_RW is not reached on this path, so the stream is closed here.
    if (source) SDL_RWclose(source);
    Log::Error("AudioClip: cannot decode \"" + origin + "\": " + error);
    return nullptr;
  }
  // The 1 hands the stream over: the mixer closes it whether or not decoding succeeds.
  Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
  if (!chunk) {
    Log::Error("AudioClip: cannot load \"" + origin + "\": " + Mix_GetError());
    return nullptr;
  }
  int frequency = 0, channels = 0, bytes = 0;
  float length = 0;
  // At 44100 Hz, 2 channels and 2 bytes a sample, a second takes 176400 bytes, so 88200 bytes give
  // 0.5 s.
  if (AudioDevice::Format(&frequency, &channels, &bytes))
    length = static_cast<float>(chunk->alen) / static_cast<float>(frequency * channels * bytes);
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), length, chunk));
}

}  // namespace engine
