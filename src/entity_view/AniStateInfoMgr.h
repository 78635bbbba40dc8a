// AniStateInfoMgr: holds an animator at its own speed while one named state
// plays on a layer, and at the speed it had when armed otherwise; idle
// until armed.
#pragma once

#include <string>

#include "platform/anim/AnimatorStateMachine.h"
#include "platform/core/Component.h"

namespace engine {
class Animator;
}

class AniStateInfoMgr : public engine::Component {
 public:
  void SetAniSpeed(engine::Animator* animator, const std::string& state, int layer, float speed);

  engine::Animator* anim = nullptr;
  engine::AnimatorStateInfo animatorInfo;
  std::string stateName;
  float aniStateSpeed = 1;
  int layer = 0;
  float lastSpeed = 1;
  bool isStart = false;

 protected:
  void Update() override;
  void OnDestroy() override;
};
