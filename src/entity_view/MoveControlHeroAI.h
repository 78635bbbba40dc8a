// MoveControlHeroAI: a move controller whose velocity follows the stored
// stick record in every state; no compiled code makes it.
#pragma once

#include "entity_view/MoveControl.h"

class MoveControlHeroAI : public MoveControl {
 public:
  void OnMoveSpeedUpdate() override;
};
