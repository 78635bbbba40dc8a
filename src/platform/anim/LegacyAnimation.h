// The legacy animation component: a LegacyClipPlayer stepped on the scaled
// clock, which plays its default clip when enabled (playAutomatically) and
// applies sampled channels to its transform ("localPosition.x", "localScale.y",
// "localEulerAngles.z" and the like).
#pragma once

#include "platform/anim/LegacyClipPlayer.h"
#include "platform/core/Component.h"

namespace engine {

class LegacyAnimation : public Component, public LegacyClipPlayer {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  void OnSampled() override;
};

}  // namespace engine
