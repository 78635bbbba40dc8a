// A named sound and its length in seconds. A clip made from data has only a
// length (tests, generated content); a clip loaded from a file also holds the
// decoded samples the desktop mixer plays.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
struct SDL_RWops;

namespace engine {

class AudioClip {
 public:
  static std::shared_ptr<AudioClip> FromData(std::string name, float lengthSeconds);
  // Decodes a WAV or OGG file; the length comes from the decoded samples.
  // Reports and returns null when the file cannot be decoded.
  static std::shared_ptr<AudioClip> Load(const std::string& path, std::string name);
  // The same from a file's bytes (a bundle entry); `origin` names it in messages.
  static std::shared_ptr<AudioClip> FromBytes(const std::vector<std::uint8_t>& bytes, const std::string& origin,
                                              std::string name);

  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  // Decoded samples, null for clips made from data.
  Mix_Chunk* chunk() const { return chunk_; }

 private:
  AudioClip(std::string name, float length, Mix_Chunk* chunk);
  static std::shared_ptr<AudioClip> Decode(SDL_RWops* source, const std::string& origin, std::string name);
  std::string name_;
  float length_ = 0;
  Mix_Chunk* chunk_ = nullptr;
};

}  // namespace engine
