// Move 1047: registered under its class name.
#include "ai_moves/AIMove1047.h"
#include "ai_moves/AIMoveRegistry.h"

AI_MOVE_REGISTER(AIMove1047);
