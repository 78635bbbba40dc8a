#include <cmath>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/LegacyClipPlayer.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

constexpr float kLegacyClipPlayerTestFrame = 1.0f / 60.0f;

// A 2 s clip whose channel "localPosition.y" equals the clip time.
std::shared_ptr<AnimationClip> Clip(const char* name, WrapMode mode) {
  auto clip = std::make_shared<AnimationClip>(name, 2.0f, mode);
  clip->SetChannel("localPosition.y", AnimationCurve::Linear(0, 0, 2, 2));
  return clip;
}

class LegacyClipPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetConsole(false);
    player.AddClip(Clip("Card_InfoShow", WrapMode::Once));
    player.AddClip(Clip("CupRotate", WrapMode::Loop));
  }
  void TearDown() override { Log::SetConsole(true); }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) player.Advance(kLegacyClipPlayerTestFrame);
  }
  LegacyClipPlayer player;
};

TEST_F(LegacyClipPlayerTest, NegativeSpeedPlaysFromTheEnd) {
  LegacyClipState* state = player.GetState("Card_InfoShow");
  ASSERT_NE(state, nullptr);
  state->speed = -1;
  ASSERT_TRUE(player.Play("Card_InfoShow"));
  EXPECT_FLOAT_EQ(state->time, 2.0f);
  EXPECT_FLOAT_EQ(player.SampledValueOf("localPosition.y"), 2.0f);
  Run(0.5f);
  EXPECT_NEAR(player.SampledValueOf("localPosition.y"), 1.5f, 1e-4f);
  EXPECT_TRUE(player.IsPlaying("Card_InfoShow"));
  Run(2.0f);
  // Ran back to the start and stopped there.
  EXPECT_FALSE(player.isPlaying());
  EXPECT_FLOAT_EQ(state->time, 0.0f);
  EXPECT_FLOAT_EQ(player.SampledValueOf("localPosition.y"), 0.0f);
}

TEST_F(LegacyClipPlayerTest, WrapModesAtTheEnd) {
  struct Case {
    WrapMode mode;
    float after;    // seconds played
    float sampled;  // channel value then
    bool stillPlaying;
  };
  const Case cases[] = {
      {WrapMode::Once, 3.0f, 2.0f, false},
      {WrapMode::Loop, 2.5f, 0.5f, true},
      {WrapMode::PingPong, 2.5f, 1.5f, true},
      {WrapMode::ClampForever, 3.0f, 2.0f, true},
  };
  for (const Case& c : cases) {
    LegacyClipPlayer p;
    p.AddClip(Clip("c", c.mode));
    p.Play();
    for (int i = 0; i < static_cast<int>(std::lround(c.after * 60)); ++i) p.Advance(kLegacyClipPlayerTestFrame);
    EXPECT_NEAR(p.SampledValueOf("localPosition.y"), c.sampled, 1e-3f) << static_cast<int>(c.mode);
    EXPECT_EQ(p.isPlaying(), c.stillPlaying) << static_cast<int>(c.mode);
  }
}

TEST_F(LegacyClipPlayerTest, PlayStopsTheOthersAndSampleAtSetsThePose) {
  EXPECT_EQ(player.defaultClip(), "Card_InfoShow");
  player.Play("CupRotate");
  player.Play("Card_InfoShow");
  EXPECT_FALSE(player.IsPlaying("CupRotate"));
  player.Stop();
  EXPECT_FALSE(player.isPlaying());
  player.SampleAt("CupRotate", 1.25f);
  EXPECT_FLOAT_EQ(player.SampledValueOf("localPosition.y"), 1.25f);
  EXPECT_FALSE(player.IsPlaying("CupRotate"));
  EXPECT_FLOAT_EQ(player.GetClip("CupRotate")->length(), 2.0f);
  // Unknown names are reported and change nothing.
  EXPECT_FALSE(player.Play("Missing"));
  EXPECT_EQ(player.GetState("Missing"), nullptr);
  EXPECT_FALSE(player.HasClip("Missing"));
  EXPECT_EQ(player.GetClipCount(), 2);
}

AnimationEvent NamedEvent(float time, const char* name) {
  AnimationEvent e;
  e.time = time;
  e.functionName = name;
  return e;
}

// A clip's events reach the listeners of their names as playback crosses
// them: once per crossing, in clip order, a looping clip once per cycle, the
// last instant of a clip played once included; a listener that plays another
// clip voids what the old clip still had to raise in that step.
TEST_F(LegacyClipPlayerTest, PlaybackRaisesTheClipsEventsByName) {
  auto once = Clip("Attack", WrapMode::Once);
  once->AddEvent(NamedEvent(0.5f, "Lock"));
  once->AddEvent(NamedEvent(1.0f, "Move"));
  once->AddEvent(NamedEvent(2.0f, "Finish"));
  auto loop = Clip("Walk", WrapMode::Loop);
  loop->AddEvent(NamedEvent(0.25f, "Step"));
  player.AddClip(once);
  player.AddClip(loop);
  std::vector<std::string> heard;
  for (const char* name : {"Lock", "Move", "Finish", "Step"})
    player.AddEventListener(name, [&heard](const AnimationEvent& e) { heard.push_back(e.functionName); });
  EXPECT_TRUE(player.ClipsRaise("Move"));
  EXPECT_FALSE(player.ClipsRaise("Unknown"));

  ASSERT_TRUE(player.Play("Attack"));
  Run(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"Lock", "Move", "Finish"}));

  heard.clear();
  ASSERT_TRUE(player.Play("Walk"));
  Run(5);  // two and a half cycles
  EXPECT_EQ(heard, (std::vector<std::string>{"Step", "Step", "Step"}));

  // One big step crosses both of Attack's first events; the first listener
  // switches clips, so "Move" never comes.
  heard.clear();
  player.RemoveEventListeners("Lock");
  EXPECT_FALSE(player.HasEventListener("Lock"));
  player.AddEventListener("Lock", [&](const AnimationEvent& e) {
    heard.push_back(e.functionName);
    player.Play("Walk");
  });
  ASSERT_TRUE(player.Play("Attack"));
  player.Advance(1.5f);
  EXPECT_EQ(heard, (std::vector<std::string>{"Lock"}));
}

}  // namespace
}  // namespace engine
