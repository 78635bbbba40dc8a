// Move 1039: a path walk to a random free cell on a ring around the entity;
// it ends when the path is used up (at once when there is none).
#pragma once

#include "ai_moves/AIMoveCellPathBase.h"

class AIMove1039 : public AIMoveCellPathBase {
 public:
  AIMove1039(EntityBase* entity, int32_t range, std::string className = "AIMove1039")
      : AIMoveCellPathBase(entity, std::move(className)), range(range) {}

  engine::Vector3 endpos;
  int32_t range = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override { StopCtrl(); }
  // The ring cell the walk goes to.
  void InitPos();
  // One node step; false (and the move ended) when the path is used up.
  bool Step();
  void AIMoveStart();
  // A node the walk has passed, at its cell's world point.
  virtual void OnNodePassed(engine::Vector3 /*point*/) {}
};
