/*
 * Plays AudioSource components on the engine's frame clock and checks when they stop, how they
 * pause and loop, and how they react to time scale, disabling and destruction. A test makes a
 * source, calls Play and steps the engine; the sources advance with those steps at 60 frames per
 * second. The engine, time scale and listener volume are global, so the fixture puts them into a
 * known state around each test.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/MusicSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace engine {
namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetConsole(false);
    Engine::Instance().Reset();
    AudioSystem::Install();
    AudioListener::SetVolume(1);
  }
  void TearDown() override {
    // A test that ends early may leave the scale at 0, which would hold back time-scaled sources
    // in later tests.
    Time::SetTimeScale(1);
    Engine::Instance().Reset();
  }
  // The clip has a name and a length but no file behind it. The returned pointer is used after the
  // local Ref is gone, so the tests count on the engine keeping the object alive until it is
  // destroyed or reset.
  AudioSource* MakeSource(float clipLength, const char* name = "Sfx") {
    Ref<GameObject> go = GameObject::Create(name);
    auto* s = go->AddComponent<AudioSource>();
    s->SetClip(AudioClip::FromData("clip", clipLength));
    return s;
  }
  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) Engine::Instance().Step();
  }
  // Frames stepped until the source stops (-1 past `limit`).
  static int FramesUntilSilent(AudioSource* s, int limit) {
    // Counts from 1, so a clip that ends on the very first step gives 1, not 0.
    for (int i = 1; i <= limit; ++i) {
      Step();
      if (!s->isPlaying()) return i;
    }
    return -1;
  }
};

TEST_F(AudioSourceTest, ClipStopsPlayingAtItsLengthOnTheHeadlessClock) {
  struct Case {
    float length;
    int frames;  // at 60 frames per second
  };
  // 0.5 s * 60 gives 30 frames. A clip shorter than one frame, or of zero length, still reports
  // playing right after Play and ends on the first step.
  for (Case c : {Case{0.5f, 30}, Case{1.0f, 60}, Case{0.01f, 1}, Case{0, 1}}) {
    AudioSource* s = MakeSource(c.length);
    s->Play();
    EXPECT_TRUE(s->isPlaying()) << c.length;
    EXPECT_EQ(FramesUntilSilent(s, 200), c.frames) << c.length;
    EXPECT_EQ(s->time(), 0.0f);
  }
}

TEST_F(AudioSourceTest, LoopPauseAndStop) {
  AudioSource* s = MakeSource(0.5f);
  s->SetLoop(true);
  s->Play();
  Step(75);  // 1.25 s
  EXPECT_TRUE(s->isPlaying());
  // 1.25 s is two full passes of the 0.5 s clip plus 0.25 s.
  EXPECT_NEAR(s->time(), 0.25f, 1e-3f);
  s->Pause();
  Step(60);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.25f, 1e-3f);
  s->UnPause();
  Step(15);
  EXPECT_NEAR(s->time(), 0.0f, 1e-3f);  // 0.25 + 0.25 wrapped
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  s->UnPause();  // nothing to resume after a stop
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, UnscaledByDefaultOrFollowingTheTimeScale) {
  AudioSource* ui = MakeSource(0.5f, "Ui");
  AudioSource* game = MakeSource(0.5f, "Game");
  game->SetFollowTimeScale(true);
  ui->Play();
  game->Play();
  Time::SetTimeScale(0);  // the game is paused
  // 40 frames are about 0.67 s of real time, enough to end the unscaled 0.5 s source. The scaled
  // one gains nothing meanwhile, so it still needs its full 30 frames once the scale is back at 1.
  Step(40);
  EXPECT_FALSE(ui->isPlaying());
  EXPECT_TRUE(game->isPlaying());
  EXPECT_EQ(game->time(), 0.0f);
  Time::SetTimeScale(1);
  EXPECT_EQ(FramesUntilSilent(game, 100), 30);
}

TEST_F(AudioSourceTest, BadCallsAreReportedAndSafe) {
  int warnings = 0;
  int id = Log::AddListener([&warnings](const std::string&, const std::string&, LogKind kind) {
    if (kind == LogKind::Warning) ++warnings;
  });
  Ref<GameObject> go = GameObject::Create("Empty");
  auto* empty = go->AddComponent<AudioSource>();
  empty->Play();
  EXPECT_FALSE(empty->isPlaying());
  AudioSource* off = MakeSource(1);
  off->gameObject()->SetActive(false);
  off->Play();
  EXPECT_FALSE(off->isPlaying());
  Log::RemoveListener(id);
  // One warning for playing without a clip and one for playing on an inactive object.
  EXPECT_EQ(warnings, 2);
  // Disabling or destroying a playing source stops it and drops it from the clock.
  AudioSource* s = MakeSource(1);
  s->Play();
  s->SetEnabled(false);
  EXPECT_FALSE(s->isPlaying());
  AudioSource* t = MakeSource(1);
  t->Play();
  // From here t points to a destroyed component, so it may be compared as an address but not
  // dereferenced.
  DestroyImmediate(t->gameObject());
  Step(2);
  for (AudioSource* live : AudioSystem::Instance().sources()) EXPECT_NE(live, t);
  // Volumes are clamped; NaN is ignored.
  s->SetVolume(3);
  EXPECT_EQ(s->volume(), 1.0f);
  s->SetVolume(std::nanf(""));
  EXPECT_EQ(s->volume(), 1.0f);
  AudioListener::SetVolume(-2);
  EXPECT_EQ(AudioListener::volume(), 0.0f);
}

TEST_F(AudioSourceTest, OnlyOneMusicPlaysAtATime) {
  Ref<GameObject> a = GameObject::Create("MusicA");
  Ref<GameObject> b = GameObject::Create("MusicB");
  auto* first = a->AddComponent<MusicSource>();
  auto* second = b->AddComponent<MusicSource>();
  first->SetClip(AudioClip::FromData("hub", 30));
  second->SetClip(AudioClip::FromData("battle", 30));
  EXPECT_TRUE(first->loop());
  AudioSource* sfx = MakeSource(5);
  sfx->Play();
  first->Play();
  Step(10);
  second->Play();
  // No step runs between the second Play and this check, so the switch happens inside Play. The 30
  // s clip is far from its end after 10 frames and cannot have stopped by itself.
  EXPECT_FALSE(first->isPlaying());
  EXPECT_TRUE(second->isPlaying());
  EXPECT_TRUE(sfx->isPlaying());  // sound effects are not music
}

}  // namespace
}  // namespace engine
