// VideoPlayer: plays a clip of still frames shown at a fixed rate, with an
// optional sound track, on the unscaled clock. A clip is a text resource
// (JSON: "frameRate", "frames" as sprite resource paths, optionally "audio"
// as a sound resource path); the player loads it when asked for its length
// or told to prepare, is prepared `prepareFrames` frames later, and raises
// loopPointReached when the clip has played to its end. A clip that cannot
// be loaded never prepares. The current frame is `texture()`, for an image
// to show.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/render/Texture.h"

namespace engine {

class AudioClip;
class AudioSource;

struct VideoClip {
  std::string name;
  float frameRate = 0;
  std::vector<std::shared_ptr<const Sprite>> frames;
  std::shared_ptr<AudioClip> audio;
  // Seconds: the frames at the frame rate.
  double length() const { return frameRate > 0 ? static_cast<double>(frames.size()) / frameRate : 0; }
  // The clip described by the text resource at `path`; null (and `error`
  // set) when the text, a frame or the sound is missing or malformed.
  static std::shared_ptr<VideoClip> Load(const std::string& path, std::string* error);
};

class VideoPlayer : public Component {
 public:
  // The clip's resource path (a template field).
  std::string clip;
  // Frames the preparation takes once asked for.
  int prepareFrames = 2;
  // Plays again from the start at the end instead of stopping.
  bool isLooping = false;
  // Starts playing by itself when the component starts.
  bool playOnAwake = false;

  // Raised at the end of the clip (each end, when looping).
  Event<VideoPlayer*> loopPointReached;

  void Prepare();
  bool isPrepared() const { return prepared_; }
  // Starts (or resumes) playing; prepares first when needed.
  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  // Seconds played of the clip.
  double time() const { return time_; }
  // The clip's length in seconds; 0 when it cannot be loaded.
  double length();
  // The frame to show now; null before preparation or without a clip.
  std::shared_ptr<const Sprite> texture() const;
  // Track 0 is the clip's sound: enabled, it plays through the source
  // routed to it while the video plays.
  void EnableAudioTrack(int track, bool enabled);
  void SetTargetAudioSource(int track, AudioSource* source);
  AudioSource* targetAudioSource() const { return audioSource_; }
  // The loaded clip (loads it on first use), or null.
  const std::shared_ptr<VideoClip>& LoadedClip();

  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  std::shared_ptr<VideoClip> clip_;
  std::string loadedPath_;
  bool loadTried_ = false;
  bool preparing_ = false;
  bool prepared_ = false;
  bool playing_ = false;
  bool audioEnabled_ = false;
  int prepareLeft_ = 0;
  double time_ = 0;
  AudioSource* audioSource_ = nullptr;
};

}  // namespace engine
