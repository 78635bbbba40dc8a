// Move 1044: walks along found paths to random free points of the room and,
// when the hero stands on the same row or column with no wall between them
// (walls do not count for flyers), sprints at it along that line at three
// times its speed for at most a second.
#pragma once

#include "ai_moves/AIMoveCellPathBase.h"
#include "maps/MapCreator.h"

class AIMove1044 : public AIMoveCellPathBase {
 public:
  explicit AIMove1044(EntityBase* entity) : AIMoveCellPathBase(entity, "AIMove1044") {}

  float starttime = 0;
  float mMoveAdd = 1;
  Cell mMoveDir;
  bool bSameLine = false;

  // The cell a sprint along `step` from `at` tests next: the neighbour
  // ahead, toward the hero (a step's y of -1 counts toward greater rows).
  static Cell SprintAhead(Cell at, Cell step) { return {at.x + step.x, at.y - step.y}; }

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
  // Plans a path to a new random free point of the room.
  void Find();
  void UpdateMoveData() { NextPoint(goal_, kReach, mMoveAdd); }
  void UpdateSprint(Cell step);
  void AIMoveStart();
  void AIMoving() { SteerCtrl(); }
  void AIMoveEnd() { StopCtrl(); }
  void MoveNormal();
  void MoveSprint();

 private:
  static constexpr float kReach = 0.2f;
  // The random point the current path leads to.
  engine::Vector3 goal_;
};
