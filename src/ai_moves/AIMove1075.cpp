// Move 1075: the wide-arrival grid-line walk.
#include "ai_moves/AIMove1075.h"
#include "ai_moves/AIMoveRegistry.h"

void AIMove1075::Arrive() {
  UpdateDirection();
  AIMoveEnd();
}

AI_MOVE_REGISTER(AIMove1075, int32_t, int32_t);
