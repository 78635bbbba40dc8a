// Small stand-in for the battle flow's scene nodes: the battle node that the
// in-game timer's object lives under (empty outside a battle scene) and the
// battle camera.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"

class GameNode {
 public:
  static inline engine::Ref<engine::GameObject> m_Battle;
  // Where pooled effects and sound objects wait while free.
  static inline engine::Ref<engine::GameObject> m_PoolParent;
  static inline engine::Ref<engine::GameObject> SoundNode;
  // The scene's background-music source.
  static inline engine::Ref<engine::AudioSource> BackgroundMusic;
  // The battle camera ("CameraControlM/Child/Camera").
  static inline engine::Ref<engine::Camera> m_Camera;
};
