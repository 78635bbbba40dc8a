// ScaleEffectAction: grows an effect object from a small to its final scale
// over a short time whenever it is shown; the final scale is larger in
// survivor-style runs.
#pragma once

#include "platform/core/Component.h"

class ScaleEffectAction : public engine::Component {
 public:
  void OnEnable() override;
  // Until `growthTime` has passed; afterwards the scale is left alone.
  void Update() override;

  float initialSize = 0.5f;
  float finalSize = 0;
  float finalSizeNormal = 0.6f;
  float finalSizeSurvivor = 1;
  // Seconds of game time.
  float growthTime = 0.5f;
  float startTime = 0;
  float currentSize = 0;

 private:
  void Apply();
};
