// Move 1072: the entity stands and plays its skill animation for a number of
// whole seconds, then goes back to idle.
#pragma once

#include "ai_moves/AIMoveBase.h"

class AIMove1072 : public AIMoveBase {
 public:
  AIMove1072(EntityBase* entity, int32_t time);

  float t = 0;
  int32_t time = 0;

 protected:
  void OnInitBase() override { t = 0; }
  void OnUpdate() override;
  void FunOnEnd();
};
