// Move 1059: the random grid-line walk with its optional walk back.
#include "ai_moves/AIMove1059.h"
#include "ai_moves/AIMoveRegistry.h"

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entity_view/AttackControl.h"
#include "framework/util/Utils.h"
#include "maps/FindPath.h"
#include "maps/MapCreator.h"

using engine::Vector3;

// Walks a grid line to its end and, if asked, back. OnInitBase picks the length and the line;
// OnUpdate then steers at targetPos until within ArrivalDistance, and the first arrival swaps in
// startPos when needBack is set. The last arrival goes to Arrive. status is read by decimal digit:
// 11 asks for both the random length and the way back, 10 just for the way back.
AIMove1059::AIMove1059(EntityBase* entity, int32_t steplen, int32_t status, std::string className)
    : AIMoveBase(entity, std::move(className)),
      initStepLen(steplen),
      initNeedRandomStep(status % 10 == 1),
      initNeedBack((status / 10) - (status / 100) * 10 == 1),
      stepLen(steplen) {}

void AIMove1059::OnInitBase() {
  // Drawn from initStepLen, not stepLen, so one short run does not cap the next.
  if (initNeedRandomStep) stepLen = GameLogic::Random(1, initStepLen);
  needBack = initNeedBack;
  startPos = Position();
  FindPath* finder = Path();
  MapCreator* map = Map();
  std::vector<Node> line;
  if (finder != nullptr && map != nullptr) {
    int32_t length = stepLen;
    // A length without a line is retried one step shorter, down to 1: 3 asks for 3, 2, 1.
    line = finder->FindRandomLinePath(startPos, length, true);
    while (line.empty() && length >= 2) line = finder->FindRandomLinePath(startPos, --length, true);
  }
  if (line.empty()) {
    needBack = false;
    targetPos = startPos;
    End();
    return;
  }
  const Node& end = line.back();
  // map is not null here, since a line with nodes was found through it.
  targetPos = map->GetReverseWorldPosition(end.x, end.y);
  if (ShiftsInParkour()) targetPos = ParkourShift(targetPos);
}

void AIMove1059::UpdateDirection() { AimAtMoveTarget(targetPos); }

void AIMove1059::AIMoveEnd() { End(); }

void AIMove1059::OnEnd() {
  if (EntityBase* e = Entity()) e->move_target = Vector3();
  StopCtrl();
}

void AIMove1059::OnUpdate() {
  if (Entity() == nullptr) return;
  if ((targetPos - Position()).Magnitude() > ArrivalDistance()) {
    UpdateDirection();
    if (CtrlMoving()) {
      AIMoving();
    } else {
      AIMoveStart();
    }
    return;
  }
  if (needBack) {
    // Cleared so that the arrival back at the start ends the move.
    needBack = false;
    targetPos = startPos;
    return;
  }
  Arrive();
}

void AIMove1059::Arrive() {
  // Home or not, it ends facing its start point.
  targetPos = startPos;
  UpdateDirection();
  AIMoveEnd();
}

AI_MOVE_REGISTER(AIMove1059, int32_t, int32_t);
