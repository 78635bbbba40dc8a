/*
 * Feeds time to a PlaybackClock by hand and checks what Advance returns (None, Looped or Ended)
 * along with the clock's time and its playing and paused state. Play sets the length and loop flag
 * and must come first; no engine or sound device is needed.
 */
#include "platform/audio/PlaybackClock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Not exact in binary, so thirty of these need not sum to exactly 0.5, yet the end must still fall
// on frame 30.
constexpr float kFrame = 1.0f / 60.0f;

// Steps whole frames until the clock stops; returns the frames stepped.
int FramesUntilStopped(PlaybackClock& clock, int limit) {
  for (int i = 1; i <= limit; ++i)
    if (clock.Advance(kFrame) == PlaybackClock::Step::Ended) return i;
  return -1;
}

TEST(PlaybackClockTest, OneShotStopsAtItsLength) {
  PlaybackClock clock;
  clock.Play(0.5f, false);
  EXPECT_TRUE(clock.isPlaying());
  // 0.5 s at 60 frames per second ends on frame 30, not before.
  EXPECT_EQ(FramesUntilStopped(clock, 100), 30);
  EXPECT_FALSE(clock.isPlaying());
  EXPECT_EQ(clock.time(), 0.0f);
}

TEST(PlaybackClockTest, LoopWrapsAndKeepsPlaying) {
  PlaybackClock clock;
  clock.Play(0.25f, true);
  int loops = 0;
  for (int i = 0; i < 60; ++i)
    if (clock.Advance(kFrame) == PlaybackClock::Step::Looped) ++loops;
  // The 60 frames make 1 s, which holds four passes of 0.25 s, one every 15 frames.
  EXPECT_EQ(loops, 4);
  EXPECT_TRUE(clock.isPlaying());
  EXPECT_LT(clock.time(), 0.25f);
  // Clearing the flag during play makes the clock end at the end of its current pass instead of
  // wrapping.
  clock.SetLoop(false);
  EXPECT_GT(FramesUntilStopped(clock, 100), 0);
}

TEST(PlaybackClockTest, PauseHoldsTimeAndStopResets) {
  PlaybackClock clock;
  clock.Play(1.0f, false);
  clock.Advance(0.25f);
  clock.Pause();
  EXPECT_FALSE(clock.isPlaying());
  EXPECT_TRUE(clock.isPaused());
  clock.Advance(10.0f);
  EXPECT_FLOAT_EQ(clock.time(), 0.25f);
  clock.UnPause();
  clock.Advance(0.25f);
  EXPECT_FLOAT_EQ(clock.time(), 0.5f);
  clock.Stop();
  EXPECT_FALSE(clock.isPlaying());
  EXPECT_FALSE(clock.isPaused());
  EXPECT_EQ(clock.time(), 0.0f);
  clock.Pause();  // pausing a stopped clock leaves nothing to resume
  EXPECT_FALSE(clock.isPaused());
}

TEST(PlaybackClockTest, DegenerateLengthsAndStepsAreSafe) {
  struct Case {
    float length;
    bool loop;
  };
  // A zero, negative or NaN length leaves no span to wrap within, so the first Advance ends the
  // clock even when it loops.
  for (Case c : {Case{0, false}, Case{0, true}, Case{-3, true}, Case{std::nanf(""), false}}) {
    PlaybackClock clock;
    clock.Play(c.length, c.loop);
    EXPECT_EQ(clock.Advance(kFrame), PlaybackClock::Step::Ended) << c.length << " " << c.loop;
    EXPECT_FALSE(clock.isPlaying());
  }
  PlaybackClock clock;
  clock.Play(1.0f, false);
  for (float dt : {0.0f, -1.0f, std::nanf(""), HUGE_VALF}) EXPECT_EQ(clock.Advance(dt), PlaybackClock::Step::None);
  EXPECT_EQ(clock.time(), 0.0f);
  clock.SetTime(5.0f);
  EXPECT_EQ(clock.time(), 1.0f);
}

}  // namespace
}  // namespace engine
