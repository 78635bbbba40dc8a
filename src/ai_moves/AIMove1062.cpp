// Moves 1062 and 1067: path chases that stop near the hero.
#include "ai_moves/AIMove1062.h"
#include "ai_moves/AIMoveRegistry.h"

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "maps/SpareRoutes.h"

// Chases the hero along a route found again after a delay of 0.5 to 0.7 s, drawn per run. OnUpdate
// has two phases: while bNear is false it tests nearness, then re-finds, advances and steers;
// after NearStop it just counts neardelaytime down and ends. The route's vector comes from
// SpareRoutes and goes back in the destructor.
AIMove1062::AIMove1062(EntityBase* entity, float nearpos, bool isfly, std::string className)
    : AIMoveBase(entity, std::move(className)), isFly(isfly), NearPos(nearpos) {
  SpareRoutes::Take(findpath);
}

AIMove1062::~AIMove1062() { SpareRoutes::Give(findpath); }

// Compares the stored pointer with the current hero without following it, so a replaced or
// vanished hero gives null.
EntityBase* AIMove1062::LiveTarget() const {
  EntityBase* hero = Hero();
  return hero != nullptr && hero == target ? hero : nullptr;
}

void AIMove1062::OnInitBase() {
  // Refilled for each run, since OnUpdate counts it down.
  neardelaytime = 0.2f;
  target = Hero();
  bNear = false;
  findDelay = GameLogic::Random(0.5f, 0.7f);
  Find();
  findTime = Now();
  AIMoveStart();
}

void AIMove1062::AIMoveStart() {
  UpdateMoveData();
  StartCtrl();
}

void AIMove1062::Find() {
  EntityBase* t = LiveTarget();
  if (t == nullptr) return;
  FindPathTo(t->position(), findpath);
  if (!findpath.empty()) {
    nextpos = NodePoint(findpath.front(), false);
    UpdateDirection();
  }
}

void AIMove1062::UpdateFindPath() {
  if (Now() - findTime > findDelay) {
    findTime = Now();
    Find();
  }
}

void AIMove1062::UpdateMoveData() {
  EntityBase* t = LiveTarget();
  if (t == nullptr) return;
  // With no route left, it heads straight for the hero.
  nextpos = findpath.empty() ? t->position() : NodePoint(findpath.front(), false);
  UpdateDirection();
  // The node is dropped after steering at it, so the next one is taken up on the following call.
  if (!findpath.empty() && (Position() - nextpos).Magnitude() < 0.5f) findpath.erase(findpath.begin());
}

void AIMove1062::MoveNormal() {
  UpdateFindPath();
  UpdateMoveData();
  AIMoving();
}

bool AIMove1062::IsNear() { return IsNearTarget(LiveTarget(), NearPos, isFly, &dir); }

void AIMove1062::NearStop() { AIMoveEnd(); }

void AIMove1062::OnUpdate() {
  if (bNear) {
    neardelaytime -= Delta();
    if (neardelaytime <= 0) End();
    return;
  }
  if (IsNear()) {
    NearStop();
    bNear = true;
    return;
  }
  MoveNormal();
}

void AIMove1067::NearStop() {
  AIMoveEnd();
  if (EntityBase* e = Entity()) {
    if (e->m_AniCtrl) e->m_AniCtrl->SendEvent("Idle");
  }
}

AI_MOVE_REGISTER(AIMove1062, float, bool);
AI_MOVE_REGISTER(AIMove1067, float, bool);
