// Moves 1029 and 1030: a straight walk to a random free cell near the
// entity (1029) or on a ring around it (1030); they end within 0.2 of it.
#pragma once

#include "ai_moves/AIMoveCellPathBase.h"

class AIMove1029 : public AIMoveCellPathBase {
 public:
  AIMove1029(EntityBase* entity, int32_t range, std::string className = "AIMove1029")
      : AIMoveCellPathBase(entity, std::move(className)), range(range) {}

  int32_t range = 0;
  engine::Vector3 endpos;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override { StopCtrl(); }
  // The cell walked to: near the entity here, on its ring in 1030.
  virtual void ChooseEnd(float& x, float& z);
};
