// Boss 5010's splitting shot: after its time it splits into divideNum shots
// evenly round the compass and ends; one that ended sooner does not split.
#pragma once

#include "platform/core/Routine.h"
#include "weapons/BulletBase.h"

namespace GameAI::AIBullets {

class Bullet5527 : public BulletBase {
 public:
  int32_t divideNum = 4;
  float bulletDuration = 2.0f;
  void divideBullets();

 protected:
  void OnSetBulletAttribute() override {}
  void OnInit() override;
  void OnDeInit() override;

 private:
  engine::Routine KillSelf();
  engine::RoutineHandle routine_;
  bool running_ = false;
};

}  // namespace GameAI::AIBullets
