// Move 1020: registered under its own name.
#include "ai_moves/AIMove1020.h"
#include "ai_moves/AIMoveRegistry.h"

AI_MOVE_REGISTER(AIMove1020);
