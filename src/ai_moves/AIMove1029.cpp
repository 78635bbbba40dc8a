// Move 1029: the straight walk to a near cell.
#include "ai_moves/AIMove1029.h"
#include "ai_moves/AIMoveRegistry.h"

#include "entities/EntityBase.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"

using engine::Vector3;

// Picks the cell once at the start, then aims at it again on every tick, so the walk is steered by
// heading and follows no path. x and z come in holding the entity's own position, which stays the
// end point when there is no map.
void AIMove1029::ChooseEnd(float& x, float& z) {
  if (MapCreator* map = Map()) map->RandomItem(Entity()->gameObject(), range, x, z);
}

void AIMove1029::OnInitBase() {
  const Vector3 pos = Position();
  float x = pos.x, z = pos.z;
  ChooseEnd(x, z);
  endpos = Vector3(x, 0, z);
  AimAt(endpos);
  StartCtrl();
}

void AIMove1029::OnUpdate() {
  if ((Position() - endpos).Magnitude() <= 0.2f) {
    End();
    return;
  }
  AimAt(endpos);
  SteerCtrl();
}

AI_MOVE_REGISTER(AIMove1029, int32_t);
