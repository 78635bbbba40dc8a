// Move 1036: the timed walk with random shots.
#include "ai_moves/AIMove1036.h"
#include "ai_moves/AIMoveRegistry.h"

#include "ai_moves/AIMoveSteps.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"

namespace {
// Puts a shot timer beside the inherited walk: OnUpdate replaces the base class's own, advances
// the timer first and then calls MoveNormal itself.
constexpr int32_t kShot = 5030;
}  // namespace

void AIMove1036::OnInitBase() {
  AIMove1008::OnInitBase();
  attackcurrenttime = 0;
}

void AIMove1036::OnUpdate() {
  attackcurrenttime += Delta();
  if (attackcurrenttime >= perattacktime) {
    // Subtracting keeps the remainder: a shot at 0.32 s carries 0.02 s over. One tick fires at
    // most one shot, and any backlog follows on later ticks.
    attackcurrenttime -= perattacktime;
    CreateBullet();
  }
  MoveNormal();
}

void AIMove1036::CreateBullet() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  AIMoveSteps::Bullet(e, kShot, e->position() + engine::Vector3(0, 1, 0),
                      static_cast<float>(GameLogic::Random(0, 360)));
}

AI_MOVE_REGISTER(AIMove1036, float, int32_t);
