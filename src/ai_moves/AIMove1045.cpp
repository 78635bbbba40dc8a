// Move 1045: the hop at the hero.
#include "ai_moves/AIMove1045.h"
#include "ai_moves/AIMoveRegistry.h"

#include "ai_moves/AIMoveSteps.h"
#include "entities/EntityBase.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"

// Chooses where the hop lands and leaves the flight to MoveOnClock. A hero closer than findrange
// gives the point, otherwise the map picks one, and without a map the hop lands where it started.
void AIMove1045::OnInitBase() {
  StartOnClock();
  float x = startpos.x, z = startpos.z;
  if (target != nullptr && (target->position() - startpos).Magnitude() < findrange) {
    x = target->position().x;
    z = target->position().z;
  } else if (MapCreator* map = Map()) {
    map->RandomItem(Entity()->gameObject(), 3, x, z);
  }
  SetLanding(x, z);
  AIMoveSteps::Anim(Entity(), "Skill");
}

AI_MOVE_REGISTER(AIMove1045, float);
