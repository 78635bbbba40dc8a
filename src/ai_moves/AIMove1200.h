// Move 1200: a chase start toward the hero (path found, turned, controller
// started) whose walk window is never drawn, so it stops and ends on the
// first tick at which its entity is not attacking.
#pragma once

#include <cstdint>
#include <vector>

#include "ai_moves/AIMoveBase.h"

class AIMove1200 : public AIMoveBase {
 public:
  AIMove1200(EntityBase* entity, float nearpos, int32_t min, int32_t max, bool isfly);

  float Move_NextTime = 0;
  float Move_NextDurationTime = 0;
  float Move_NextX = 0;
  float Move_NextY = 0;
  float Move_NextDurationTimeMin = 0;
  float Move_NextDurationTimeMax = 0;
  int32_t min = 0;
  int32_t max = 0;
  float NearPos = 0;
  bool isFly = false;
  EntityBase* target = nullptr;
  float findTime = 0;
  bool bNear = false;
  float neardelaytime = 0;
  float findDelay = 0;
  std::vector<Node> findpath;
  engine::Vector3 nextpos;

  // One direction and window draw with the free-run check; the move itself
  // never draws.
  virtual void RandomNextMove();

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
};
