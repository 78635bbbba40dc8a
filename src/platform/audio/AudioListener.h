// The master volume every source is heard through (0..1).
#pragma once

namespace engine {

class AudioListener {
 public:
  static float volume();
  // Clamped into [0, 1]; a value that is not a number is ignored.
  static void SetVolume(float volume);
};

}  // namespace engine
