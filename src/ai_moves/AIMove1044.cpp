// Move 1044: the path walk with line sprints.
#include "ai_moves/AIMove1044.h"
#include "ai_moves/AIMoveRegistry.h"

#include "ai_moves/AIMoveSteps.h"
#include "entities/EntityBase.h"
#include "framework/util/Utils.h"

namespace {
constexpr float kSprintFactor = 3;
constexpr float kSprintLength = 1;
}  // namespace

// The factor and the sprint flag are reset before Find, because Find aims with mMoveAdd and a
// previous run may have left it at the sprint value.
void AIMove1044::OnInitBase() {
  target = Hero();
  bSameLine = false;
  mMoveAdd = 1;
  findpath.clear();
  Find();
  AIMoveStart();
}

// When no path is found the function returns with findpath empty. MoveNormal sees that on its next
// pass and calls Find again with a new random goal.
void AIMove1044::Find() {
  MapCreator* map = Map();
  if (map == nullptr) return;
  goal_ = map->RandomPosition();
  FindPathTo(goal_, findpath);
  if (findpath.empty()) return;
  nextpos = CellPoint(findpath.front());
  AimAt(nextpos, mMoveAdd);
}

void AIMove1044::AIMoveStart() {
  UpdateMoveData();
  StartCtrl();
}

// Switches the move from walking to sprinting. bSameLine is not cleared again before the next
// OnInitBase, so the sprint leads to the end of the move, not back to the path.
void AIMove1044::UpdateSprint(Cell step) {
  bSameLine = true;
  mMoveDir = step;
  starttime = Now();
  AIMoveSteps::Anim(Entity(), "Continuous");
  mMoveAdd = kSprintFactor;
  m_MoveData.angle = Zek::Util::Utils::getAngle(static_cast<float>(step.x), static_cast<float>(step.y));
  // The step's y goes into world z as it is, while SprintAhead subtracts it from the row. A step
  // of (0, -1) therefore runs along z at -3 and tests the row one greater.
  m_MoveData.direction =
      engine::Vector3(kSprintFactor * static_cast<float>(step.x), 0, kSprintFactor * static_cast<float>(step.y));
  TurnToAngle();
}

void AIMove1044::MoveNormal() {
  EntityBase* e = Entity();
  MapCreator* map = Map();
  EntityBase* hero = Hero();
  // Without the hero (or the room) there is no line to test: the walk goes on.
  if (e != nullptr && map != nullptr && hero != nullptr) {
    Cell step;
    // The line test comes before any path work on each walking tick, so a sprint can break off the
    // path at any point.
    if (map->ExcuteRelativeDirection(map->GetRoomXY(e->position()), map->GetRoomXY(hero->position()), step,
                                     e->bFlyStone)) {
      UpdateSprint(step);
      return;
    }
  }
  if (findpath.empty()) {
    Find();
  } else {
    UpdateMoveData();
  }
  AIMoving();
}

void AIMove1044::MoveSprint() {
  if (Now() - starttime >= kSprintLength) {
    End();
    return;
  }
  // Steers first and then tests the neighbour of the cell the entity is in now, which ends the
  // sprint when the way ahead is blocked. Flyers need only a valid cell, others an empty one.
  AIMoving();
  EntityBase* e = Entity();
  MapCreator* map = Map();
  if (e == nullptr || map == nullptr) return;
  const Cell ahead = SprintAhead(map->GetRoomXY(e->position()), mMoveDir);
  const bool free = e->bFlyStone ? map->IsValid(ahead) : map->IsEmpty(ahead);
  if (!free) End();
}

void AIMove1044::OnUpdate() {
  if (bSameLine) {
    MoveSprint();
  } else {
    MoveNormal();
  }
}

void AIMove1044::OnEnd() {
  AIMoveEnd();
  AIMoveSteps::Anim(Entity(), "Idle", true);
}

AI_MOVE_REGISTER(AIMove1044);
