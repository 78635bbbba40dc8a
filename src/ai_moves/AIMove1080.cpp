// Move 1080: the hop that ends in a cross of bullets.
#include "ai_moves/AIMove1080.h"
#include "ai_moves/AIMoveRegistry.h"

#include "entities/EntityBase.h"

// Picks a cell toward the hero, turns to it and hops there; landing only places the entity and
// ends the move, and the end fires the bullets.
AIMove1080::AIMove1080(EntityBase* entity) : AIMoveTimedArc(entity, "AIMove1080", 0.15f, 1.0f, 5, 20, false) {}

void AIMove1080::OnInitBase() {
  BeginArc();
  float x = 0, z = 0;
  PathCellTowardHero(x, z);
  SetEnd(x, z);
  TurnToEnd();
  SendEvent("Skill");
}

void AIMove1080::OnLanding() {
  if (EntityBase* e = Entity()) e->SetPosition(engine::Vector3(endx, 0, endz));
  End();
}

void AIMove1080::OnEnd() {
  if (Entity() == nullptr) return;
  SendEvent("Idle");
  // The bullets start at the current position, so a hop cut short fires from where it stopped.
  for (const float heading : {90.0f, 180.0f, 270.0f, 360.0f}) Bullet(1223, Position(), heading);
}

AI_MOVE_REGISTER(AIMove1080);
