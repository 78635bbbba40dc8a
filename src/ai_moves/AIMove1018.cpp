// Move 1018: the re-planning path chase of the hero.
#include "ai_moves/AIMove1018.h"
#include "ai_moves/AIMoveRegistry.h"

#include "entities/EntityBase.h"

namespace {
constexpr float kReach1018 = 0.2f;
constexpr float kRefind = 0.4f;
}  // namespace

AIMove1018::AIMove1018(EntityBase* entity, int32_t min_, int32_t max_) : AIMoveCellPathBase(entity, "AIMove1018") {
  bUpdateTime = min_ > 0;
  if (bUpdateTime) {
    min = min_;
    max = max_ != 0 ? max_ : min_;
  }
}

EntityBase* AIMove1018::LiveTarget() const {
  EntityBase* hero = Hero();
  return hero != nullptr && hero == target ? hero : nullptr;
}

void AIMove1018::OnInitBase() {
  target = Hero();
  findpath.clear();
  findDelay = kRefind;
  Find();
  findTime = Now();
  AIMoveStart();
  if (bUpdateTime) SetTimedEnd(GetConditionRandomTime(min, max));
}

void AIMove1018::Find() {
  EntityBase* t = LiveTarget();
  if (t == nullptr) return;
  FindTo(t->position());
}

void AIMove1018::UpdateFindPath() {
  // The aim changes only here: between finds the record keeps its heading
  // and nodes passed stay in the list.
  if (Now() - findTime > findDelay) {
    Find();
    findTime = Now();
  }
}

void AIMove1018::UpdateMoveData() {
  EntityBase* t = LiveTarget();
  if (t == nullptr) return;
  NextPoint(t->position(), kReach1018);
}

void AIMove1018::AIMoveStart() {
  UpdateMoveData();
  StartCtrl();
}

void AIMove1018::OnUpdate() {
  UpdateFindPath();
  AIMoving();
}

AI_MOVE_REGISTER(AIMove1018, int32_t, int32_t);
