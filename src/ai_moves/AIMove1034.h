// Move 1034: one to three cells along one of the eight grid directions,
// half the time toward the hero, leaving a fire bullet 0.3 s after its
// start; it ends when it has walked the distance or with the fire bullet.
#pragma once

#include <memory>

#include "ai_moves/AIMoveCellPathBase.h"
#include "maps/MapCreator.h"

class ActionBattle;

class AIMove1034 : public AIMoveCellPathBase {
 public:
  explicit AIMove1034(EntityBase* entity);
  ~AIMove1034() override;

  int32_t offsetx = 0, offsety = 0;
  int32_t move2player = 50;
  engine::Vector3 endpos;
  float movedis = 0, alldis = 0;
  std::unique_ptr<ActionBattle> action;

  // The neighbour cell whose heading range holds h (degrees), tried in the
  // table's order, when it is free; else none.
  static bool CellTowardHeading(const MapCreator& map, Cell at, float h, Cell& out);

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
  bool GetMove2Player() const;
  Cell UpdateMove2Player();
  Cell RandomSide();
  void CreateFire();
};
