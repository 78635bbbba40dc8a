// Move 1011: the path chase of the hero.
#include "ai_moves/AIMove1011.h"
#include "ai_moves/AIMoveRegistry.h"

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"

namespace {
// Each update first checks the optional time limit, then replans if findDelay has passed, picks
// the next point and steers. OnInitBase plans a path and aims before it starts the controller, so
// the first step already has a heading. Once the battle's hero is not the one taken at the start,
// planning and aiming stop while steering goes on with the last record.
constexpr float kReach = 0.2f;
}  // namespace

AIMove1011::AIMove1011(EntityBase* entity, int32_t min, int32_t max) : AIMoveCellPathBase(entity, "AIMove1011") {
  bUpdateTime = min > 0;
  // A drawn 800 becomes 0.8, so updatetime can be compared with differences of Now().
  if (bUpdateTime) updatetime = static_cast<float>(GameLogic::Random(min, max != 0 ? max : min)) / 1000.0f;
}

EntityBase* AIMove1011::LiveTarget() const {
  EntityBase* hero = Hero();
  return hero != nullptr && hero == target ? hero : nullptr;
}

void AIMove1011::OnInitBase() {
  target = Hero();
  findpath.clear();
  findDelay = GameLogic::Random(0.5f, 0.7f);
  Find();
  findTime = starttime = Now();
  AIMoveStart();
}

void AIMove1011::Find() {
  EntityBase* t = LiveTarget();
  if (t == nullptr) return;
  FindTo(t->position());
}

void AIMove1011::UpdateFindPath() {
  if (Now() - findTime > findDelay) {
    findTime = Now();
    Find();
  }
}

void AIMove1011::UpdateMoveData() {
  EntityBase* t = LiveTarget();
  if (t == nullptr) return;
  NextPoint(t->position(), kReach);
}

void AIMove1011::AIMoveStart() {
  UpdateMoveData();
  StartCtrl();
}

void AIMove1011::MoveNormal() {
  UpdateFindPath();
  UpdateMoveData();
  AIMoving();
}

void AIMove1011::OnUpdate() {
  if (bUpdateTime && Now() - starttime >= updatetime) {
    End();
    return;
  }
  MoveNormal();
}

AI_MOVE_REGISTER(AIMove1011, int32_t, int32_t);
