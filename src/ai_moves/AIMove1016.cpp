// Move 1016: away to the opposite quarter, then at the hero.
#include "ai_moves/AIMove1016.h"
#include "ai_moves/AIMoveRegistry.h"

#include <vector>

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "maps/MapCreator.h"

// The path is planned once, to a random free cell diagonally across the room from the hero. Each
// update then lets NextPoint choose between the path and the hero's present position, and steers.
// Without a hero an update does nothing, so the aim stays as it was.
void AIMove1016::OnInitBase() {
  target = Hero();
  findpath.clear();
  Find();
  StartCtrl();
}

void AIMove1016::Find() {
  MapCreator* map = Map();
  EntityBase* hero = Hero();
  if (map == nullptr || hero == nullptr) return;
  const Cell h = map->GetRoomXY(hero->position());
  const int w = map->width, ht = map->height, c = ht / 2;
  const bool left = static_cast<float>(h.x) <= 0.5f * static_cast<float>(w);
  const bool top = static_cast<float>(h.y) <= 0.5f * static_cast<float>(ht);
  // With w = 10 and the hero in column 3, left holds and columns 6 to 9 are searched; with the
  // hero in column 7 it is 0 to 4. Column 5 belongs to neither side.
  const int x0 = left ? w / 2 + 1 : 0, x1 = left ? w - 1 : w / 2 - 1;
  const int y0 = top ? c + 1 : 0, y1 = top ? ht - 1 : c - 1;
  std::vector<Cell> free;
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y)
      if (map->findpathRect.At(x, y) == 0) free.push_back({x, y});
  // A quarter with no free cell leaves no path: the walk goes at the hero.
  if (free.empty()) return;
  const Cell goal = free[static_cast<size_t>(GameLogic::Random(0, static_cast<int32_t>(free.size())))];
  FindTo(map->GetWorldPosition(goal.x, goal.y));
}

void AIMove1016::OnUpdate() {
  EntityBase* hero = Hero();
  if (hero == nullptr) return;
  NextPoint(hero->position(), 0.2f);
  SteerCtrl();
}

AI_MOVE_REGISTER(AIMove1016);
