// Steps every enabled audio source's clock once per frame (after the
// components' Update), and opens the sound device on request (the desktop).
// Headless nothing is opened and every source stays silent.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/EngineSystem.h"

namespace engine {

class AudioSource;

class AudioSystem : public EngineSystem {
 public:
  // The one audio system, registered with the engine on first use.
  static AudioSystem& Instance();
  static void Install() { Instance(); }
  // Opens the sound device (desktop only); false when there is none, and
  // audio then runs silent on the clock.
  bool OpenDevice();

  void Register(AudioSource* source);
  void Unregister(AudioSource* source);
  // Every source made and not yet destroyed keeps a place in the list, so
  // that enabling one in the middle of play never grows it: its place is
  // made when the source is (with its object, at a room's start).
  void SourceMade();
  void SourceDestroyed();
  const std::vector<AudioSource*>& sources() const { return sources_; }

  void Update(float dt) override;
  void OnReset() override;

 private:
  AudioSystem() = default;
  std::vector<AudioSource*> sources_;
  std::size_t made_ = 0;
  // The walk of Update: the next source to step and the end of those it steps.
  std::size_t stepNext_ = 0;
  std::size_t stepEnd_ = 0;
};

}  // namespace engine
