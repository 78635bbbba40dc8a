// A development aid for trying clip pairs on a model: on the A key it plays
// the first clip at half speed and, once that has played out, the second.
// A scene object or template that names it carries it; nothing in the
// battle creates it.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/tween/Sequence.h"

namespace engine {
class LegacyAnimation;
}

class AnimationTest : public engine::Component {
 public:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  std::string AniString;
  std::string AniString2;
  engine::LegacyAnimation* ani = nullptr;  // the object's clip player
  float time = 0;                          // seconds the first clip plays at half speed

 private:
  engine::SequencePtr delay_;
};
