/*
 * Counts play time from the deltas given to Advance, which reports when a clip ended or wrapped.
 */
#include "platform/audio/PlaybackClock.h"

#include <algorithm>
#include <cmath>

namespace engine {

void PlaybackClock::Play(float length, bool loop) {
  // A length that is negative or not finite becomes 0, so a clip ends on its first step.
  length_ = std::isfinite(length) ? std::max(0.0f, length) : 0.0f;
  loop_ = loop;
  time_ = 0;
  playing_ = true;
  paused_ = false;
}

void PlaybackClock::Pause() {
  if (playing_) paused_ = true;
}

void PlaybackClock::UnPause() { paused_ = false; }

void PlaybackClock::Stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0;
}

void PlaybackClock::SetTime(float seconds) {
  time_ = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, length_) : 0.0f;
}

PlaybackClock::Step PlaybackClock::Advance(float dt) {
  // Written as !(dt > 0) so that NaN is refused too.
  if (!isPlaying() || !(dt > 0) || !std::isfinite(dt)) return Step::None;
  time_ += dt;
  if (time_ < static_cast<double>(length_)) return Step::None;
  // A looping clip of no length cannot wrap: it ends like a one-shot.
  if (loop_ && length_ > 0) {
    // Keeps the overshoot: at length 2, time 2.2 wraps to 0.2.
    time_ = std::fmod(time_, static_cast<double>(length_));
    return Step::Looped;
  }
  Stop();
  return Step::Ended;
}

}  // namespace engine
