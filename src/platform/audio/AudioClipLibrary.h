// Clips by name: the sound manager asks for "a clip named X". Clips are added
// from data or loaded from files (named after the file without extension).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace engine {

class AudioClipLibrary {
 public:
  static void Add(std::shared_ptr<AudioClip> clip);
  // Loads a file and adds it under its file name without extension; null on
  // failure (already reported).
  static std::shared_ptr<AudioClip> LoadFile(const std::string& path);
  // Null (reported once per name) when no clip has that name.
  static std::shared_ptr<AudioClip> Find(std::string_view name);
  static void Clear();
};

}  // namespace engine
