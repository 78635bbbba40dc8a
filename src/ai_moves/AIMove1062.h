// Moves 1062 and 1067: chase the hero along found paths until near (a clear
// line for walkers), stop, and end 0.2 s later; 1067 goes idle at the stop.
#pragma once

#include <vector>

#include "ai_moves/AIMoveBase.h"

class AIMove1062 : public AIMoveBase {
 public:
  AIMove1062(EntityBase* entity, float nearpos, bool isfly, std::string className = "AIMove1062");
  ~AIMove1062() override;
  AIMove1062(const AIMove1062&) = delete;
  AIMove1062& operator=(const AIMove1062&) = delete;

  EntityBase* target = nullptr;
  std::vector<Node> findpath;
  engine::Vector3 nextpos;
  float findTime = 0, findDelay = 0;
  bool bNear = false, isFly = false;
  float neardelaytime = 0, NearPos = 0;
  engine::Vector3 dir;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  // Stops a walk that an end from outside left running.
  void OnEnd() override { AIMoveEnd(); }
  virtual void NearStop();
  void Find();
  void UpdateFindPath();
  void UpdateMoveData();
  // Point steering toward `nextpos`.
  void UpdateDirection() { SteerPoint(nextpos); }
  void MoveNormal();
  bool IsNear();
  // The next point, then the controller's start; its steer; its stop.
  void AIMoveStart();
  void AIMoving() { SteerCtrl(); }
  void AIMoveEnd() { StopCtrl(); }
  EntityBase* LiveTarget() const;
};

class AIMove1067 : public AIMove1062 {
 public:
  AIMove1067(EntityBase* entity, float nearpos, bool isfly) : AIMove1062(entity, nearpos, isfly, "AIMove1067") {}

 protected:
  void NearStop() override;
};
