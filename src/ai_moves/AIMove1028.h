// Move 1028: a charge at the hatred target that rebounds off walls and
// stones, slower after each rebound (3 times its speed down to 1.8), and
// ends 1 s after its third rebound or at once on a fourth wall.
#pragma once

#include "ai_moves/BaseAIMoveSymmetric.h"

class AIMove1028 : public BaseAIMoveSymmetric {
 public:
  explicit AIMove1028(EntityBase* entity) : BaseAIMoveSymmetric(entity, "AIMove1028") {}

  bool bRotateOver = false;
  int32_t reboundcount = 0;
  float mEndStartTime = 0;
  float mEndTime = 1;

  void CollisionEnter(const engine::Collision& collision) override;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
  void UpdateMoveData() override;
};
