// Move 1052: the flight to a random flyable cell.
#include "ai_moves/AIMove1052.h"
#include "ai_moves/AIMoveRegistry.h"

#include "entities/EntityBase.h"
#include "framework/util/Utils.h"
#include "maps/MapCreator.h"

// Picks a destination, then steers toward it with a heading that each update works out afresh,
// until the entity arrives or stalls. The coordinates start as the entity's own, so without a map
// it does not set out for the origin.
void AIMove1052::OnInitBase() {
  float x = Position().x, z = Position().z;
  if (MapCreator* map = Map()) map->RandomFly(Entity()->gameObject(), range, x, z);
  endpos = engine::Vector3(x, 0, z);
  windowStart = Position();
  windowTime = 0;
  UpdateDirection();
  StartCtrl();
}

void AIMove1052::UpdateDirection() {
  const engine::Vector3 d = endpos - Position();
  const engine::Vector3 ground(d.x, 0, d.z);
  // A zero ground offset gives a zero direction instead of a normalised zero vector.
  const engine::Vector3 unit = ground.Magnitude() > 0 ? ground.Normalized() : engine::Vector3();
  m_MoveData.angle = Zek::Util::Utils::getAngle(ground.x, ground.z);
  m_MoveData.direction = unit;
  TurnToAngle();
}

void AIMove1052::OnUpdate() {
  if ((endpos - Position()).Magnitude() <= 0.2f) {
    End();
    return;
  }
  windowTime += Delta();
  if (windowTime >= 1.0f) {
    const engine::Vector3 moved = Position() - windowStart;
    // Only ground movement counts, so a change of height alone does not pass for progress. The
    // window restarts after each second that moved far enough.
    if (engine::Vector3(moved.x, 0, moved.z).Magnitude() < 0.05f) {
      End();
      return;
    }
    windowStart = Position();
    windowTime = 0;
  }
  // Recomputed from the current position, so an entity pushed off its line heads for the point
  // again.
  UpdateDirection();
  SteerCtrl();
}

AI_MOVE_REGISTER(AIMove1052, int32_t);
