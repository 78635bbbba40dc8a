// Move 1057: registered under its class name.
#include "ai_moves/AIMove1057.h"
#include "ai_moves/AIMoveRegistry.h"

AI_MOVE_REGISTER(AIMove1057);
