// AutoDespawnSound: on each pooled sound object, hands the object back after
// a delay of real (unscaled) time, so sounds end on time while the game is
// paused; without a callback the object is destroyed instead.
#pragma once

#include <functional>
#include <string>

#include "framework/sound/SoundData.h"
#include "platform/core/Component.h"

class AutoDespawnSound : public engine::Component {
 public:
  using Callback = std::function<void(const std::string& name, const SoundData& data)>;

  float DespawnTime = 1;
  float pDespawnTime = 0;
  bool bStart = false;
  SoundData sounddata;
  Callback callback;

  void OnEnable() override;
  void Update() override;
  // Sets both times and starts counting.
  void SetDespawnTime(float seconds);
  // Sets both times without starting.
  void ResetDespawnTime(float seconds);
};
