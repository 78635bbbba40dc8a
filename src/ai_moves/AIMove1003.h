// Move 1003: a part body walks to its slot in its parent's ring until it has
// a target of its own, then the move ends.
#pragma once

#include "ai_moves/AIMoveBase.h"

class EntityCallBase;

class AIMove1003 : public AIMoveBase {
 public:
  explicit AIMove1003(EntityBase* entity);

  EntityCallBase* partbody = nullptr;
  EntityBase* parentEntity = nullptr;
  engine::Vector3 endpos;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override { StopCtrl(); }
  void Fill();
};
