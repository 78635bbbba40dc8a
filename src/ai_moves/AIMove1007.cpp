// Move 1007: registered under its own name.
#include "ai_moves/AIMove1007.h"
#include "ai_moves/AIMoveRegistry.h"

AI_MOVE_REGISTER(AIMove1007);
