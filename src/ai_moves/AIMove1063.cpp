// Move 1063: the time-limited path chase.
#include "ai_moves/AIMove1063.h"
#include "ai_moves/AIMoveRegistry.h"

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"

// Chases the hero along found routes until a time limit runs out, with no stop near the hero.
// OnInitBase finds the first route and starts both clocks; MoveNormal then re-finds when due,
// advances and steers. A max of 0 stands for min, so 2000 and 0 ask for 2 s.
AIMove1063::AIMove1063(EntityBase* entity, int32_t min, int32_t max) : AIMoveBase(entity, "AIMove1063") {
  bUpdateTime = min > 0;
  if (bUpdateTime) updatetime = static_cast<float>(GameLogic::Random(min, max == 0 ? min : max)) / 1000.0f;
}

// A hero that changed since the run began counts as no target; Find and UpdateMoveData then leave
// nextpos as it was.
EntityBase* AIMove1063::LiveTarget() const {
  EntityBase* hero = Hero();
  return hero != nullptr && hero == target ? hero : nullptr;
}

void AIMove1063::UpdateDirection() {
  const engine::Vector3 d = nextpos - Position();
  const engine::Vector3 ground(d.x, 0, d.z);
  // Standing right on the point gives a zero direction instead of normalizing a zero vector.
  const engine::Vector3 unit = ground.Magnitude() > 0 ? ground.Normalized() : engine::Vector3();
  SteerDirection(unit.x, unit.z, Turn::Gradual);
}

void AIMove1063::Find() {
  EntityBase* t = LiveTarget();
  if (t == nullptr) return;
  FindPathTo(t->position(), findpath);
  if (!findpath.empty()) {
    nextpos = NodePoint(findpath.front(), true);
    UpdateDirection();
  }
}

void AIMove1063::UpdateMoveData() {
  EntityBase* t = LiveTarget();
  if (t == nullptr) return;
  if (findpath.empty()) {
    nextpos = t->position();
  } else {
    UpdateDirection();
    // The next node is taken in the same call, so the closing UpdateDirection already steers at
    // it. After the last node nextpos stays put for this call, and the next one heads for the hero
    // unless a new route was found.
    if ((Position() - nextpos).Magnitude() < 0.2f) {
      findpath.erase(findpath.begin());
      if (!findpath.empty()) nextpos = NodePoint(findpath.front(), true);
    }
  }
  UpdateDirection();
}

void AIMove1063::OnInitBase() {
  target = Hero();
  findDelay = GameLogic::Random(0.5f, 0.7f);
  Find();
  findTime = starttime = Now();
  AIMoveStart();
}

void AIMove1063::AIMoveStart() {
  UpdateMoveData();
  StartCtrl();
}

void AIMove1063::UpdateFindPath() {
  if (Now() - findTime > findDelay) {
    findTime = Now();
    Find();
  }
}

void AIMove1063::MoveNormal() {
  UpdateFindPath();
  UpdateMoveData();
  AIMoving();
}

void AIMove1063::OnUpdate() {
  if (bUpdateTime && Now() - starttime >= updatetime) {
    End();
    return;
  }
  MoveNormal();
}

AI_MOVE_REGISTER(AIMove1063, int32_t, int32_t);
