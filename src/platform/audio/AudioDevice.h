// The SDL2_mixer side of audio. On the desktop it opens the sound device and
// renders the sources on mixer channels; headless, or when no device opens,
// nothing is rendered, and the mixer is opened on SDL's silent driver only
// to decode clip files. Main thread only.
#pragma once

#include <string>

struct Mix_Chunk;

namespace engine {

class AudioDevice {
 public:
  // Opens the real sound device. False (and reported) when none can be
  // opened; audio then stays silent and clock-driven.
  static bool OpenDesktop();
  // Renders through a named SDL audio driver even when it reaches no
  // speaker ("dummy", or "disk", which writes the mix to SDL_DISKAUDIOFILE):
  // the whole sound path runs without a sound card. False (and reported)
  // when the driver cannot be opened.
  static bool OpenDriver(const std::string& driver);
  // Makes sure clip files can be decoded (opens the silent driver when no
  // device is open). False when even that fails.
  static bool EnsureDecoder(std::string* error);
  static void Close();

  // True only when sound actually reaches a device.
  static bool rendering();
  // Output format of the open mixer, for clip lengths.
  static bool Format(int* frequency, int* channels, int* bytesPerSample);

  // Channel calls are no-ops (returning -1 or false) when not rendering.
  static int Play(Mix_Chunk* chunk, bool loop, float volume);
  static void Pause(int channel);
  static void Resume(int channel);
  static void Halt(int channel);
  static void SetVolume(int channel, float volume);
  // How many mixer channels are sounding now (0 when not rendering).
  static int playingChannels();
  // Halts every channel playing `chunk` (before the chunk is freed).
  static void HaltChunk(Mix_Chunk* chunk);
};

}  // namespace engine
