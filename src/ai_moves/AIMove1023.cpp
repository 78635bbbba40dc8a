// Move 1023: the path walk to a near cell.
#include "ai_moves/AIMove1023.h"
#include "ai_moves/AIMoveRegistry.h"

#include "entities/EntityBase.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"

using engine::Vector3;

// The walk plans one path in OnInitBase and never replans; OnUpdate removes nodes as they are
// reached and ends when the list is empty. The hero is not the goal, but the move ends whenever
// there is none. If no path is found, the first update ends it.
AIMove1023::AIMove1023(EntityBase* entity, int32_t range_) : AIMoveBase(entity, "AIMove1023"), range(range_) {}

void AIMove1023::OnInitBase() {
  const Vector3 pos = Position();
  float x = pos.x, z = pos.z;
  if (MapCreator* map = Map()) map->RandomItem(Entity()->gameObject(), range, x, z);
  endpos = Vector3(x, 0, z);
  target = Hero();
  if (target == nullptr) {
    End();
    return;
  }
  Find();
  StartCtrl();
}

void AIMove1023::Find() {
  FindPathTo(endpos, findpath);
  if (findpath.empty()) return;
  nextpos = NodePoint(findpath.front(), true);
  SteerPoint(nextpos);
}

void AIMove1023::OnUpdate() {
  if (Hero() == nullptr || findpath.empty()) {
    End();
    return;
  }
  SteerPoint(nextpos);
  // A node counts as reached within 0.5. When the last one goes, this tick still steers and the
  // next update ends the move.
  if ((Position() - nextpos).Magnitude() < 0.5f) {
    findpath.erase(findpath.begin());
    if (!findpath.empty()) {
      nextpos = NodePoint(findpath.front(), true);
      SteerPoint(nextpos);
    }
  }
  SteerCtrl();
}

AI_MOVE_REGISTER(AIMove1023, int32_t);
