// Move 1010: a pet runs after its parent at 1.5 times the parent's speed
// until it has closed to half the follow distance; close to a standing
// parent it ends at once.
#pragma once

#include "ai_moves/AIMoveBase.h"
#include "platform/core/Ref.h"

class AIMove1010 : public AIMoveBase {
 public:
  AIMove1010(EntityBase* entity, EntityBase* parent, float fardis);

  engine::Ref<EntityBase> parent;
  float Move_NextX = 0, Move_NextY = 0;
  float speed = 0;
  float fardis = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
  void AIMoveStart();
  void UpdateMoveDirection();
  EntityBase* GetNear() const;
};
