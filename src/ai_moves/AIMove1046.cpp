// Move 1046: the hop onto the next path cell.
#include "ai_moves/AIMove1046.h"
#include "ai_moves/AIMoveRegistry.h"

// Hops along a timed arc to a cell that OnInitBase picks, then OnLanding settles the entity before
// firing, so the bullet starts from the landed position, and ends the move.
AIMove1046::AIMove1046(EntityBase* entity) : AIMoveTimedArc(entity, "AIMove1046", 0.15f, 0.8f, 3, 20, false) {}

void AIMove1046::OnInitBase() {
  BeginArc();
  float x = 0, z = 0;
  PathCellTowardHero(x, z);
  SetEnd(x, z);
  TurnToEnd();
  SendEvent("Skill");
}

void AIMove1046::OnLanding() {
  LandWhereItIs();
  Bullet(1206, Position(), 0);
  End();
}

AI_MOVE_REGISTER(AIMove1046);
