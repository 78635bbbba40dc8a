/*
 * Registers a loader that turns a sound file into a clip asset, decoded when a device is rendering
 * and otherwise holding just a name and a length.
 */
#include "framework/sound/SoundClipAsset.h"

#include <filesystem>
#include <string_view>
#include <utility>

#include "platform/audio/AudioDevice.h"
#include "platform/res/AssetLoaders.h"

SoundClipAsset::SoundClipAsset(std::string name, std::shared_ptr<engine::AudioClip> clip)
    : engine::AudioClipAsset(std::move(name), std::move(clip)) {}

void SoundClipAsset::RegisterLoader() {
  engine::AssetLoaders::Register(
      kAssetType, {".wav", ".ogg"},
      [](engine::AssetSource& source, std::string* error) -> std::shared_ptr<engine::Asset> {
        std::shared_ptr<engine::AudioClip> clip;
        std::string name = std::filesystem::path(source.name).filename().string();
        std::error_code ec;
        // The error code keeps the file test from throwing. If decoding gives no clip, the length
        // from the bytes is used instead.
        if (engine::AudioDevice::rendering() && std::filesystem::is_regular_file(source.origin, ec))
          clip = engine::AudioClip::Load(source.origin, name);
        if (!clip) {
          float length = WavLength(source.bytes);
          if (length < 0) {
            if (error) *error = "not a PCM WAV file: " + source.origin;
            return nullptr;
          }
          clip = engine::AudioClip::FromData(name, length);
        }
        // The asset keeps the full source name, while the clip has only the file name:
        // "ui/hit.wav" gives "hit.wav".
        return std::make_shared<SoundClipAsset>(source.name, std::move(clip));
      });
}
