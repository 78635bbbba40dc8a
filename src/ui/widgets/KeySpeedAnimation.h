// KeySpeedAnimation: a speed curve of linear ramps, played phase by phase by
// the caller's frame delta; each frame inside a phase reports the speed.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

class KeySpeedAnimation {
 public:
  struct KeyInfo {
    float spdFrom = 0, spdTo = 0;
    // Seconds.
    float time = 0;
  };
  using UpdateCallback = std::function<void(int phase, float speed, float deltaTime)>;

  KeySpeedAnimation(std::vector<KeyInfo> keys, UpdateCallback callback)
      : keyList(std::move(keys)), onUpdate(std::move(callback)) {}
  void Reset() { speed = 0, phaseIndex = 0, timeCount = 0; }
  // True once every phase is done. The frame that crosses a phase's end
  // moves to the next phase without a callback.
  bool Update(float deltaTime);
  // The distance the whole curve covers.
  float GetTotalLength() const;

  std::vector<KeyInfo> keyList;
  int phaseIndex = 0;
  float timeCount = 0;
  float speed = 0;
  UpdateCallback onUpdate;
};
