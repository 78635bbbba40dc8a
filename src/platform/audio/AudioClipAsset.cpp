/*
 * Turns the bytes of a sound file into an AudioClipAsset. The loader tries the mixer first and,
 * when that fails, walks the WAV chunks for a length alone. Only when both fail does it set the
 * error and return null. Registration runs during static initialisation, through the constant at
 * the end.
 */
#include "platform/audio/AudioClipAsset.h"

#include <filesystem>
#include <string_view>
#include <utility>

#include "platform/res/AssetLoaders.h"

namespace engine {

namespace {

// Builds the value from the last byte down: 44 AC 00 00 gives 0x0000AC44, 44100. It checks no
// bounds, so the caller must have made sure that `size` bytes follow `at`.
uint32_t ReadLE(const std::vector<std::uint8_t>& b, size_t at, int size) {
  uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<size_t>(i)];
  return v;
}

bool Tag(const std::vector<std::uint8_t>& b, size_t at, std::string_view tag) {
  if (at + 4 > b.size()) return false;
  for (size_t i = 0; i < 4; ++i)
    if (b[at + i] != static_cast<std::uint8_t>(tag[i])) return false;
  return true;
}

}  // namespace

AudioClipAsset::AudioClipAsset(std::string name, std::shared_ptr<AudioClip> clip)
    : Asset(kAssetType, std::move(name)), clip_(std::move(clip)) {}

float AudioClipAsset::WavLength(const std::vector<std::uint8_t>& b) {
  if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return -1;
  uint32_t byteRate = 0;
  size_t at = 12;
  while (at + 8 <= b.size()) {
    uint32_t size = ReadLE(b, at + 4, 4);
    size_t body = at + 8;
    // The byte rate sits 8 bytes into the format chunk, after the format tag, channel count and
    // sample rate.
    if (Tag(b, at, "fmt ") && size >= 16 && body + 16 <= b.size()) byteRate = ReadLE(b, body + 8, 4);
    if (Tag(b, at, "data")) {
      // Without a byte rate read before the samples there is nothing to divide by.
      if (byteRate == 0) return -1;
      uint64_t avail = b.size() - body;
      // A data chunk that claims more than the file holds counts only the bytes present.
      uint64_t len = size < avail ? size : avail;
      return static_cast<float>(static_cast<double>(len) / byteRate);
    }
    // Chunks start on even offsets: a body of 5 bytes is followed by one pad byte.
    at = body + size + (size & 1u);
  }
  return -1;
}

void AudioClipAsset::RegisterLoader() {
  AssetLoaders::Register(kAssetType, {".wav", ".ogg"},
                         [](AssetSource& source, std::string* error) -> std::shared_ptr<Asset> {
                           // The clip is named by file name with its extension, while the asset
                           // keeps the whole source name.
                           std::string name = std::filesystem::path(source.name).filename().string();
                           std::shared_ptr<AudioClip> clip = AudioClip::FromBytes(source.bytes, source.origin, name);
                           if (!clip) {
                             float length = WavLength(source.bytes);
                             if (length < 0) {
                               *error = "cannot decode " + source.origin;
                               return nullptr;
                             }
                             clip = AudioClip::FromData(name, length);
                           }
                           return std::make_shared<AudioClipAsset>(source.name, std::move(clip));
                         });
}

namespace {
const bool kAudioClipAssetRegistered = (AudioClipAsset::RegisterLoader(), true);
}  // namespace

}  // namespace engine
