// Moves 1061 and 1071: the straight body-hit charge at the hero after a
// wind-up that shows the charge's length on the distance marker, and the
// blink to a cell beside the hatred target that keeps only the charge's
// frame.
#pragma once

#include <cstdint>
#include <string>

#include "ai_moves/AIMoveBase.h"
#include "platform/core/Ref.h"

class AIMove1061 : public AIMoveBase {
 public:
  // steplen: the longest charge in world units; speedrate: the charge speed
  // as a multiple of the move speed.
  AIMove1061(EntityBase* entity, int32_t steplen, float speedrate, std::string className = "AIMove1061");

  float movedis = 0;
  float alldis = 0;
  EntityBase* target = nullptr;
  engine::Vector3 startPos;
  engine::Vector3 targetPos;
  int32_t stepLen = 0;
  float speedRate = 0;
  float prevWaitTime = 0.6f;
  float waitTime = 0.2f;
  float startTime = 0;
  float dis = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
  // Plans the charge: aims, then cuts the budget at a wall ahead.
  void RandomNextMoveLoop();
  // Aims at targetPos and makes it the entity's move target.
  void UpdateDirection();
  // The charge target while it still exists.
  EntityBase* LiveTarget() const { return targetRef_.Get(); }
  // The common start: start point, point charged at, clock and distance.
  void StartRun();

 private:
  engine::Ref<EntityBase> targetRef_;
};

class AIMove1071 : public AIMove1061 {
 public:
  AIMove1071(EntityBase* entity, int32_t steplen, float speedrate)
      : AIMove1061(entity, steplen, speedrate, "AIMove1071") {}

  engine::Vector3 endpos;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
};
