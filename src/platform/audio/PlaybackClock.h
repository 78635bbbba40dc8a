// The playing state of one source on the engine clock: playing, paused, the
// play time, and the end of a clip (stop, or wrap when looping). It is the
// single truth for "is playing" whether or not a sound device renders it.
#pragma once

namespace engine {

class PlaybackClock {
 public:
  enum class Step { None, Ended, Looped };

  // Starts from time 0 over a clip of `length` seconds.
  void Play(float length, bool loop);
  void Pause();
  void UnPause();
  void Stop();
  void SetLoop(bool loop) { loop_ = loop; }
  // Moves the play time; clamped into [0, length].
  void SetTime(float seconds);

  // Advances by `dt` seconds while playing and not paused. A clip that is not
  // looping stops at its length (time back to 0); a looping one wraps.
  Step Advance(float dt);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return playing_ && paused_; }
  float time() const { return static_cast<float>(time_); }
  float length() const { return length_; }
  bool loop() const { return loop_; }

 private:
  float length_ = 0;
  double time_ = 0;  // summed in double so that whole frames land on the length
  bool loop_ = false;
  bool playing_ = false;
  bool paused_ = false;
};

}  // namespace engine
