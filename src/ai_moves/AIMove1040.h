// Move 1040: a curve jump onto a ring cell around the hero in 0.65 s, eight
// bullets on landing; it ends with the entity's skill action.
#pragma once

#include "ai_moves/AIMoveBase.h"
#include "platform/anim/AnimationCurve.h"

class AIMove1040 : public AIMoveBase {
 public:
  AIMove1040(EntityBase* entity, int32_t range);
  ~AIMove1040() override;

  EntityBase* target = nullptr;
  engine::Vector3 startpos, endpos;
  int32_t range = 0;
  float jumptime = 0.65f;
  float starttime = 0;
  float percent = 0;
  engine::AnimationCurve curve;
  bool bJumpEnd = false;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override { Unhook(); }
  void Attack();
  void OnSkillEnd() { End(); }

 private:
  bool hooked_ = false;
  void Unhook();
};
