/*
 * Keeps the clips in one process-wide map, together with the names already reported as missing.
 * Add fills the map, directly or through LoadFile, and Find reads it.
 */
#include "platform/audio/AudioClipLibrary.h"

#include <filesystem>
#include <set>

#include "platform/core/Log.h"

namespace engine {
namespace {

struct Library {
  // The transparent comparison lets Find look up a string_view without building a string.
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
  std::set<std::string, std::less<>> reported;
};

Library& Lib() {
  static Library lib;
  return lib;
}

}  // namespace

void AudioClipLibrary::Add(std::shared_ptr<AudioClip> clip) {
  if (!clip) return;
  // Copied first, because the clip is moved from on the next line. A clip already under this name
  // is replaced.
  std::string name = clip->name();
  Lib().clips[name] = std::move(clip);
  Lib().reported.erase(name);
}

std::shared_ptr<AudioClip> AudioClipLibrary::LoadFile(const std::string& path) {
  auto clip = AudioClip::Load(path, std::filesystem::path(path).stem().string());
  // A failed load gives null, which Add ignores.
  Add(clip);
  return clip;
}

std::shared_ptr<AudioClip> AudioClipLibrary::Find(std::string_view name) {
  auto& lib = Lib();
  auto it = lib.clips.find(name);
  if (it != lib.clips.end()) return it->second;
  if (lib.reported.emplace(name).second) Log::Warning("Audio: no clip named \"" + std::string(name) + "\"");
  return nullptr;
}

void AudioClipLibrary::Clear() {
  Lib().clips.clear();
  Lib().reported.clear();
}

}  // namespace engine
