// Plays one clip at a time: volume, loop, play, pause, unpause, stop, and the
// play time. Whether it is playing follows the engine clock (unscaled time
// unless told to follow the time scale), so a clip ends at its length the
// same way with or without a sound device; on the desktop the mixer renders
// it on a channel of its own.
#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/PlaybackClock.h"
#include "platform/core/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioSource();
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Changing the clip stops what was playing.
  void SetClip(std::shared_ptr<AudioClip> clip);
  float volume() const { return volume_; }
  // Clamped into [0, 1]; a value that is not a number is ignored.
  void SetVolume(float volume);
  bool loop() const { return clock_.loop(); }
  void SetLoop(bool loop) { clock_.SetLoop(loop); }
  // False (the default): the clip runs on unscaled time and plays on while
  // the game is paused. True: it follows the time scale.
  bool followTimeScale() const { return followTimeScale_; }
  void SetFollowTimeScale(bool on) { followTimeScale_ = on; }

  // From the start. Without a clip it is reported and nothing plays.
  virtual void Play();
  void Pause();
  void UnPause();
  void Stop();
  bool isPlaying() const { return clock_.isPlaying(); }
  // Seconds into the clip; moving it is clamped into the clip.
  float time() const { return clock_.time(); }
  void SetTime(float seconds) { clock_.SetTime(seconds); }

  // Advances the clock by one frame (the audio system calls it).
  void Advance(float scaledDt, float unscaledDt);
  // The listener volume changed: apply it to the playing channel.
  void RefreshVolume();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<AudioClip> clip_;
  PlaybackClock clock_;
  float volume_ = 1;
  bool followTimeScale_ = false;
  int channel_ = -1;
};

}  // namespace engine
