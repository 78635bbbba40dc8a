// Move 1015: the hop along the path.
#include "ai_moves/AIMove1015.h"
#include "ai_moves/AIMoveRegistry.h"

#include <vector>

#include "ai_moves/AIMoveSteps.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "maps/MapCreator.h"

using engine::Vector3;

// The hop fixes its landing point once, in OnInitBase, and MoveOnClock then carries it out. The
// first path cell wins; with an empty path RandomItem draws one of the free side cells. If none is
// free or there is no map, the entity hops on its own point.
void AIMove1015::RandomItem(float& x, float& z) const {
  const Vector3 pos = Position();
  x = pos.x;
  z = pos.z;
  MapCreator* map = Map();
  if (map == nullptr) return;
  const Cell at = map->GetRoomXY(pos);
  std::vector<Cell> free;
  // From cell (3, 4) the choices are (2, 4), (4, 4), (3, 3) and (3, 5); IsValid is asked before
  // the grid is read, as a neighbour may lie outside the room.
  for (const Cell c : {Cell{at.x - 1, at.y}, Cell{at.x + 1, at.y}, Cell{at.x, at.y - 1}, Cell{at.x, at.y + 1}})
    if (map->IsValid(c.x, c.y) && map->findpathRect.At(c.x, c.y) == 0) free.push_back(c);
  if (free.empty()) return;
  const Cell c = free[static_cast<size_t>(GameLogic::Random(0, static_cast<int32_t>(free.size())))];
  const Vector3 p = map->GetWorldPosition(c.x, c.y);
  x = p.x;
  z = p.z;
}

void AIMove1015::OnInitBase() {
  StartOnClock();
  std::vector<Node> path;
  if (target != nullptr) FindPathTo(target->position(), path);
  float x = startpos.x, z = startpos.z;
  if (!path.empty()) {
    const Vector3 p = NodePoint(path.front(), false);
    x = p.x;
    z = p.z;
  } else {
    RandomItem(x, z);
  }
  SetLanding(x, z);
  AIMoveSteps::Anim(Entity(), "Skill");
}

AI_MOVE_REGISTER(AIMove1015);
