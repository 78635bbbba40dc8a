// Move 1022: the accelerating path chase that stops near the hero.
#include "ai_moves/AIMove1022.h"
#include "ai_moves/AIMoveRegistry.h"

#include <algorithm>

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"

namespace {
// The chase replans at intervals, aims at the first path node or, with no path left, at the hero,
// and then scales the heading by a factor that grows with movetime. Once IsNear holds, the walk
// stops and bNear turns later updates into a countdown to End. The state is reset in OnInitBase,
// so every run starts at the base speed.
constexpr float kAIMove1022Reach = 0.5f;
constexpr float kNearDelay = 0.2f;
}  // namespace

AIMove1022::AIMove1022(EntityBase* entity, float nearpos)
    : AIMoveCellPathBase(entity, "AIMove1022"), NearPos(nearpos) {}

EntityBase* AIMove1022::LiveTarget() const {
  EntityBase* hero = Hero();
  return hero != nullptr && hero == target ? hero : nullptr;
}

void AIMove1022::OnInitBase() {
  neardelaytime = kNearDelay;
  target = Hero();
  bNear = false;
  movetime = 0;
  findpath.clear();
  findDelay = GameLogic::Random(0.5f, 0.7f);
  Find();
  findTime = Now();
  AIMoveStart();
}

void AIMove1022::Find() {
  EntityBase* t = LiveTarget();
  if (t == nullptr) return;
  FindPathTo(t->position(), findpath);
  if (findpath.empty()) return;
  nextpos = CellPoint(findpath.front());
  UpdateDirection();
}

void AIMove1022::UpdateFindPath() {
  if (Now() - findTime > findDelay) {
    findTime = Now();
    Find();
  }
}

void AIMove1022::UpdateMoveData() {
  EntityBase* t = LiveTarget();
  if (t == nullptr) return;
  nextpos = findpath.empty() ? t->position() : CellPoint(findpath.front());
  UpdateDirection();
  // The next node is aimed at from the following tick on.
  if (!findpath.empty() && (Position() - nextpos).Magnitude() < kAIMove1022Reach) findpath.erase(findpath.begin());
}

void AIMove1022::UpdateMoveSpeed() {
  // Without the hero the controller keeps the last record.
  if (LiveTarget() == nullptr) return;
  // After 2 s of walking the factor is 1 + 0.3 * 2 = 1.6; the cap of 2 is reached after about 3.3
  // s.
  const float f = std::min(1 + addspeed * movetime, maxspeed);
  const engine::Vector3 d = m_MoveData._moveDirection;
  // The heading is brought to length 1 before scaling, or the factor would pile up on a heading
  // already scaled. A zero heading stays zero, as it has no direction to normalize.
  m_MoveData._moveDirection = d.Magnitude() > 0 ? d.Normalized() * f : engine::Vector3();
}

bool AIMove1022::IsNear() { return IsNearTarget(LiveTarget(), NearPos, false, &dir); }

void AIMove1022::AIMoveStart() {
  UpdateMoveData();
  UpdateMoveSpeed();
  StartCtrl();
}

void AIMove1022::MoveNormal() {
  movetime += Delta();
  UpdateFindPath();
  UpdateMoveData();
  // The speed must follow UpdateMoveData, which sets the heading that is scaled here.
  UpdateMoveSpeed();
  AIMoving();
}

void AIMove1022::OnUpdate() {
  if (bNear) {
    neardelaytime -= Delta();
    if (neardelaytime <= 0) End();
    return;
  }
  if (IsNear()) {
    // OnEnd stops the controller again when the countdown is over, so AIMoveEnd has to stand being
    // called twice in a run.
    AIMoveEnd();
    bNear = true;
    return;
  }
  MoveNormal();
}

AI_MOVE_REGISTER(AIMove1022, float);
