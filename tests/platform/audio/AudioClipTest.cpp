/*
 * Writes short WAV files to the temp directory and loads them through AudioClipLibrary to check
 * decoded length, lookup by name, and the null result and log report for bad input. The library is
 * static state, so the fixture clears it before and after each test.
 */
#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

// Writes the bytes in host order. WAV fields are little-endian, so the header is valid only when
// the host is too.
void Put32(std::ofstream& out, uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); }
void Put16(std::ofstream& out, uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); }

// A mono 16-bit PCM WAV of `seconds` of a quiet square wave.
std::filesystem::path WriteWav(const std::string& name, int rate, float seconds) {
  auto path = std::filesystem::temp_directory_path() / name;
  uint32_t frames = static_cast<uint32_t>(rate * seconds);
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own 8 bytes: 36 bytes of remaining header plus 2 per mono sample.
  // At 22050 Hz for 0.5 s that is 11025 frames, 22050 data bytes and a size of 22086.
  Put32(out, 36 + frames * 2);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, 1);
  Put32(out, static_cast<uint32_t>(rate));
  Put32(out, static_cast<uint32_t>(rate * 2));
  Put16(out, 2);
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, frames * 2);
  // The sign flips every 50 frames, starting at -1000. The cast keeps the two's complement bits,
  // which is how 16-bit PCM stores negative samples.
  for (uint32_t i = 0; i < frames; ++i) Put16(out, static_cast<uint16_t>((i / 50) % 2 ? 1000 : -1000));
  return path;
}

class AudioClipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetConsole(false);
    AudioClipLibrary::Clear();
  }
  void TearDown() override {
    AudioClipLibrary::Clear();
    AudioDevice::Close();
  }
};

TEST_F(AudioClipTest, LengthComesFromTheDecodedFile) {
  for (auto [rate, seconds] : {std::pair{22050, 0.5f}, std::pair{44100, 1.25f}, std::pair{8000, 0.1f}}) {
    auto path = WriteWav("roomfall_clip_" + std::to_string(rate) + ".wav", rate, seconds);
    auto clip = AudioClipLibrary::LoadFile(path.string());
    ASSERT_TRUE(clip) << path;
    EXPECT_NEAR(clip->length(), seconds, 0.01f) << rate;
    EXPECT_NE(clip->chunk(), nullptr);
    // The library files a loaded clip under its file name without directory or extension, here
    // "roomfall_clip_22050" for the first row.
    EXPECT_EQ(AudioClipLibrary::Find("roomfall_clip_" + std::to_string(rate)), clip);
    std::filesystem::remove(path);
  }
  EXPECT_FALSE(AudioDevice::rendering());  // decoding opens no sound device
}

TEST_F(AudioClipTest, BadFilesAndNamesGiveNullAndAreReported) {
  int errors = 0;
  int id = Log::AddListener([&](const std::string&, const std::string&, LogKind kind) {
    if (kind == LogKind::Error || kind == LogKind::Warning) ++errors;
  });
  auto junk = std::filesystem::temp_directory_path() / "roomfall_junk.wav";
  std::ofstream(junk) << "not a sound";
  EXPECT_EQ(AudioClipLibrary::LoadFile(junk.string()), nullptr);
  EXPECT_EQ(AudioClipLibrary::LoadFile("/nonexistent/none.ogg"), nullptr);
  EXPECT_EQ(AudioClipLibrary::Find("roomfall_junk"), nullptr);
  // The listener writes to a local counter, so it has to go before the test returns.
  Log::RemoveListener(id);
  // Three failing calls, two loads and one lookup, make three reports in all.
  EXPECT_EQ(errors, 3);
  std::filesystem::remove(junk);

  auto clip = AudioClip::FromData("beep", -1.0f);
  // A negative length is stored as zero, and the clip can still be added and found by its name.
  EXPECT_EQ(clip->length(), 0.0f);
  AudioClipLibrary::Add(clip);
  EXPECT_EQ(AudioClipLibrary::Find("beep"), clip);
}

}  // namespace
}  // namespace engine
