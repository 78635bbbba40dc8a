// Move 1012: registered under its own name.
#include "ai_moves/AIMove1012.h"
#include "ai_moves/AIMoveRegistry.h"

AI_MOVE_REGISTER(AIMove1012);
