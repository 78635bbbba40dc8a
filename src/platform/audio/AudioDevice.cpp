/*
 * Opens and closes SDL audio and its mixer, and keeps the outcome in one mode that the other calls
 * consult. OpenDesktop and OpenDriver lead to Rendering, where channels play; EnsureDecoder leads
 * to Decoder, where clips can be decoded but Play refuses. A successful open holds one SDL audio
 * subsystem reference, which Close gives back; a failure after initialisation gives it back at
 * once.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/core/Log.h"

namespace engine {
namespace {

// Rendering means that channels are in use, not that a speaker is reached: OpenDriver("dummy")
// ends in it too.
enum class Mode { Closed, Decoder, Rendering };

Mode& CurrentMode() {
  static Mode mode = Mode::Closed;
  return mode;
}

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSize = 1024;
constexpr int kMixChannels = 32;

// Expects the audio subsystem to be initialised already. On false the caller has to release that
// subsystem itself.
bool OpenMixer(std::string* error) {
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kChunkSize) != 0) {
    if (error) *error = Mix_GetError();
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kMixChannels);
  return true;
}

// ALSA prints its own lines to standard error when it finds no sound card
// ("cannot find card '0'", "Unknown PCM default"); the device's own warning
// says the same once. Its lines go to the log as info instead, so listeners
// still hear them. SDL loads the library itself: the handler is set on the
// same loaded copy, if there is one.
void AlsaLine(const char* file, int line, const char* function, int error, const char* format, ...) {
  (void)file;
  (void)line;
  (void)function;
  (void)error;
  // Longer lines are cut to 511 characters and the terminator.
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  Log::Info(std::string("ALSA: ") + text);
}

void RouteAlsaLines() {
  static bool done = false;
  if (done) return;
  // Set before the attempt, so the library is looked for once even if it is not found.
  done = true;
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (alsa == nullptr) return;  // no ALSA: nothing prints
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (set != nullptr) set(&AlsaLine);
  // The library stays loaded: SDL holds it, and the handler must outlive it.
}

// Maps 0..1 onto the mixer's 0..128, so 0.5 gives 64. The clamp matters because Mix_Volume takes a
// negative value as a query and changes nothing.
int MixVolume(float volume) {
  if (!std::isfinite(volume)) return 0;
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

bool AudioDevice::OpenDesktop() {
  if (CurrentMode() == Mode::Rendering) return true;
  // The silent driver opened for decoding has to go first, or the subsystem would stay on it.
  if (CurrentMode() == Mode::Decoder) Close();
  RouteAlsaLines();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("Audio: no sound device (") + SDL_GetError() + "), playing silently");
    return false;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  // SDL can initialise successfully on a driver that makes no sound; that counts as having no
  // device.
  if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0) {
    Log::Warning("Audio: no sound device, playing silently");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  std::string error;
  if (!OpenMixer(&error)) {
    Log::Warning("Audio: cannot open the mixer (" + error + "), playing silently");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  CurrentMode() = Mode::Rendering;
  return true;
}

bool AudioDevice::OpenDriver(const std::string& driver) {
  // Unlike OpenDesktop, this reopens even when already rendering, since the driver may differ.
  if (CurrentMode() != Mode::Closed) Close();
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
  std::string error;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    // SDL may have settled on another driver than the one named, so the name is compared after
    // initialisation.
    error = SDL_GetError();
  } else if (!SDL_GetCurrentAudioDriver() || driver != SDL_GetCurrentAudioDriver()) {
    error = "driver not available";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  } else if (!OpenMixer(&error)) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  } else {
    CurrentMode() = Mode::Rendering;
    return true;
  }
  // On success the hint stays set until Close; here it is dropped so that later openings choose
  // freely.
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  Log::Warning("Audio: cannot open the \"" + driver + "\" driver (" + error + ")");
  return false;
}

bool AudioDevice::EnsureDecoder(std::string* error) {
  // Either open mode can decode, so a rendering device is left as it is.
  if (CurrentMode() != Mode::Closed) return true;
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = SDL_GetError();
    return false;
  }
  if (!OpenMixer(error)) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  CurrentMode() = Mode::Decoder;
  return true;
}

void AudioDevice::Close() {
  if (CurrentMode() == Mode::Closed) return;
  // Teardown runs in reverse of opening: channels, mixer, decoders, then the subsystem. Resetting
  // the hint lets a later OpenDesktop find a real driver after a decoder session.
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  CurrentMode() = Mode::Closed;
}

bool AudioDevice::rendering() { return CurrentMode() == Mode::Rendering; }

// Works in Decoder mode as well, which clip lengths rely on when headless. A 16-bit format gives 2
// bytes a sample.
bool AudioDevice::Format(int* frequency, int* channels, int* bytesPerSample) {
  if (CurrentMode() == Mode::Closed) return false;
  Uint16 format = 0;
  if (Mix_QuerySpec(frequency, &format, channels) == 0) return false;
  *bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
  return *frequency > 0 && *channels > 0 && *bytesPerSample > 0;
}

int AudioDevice::Play(Mix_Chunk* chunk, bool loop, float volume) {
  if (!rendering() || !chunk) return -1;
  // The first -1 picks a free channel; the loop count is -1 for endless and 0 for a single pass.
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) {
    Log::Warning(std::string("Audio: no free mixer channel (") + Mix_GetError() + ")");
    return -1;
  }
  // A channel keeps the volume of its last user, so it is set on every start.
  Mix_Volume(channel, MixVolume(volume));
  return channel;
}

void AudioDevice::Pause(int channel) {
  if (rendering() && channel >= 0) Mix_Pause(channel);
}

void AudioDevice::Resume(int channel) {
  if (rendering() && channel >= 0) Mix_Resume(channel);
}

void AudioDevice::Halt(int channel) {
  if (rendering() && channel >= 0) Mix_HaltChannel(channel);
}

void AudioDevice::SetVolume(int channel, float volume) {
  if (rendering() && channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

int AudioDevice::playingChannels() { return rendering() ? Mix_Playing(-1) : 0; }

void AudioDevice::HaltChunk(Mix_Chunk* chunk) {
  if (CurrentMode() == Mode::Closed || !chunk) return;
  // A count of -1 changes nothing and returns the number of channels.
  int count = Mix_AllocateChannels(-1);
  // Checks the mode rather than rendering(), so it also covers a mixer opened only for decoding.
  for (int i = 0; i < count; ++i)
    if (Mix_GetChunk(i) == chunk) Mix_HaltChannel(i);
}

}  // namespace engine
