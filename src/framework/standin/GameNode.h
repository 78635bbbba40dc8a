// Small stand-in for the battle flow's scene nodes: the battle node that the
// in-game timer's object lives under (empty outside a battle scene).
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class GameNode {
 public:
  static inline engine::Ref<engine::GameObject> m_Battle;
  // Where pooled effects and sound objects wait while free.
  static inline engine::Ref<engine::GameObject> m_PoolParent;
  static inline engine::Ref<engine::GameObject> SoundNode;
  // The scene's background-music source.
  static inline engine::Ref<engine::AudioSource> BackgroundMusic;
};
