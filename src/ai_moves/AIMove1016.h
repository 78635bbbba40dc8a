// Move 1016: a path walk to a free cell in the quarter of the room opposite
// the hero, then straight on at the hero; it never ends by itself.
#pragma once

#include "ai_moves/AIMoveCellPathBase.h"

class AIMove1016 : public AIMoveCellPathBase {
 public:
  explicit AIMove1016(EntityBase* entity) : AIMoveCellPathBase(entity, "AIMove1016") {}

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override { StopCtrl(); }
  void Find();
};
