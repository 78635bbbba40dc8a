// Move 1017: registered under its own name.
#include "ai_moves/AIMove1017.h"
#include "ai_moves/AIMoveRegistry.h"

AI_MOVE_REGISTER(AIMove1017, int32_t, int32_t);
