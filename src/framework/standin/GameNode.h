// The base's face of the battle's scene nodes: the battle node that the
// in-game timer's object lives under (empty outside a battle scene), the
// pool and sound parents, the music source and the battle camera. The battle's own GameNode
// fills these handles when it makes the nodes; tests may set them directly.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"

namespace Zek::link {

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

}  // namespace Zek::link
