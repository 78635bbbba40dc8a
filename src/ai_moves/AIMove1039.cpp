// Move 1039: the path walk to a ring cell.
#include "ai_moves/AIMove1039.h"
#include "ai_moves/AIMoveRegistry.h"

#include "entities/EntityBase.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"

using engine::Vector3;

// Plans one path at the start and uses it up node by node. The start and each later tick go
// through Step first; when it returns false the move has already ended, so the control must not be
// started or steered after it.
void AIMove1039::InitPos() {
  const Vector3 pos = Position();
  float x = pos.x, z = pos.z;
  if (MapCreator* map = Map()) map->RandomItemSide(Entity()->gameObject(), range, x, z);
  endpos = Vector3(x, 0, z);
}

void AIMove1039::OnInitBase() {
  target = Hero();
  findpath.clear();
  InitPos();
  FindTo(endpos);
  AIMoveStart();
}

bool AIMove1039::Step() {
  if (findpath.empty()) {
    End();
    return false;
  }
  Vector3 passed;
  if (NodeStep(0.5f, &passed)) OnNodePassed(passed);
  return true;
}

void AIMove1039::AIMoveStart() {
  if (Step()) StartCtrl();
}

void AIMove1039::OnUpdate() {
  // Without a hero the tick is skipped, so the path is kept and the move does not end here.
  if (Hero() == nullptr) return;
  if (Step()) SteerCtrl();
}

AI_MOVE_REGISTER(AIMove1039, int32_t);
