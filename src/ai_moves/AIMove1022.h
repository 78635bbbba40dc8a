// Move 1022: chases the hero along found paths, speeding up by 0.3 of its
// move speed for every second walked up to twice its speed; once near the
// hero with a clear line it stops at once and ends 0.2 s later.
#pragma once

#include "ai_moves/AIMoveCellPathBase.h"

class AIMove1022 : public AIMoveCellPathBase {
 public:
  AIMove1022(EntityBase* entity, float nearpos);

  float findTime = 0;
  float findDelay = 0;
  float addspeed = 0.3f;
  float maxspeed = 2;
  float movetime = 0;
  bool bNear = false;
  float neardelaytime = 0;
  float NearPos = 0;
  engine::Vector3 dir;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  // A stun or the AI's end stops the walk too, so the entity does not slide
  // on at its last speed.
  void OnEnd() override { AIMoveEnd(); }
  void Find();
  void UpdateFindPath();
  void UpdateMoveData();
  void UpdateDirection() { SteerPoint(nextpos); }
  void UpdateMoveSpeed();
  bool IsNear();
  void AIMoveStart();
  void AIMoving() { SteerCtrl(); }
  void AIMoveEnd() { StopCtrl(); }
  void MoveNormal();
  EntityBase* LiveTarget() const;
};
