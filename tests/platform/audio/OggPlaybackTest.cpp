// An OGG clip made with oggenc (tests/fixtures/audio) decoded, and played to
// its end through the whole sound path: the mixer renders it to SDL's disk
// driver, no sound card needed, and the written mix holds the tone for the
// clip's length.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

const char* const kTone = ROOMFALL_FIXTURES_DIR "/audio/tone.ogg";  // 0.25 s of 440 Hz

class OggPlaybackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetConsole(false);
    Engine::Instance().Reset();
    AudioSystem::Install();
  }
  void TearDown() override {
    Engine::Instance().Reset();
    AudioDevice::Close();
  }
};

TEST_F(OggPlaybackTest, OggClipDecodesWithItsLength) {
  auto clip = AudioClip::Load(kTone, "tone");
  ASSERT_TRUE(clip);
  EXPECT_NE(clip->chunk(), nullptr);
  EXPECT_NEAR(clip->length(), 0.25f, 0.01f);
  EXPECT_FALSE(AudioDevice::rendering());
}

TEST_F(OggPlaybackTest, OggClipPlaysToItsEndThroughTheDiskDriver) {
  auto out = std::filesystem::temp_directory_path() / "roomfall_disk_audio.raw";
  std::filesystem::remove(out);
  ::setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
  ASSERT_TRUE(AudioDevice::OpenDriver("disk"));
  ASSERT_TRUE(AudioDevice::rendering());
  int frequency = 0, channels = 0, bytes = 0;
  ASSERT_TRUE(AudioDevice::Format(&frequency, &channels, &bytes));
  ASSERT_EQ(bytes, 2);

  auto clip = AudioClip::Load(kTone, "tone");
  ASSERT_TRUE(clip);
  Ref<GameObject> go = GameObject::Create("Speaker");
  auto* source = go->AddComponent<AudioSource>();
  source->SetClip(clip);
  source->Play();
  EXPECT_EQ(AudioDevice::playingChannels(), 1);
  // The driver takes the mix at the pace of the sound; the channel ends with the clip.
  for (int i = 0; i < 500 && AudioDevice::playingChannels() > 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(AudioDevice::playingChannels(), 0) << "the clip did not finish within 5 s";
  // The engine's clock ends it too, at its length.
  int frames = 0;
  while (source->isPlaying() && frames < 100) {
    Engine::Instance().Step();
    ++frames;
  }
  EXPECT_EQ(frames, 15);
  AudioDevice::Close();  // flushes the file
  ::unsetenv("SDL_DISKAUDIOFILE");

  std::ifstream in(out, std::ios::binary);
  std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int16_t> samples(raw.size() / 2);
  std::memcpy(samples.data(), raw.data(), samples.size() * 2);
  long first = -1, last = -1;
  int peak = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    int v = std::abs(static_cast<int>(samples[i]));
    peak = std::max(peak, v);
    if (v > 200) {
      if (first < 0) first = static_cast<long>(i);
      last = static_cast<long>(i);
    }
  }
  ASSERT_GE(first, 0) << "nothing audible was written";
  EXPECT_GT(peak, 5000);
  double seconds = static_cast<double>(last - first) / (frequency * channels);
  EXPECT_NEAR(seconds, 0.25, 0.03);
  std::filesystem::remove(out);
}

}  // namespace
}  // namespace engine
