// Moves 1014 and 1021: the timed charge.
#include "ai_moves/AIMove1014.h"
#include "ai_moves/AIMove1021.h"
#include "ai_moves/AIMoveRegistry.h"

#include "ai_moves/AIMoveSteps.h"
#include "entities/EntityBase.h"

namespace {
// The charge sets its heading during OnInitBase: Find looks for a path, UpdateMoveData aims at the
// next point with the factor kCharge, and StartCtrl sets the entity going. After that OnUpdate
// only compares the clock with the limit and steers, so the hero's later moves do not bend the
// charge. Both 1014 and 1021 are registered here.
constexpr float kAIMove1014Reach = 0.2f;
constexpr int32_t kSkillSound = 5100001;
}  // namespace

AIMove1014::AIMove1014(EntityBase* entity, int32_t time_, std::string className)
    : AIMoveCellPathBase(entity, std::move(className)), time(static_cast<float>(time_) / 1000.0f) {}

EntityBase* AIMove1014::LiveTarget() const {
  EntityBase* hero = Hero();
  return hero != nullptr && hero == target ? hero : nullptr;
}

void AIMove1014::OnInitBase() {
  target = Hero();
  findpath.clear();
  Find();
  startTime = Now();
  AIMoveStart();
}

void AIMove1014::Find() {
  EntityBase* t = LiveTarget();
  if (t == nullptr) return;
  FindPathTo(t->position(), findpath);
  if (findpath.empty()) return;
  nextpos = CellPoint(findpath.front());
  UpdateDirection();
}

// A time of 1500 ms is held as 1.5, so the charge ends on the first update more than 1.5 s after
// startTime.
bool AIMove1014::UpdateFindPath() const { return time < Now() - startTime; }

void AIMove1014::UpdateMoveData() {
  EntityBase* t = LiveTarget();
  if (t == nullptr) return;
  NextPoint(t->position(), kAIMove1014Reach, kCharge);
}

void AIMove1014::AIMoveStart() {
  UpdateMoveData();
  m_MoveData.action = "Skill";
  AIMoveSteps::Sound(kSkillSound, Position());
  StartCtrl();
}

void AIMove1014::OnUpdate() {
  if (UpdateFindPath()) {
    End();
    return;
  }
  AIMoving();
}

AI_MOVE_REGISTER(AIMove1014, int32_t);
AI_MOVE_REGISTER(AIMove1021, int32_t);
