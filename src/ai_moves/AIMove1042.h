// Move 1042: the claw dash: after the turn and a wind-up, 15 units in 0.5 s
// at the hatred target behind the "ClawAttack" clip, striking with a bullet
// held in the claw and leaving ground bullets to both sides every 1.5 units;
// it ends with the entity's skill action.
#pragma once

#include "ai_moves/AIMoveBase.h"

class AIMove1042 : public AIMoveBase {
 public:
  AIMove1042(EntityBase* entity, int32_t range);
  ~AIMove1042() override;

  engine::Vector3 startpos, endpos;
  int32_t range = 0;
  float movetime = 0.5f;
  float starttime = 0;  // 0: waiting for the turn; positive: dash start; -1: dash over
  float percent = 0, percentby = 0;
  engine::Vector3 dir;
  float alldis = 15;
  float perdis = 1.5f;
  float moveby = 0;
  float startattacktime = 0;
  bool bStartAttack = false;
  int32_t bulletindex = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
  void Attack();
  void AttackGround();
  void OnSkillEnd() { End(); }

 private:
  bool hooked_ = false;
  void Unhook();
};
