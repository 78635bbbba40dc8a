// Move 1064: a rush at the hero through the move controller after a wind-up
// that shows the rush's length on the distance marker, with the entity's
// speeds raised by its rush speed for the run and given back however it ends.
#pragma once

#include <cstdint>
#include <string>

#include "ai_moves/AIMoveBase.h"
#include "platform/core/Ref.h"

class AIMove1064 : public AIMoveBase {
 public:
  // enableRushSpeed: raise the speeds by the rush speed over the move speed;
  // preTime: the wind-up in seconds; movefly: no wall check.
  AIMove1064(EntityBase* entity, int32_t steplen, bool enableRushSpeed, float preTime, bool movefly,
             std::string className = "AIMove1064");

  float movedis = 0;
  float alldis = 0;
  EntityBase* target = nullptr;
  engine::Vector3 startPos;
  engine::Vector3 targetPos;
  int32_t stepLen = 0;
  // The boost in ten-thousandths.
  int64_t speedRate = 0;
  float prevWaitTime = 0;
  float waitTime = 0.2f;
  float startTime = 0;
  float dis = 0;
  bool moveStart = false;
  bool moveFly = false;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
  void RandomNextMoveLoop();
  void UpdateDirection();
  void AIMoveStart() { StartCtrl(); }
  void AIMoving() { SteerCtrl(); }
  void AIMoveEnd() { StopCtrl(); }

  // The animations at the start and at the rush's end.
  virtual void OnRushStart() {}
  virtual const char* RushEndEvent() const { return "AttackPrev"; }

 private:
  void GiveBoostBack();
  engine::Ref<EntityBase> targetRef_;
  bool boostHeld_ = false;
};
