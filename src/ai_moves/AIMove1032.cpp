// Move 1032: registered under its own name.
#include "ai_moves/AIMove1032.h"
#include "ai_moves/AIMoveRegistry.h"

AI_MOVE_REGISTER(AIMove1032, float, int32_t);
