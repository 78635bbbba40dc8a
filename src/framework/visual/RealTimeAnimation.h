// Plays its object's legacy animation on the real clock, so that a clip keeps
// running while the game is paused (menus and result screens over a stopped
// battle). A looping clip cycles; any other clip stops at its end.
#pragma once

#include "platform/anim/LegacyAnimation.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class RealTimeAnimation : public engine::Component {
 public:
  // Restarts the default clip from 0 on the real clock.
  void Play();

  engine::Ref<engine::LegacyAnimation> Animation;
  float _lastFrameTime = 0;
  float _currentTime = 0;
  float _progressTime = 0;
  bool IsPlaying = false;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
};
