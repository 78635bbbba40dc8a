// Move 1005: backs off from the hatred target for 1 s facing it, then
// charges along its first heading at twice its speed until 2 s, holding its
// hit colliders while it charges.
#pragma once

#include "ai_moves/AIMoveBase.h"

class AIMove1005 : public AIMoveBase {
 public:
  explicit AIMove1005(EntityBase* entity) : AIMoveBase(entity, "AIMove1005") {}

  float Move_NextX = 0, Move_NextY = 0;
  float Move_BackTime = 1;
  float Move_NextDurationTime = 2;
  float starttime = 0;
  bool bBack = false;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
  void Move2Player();
  EntityBase* Target() const;
};
