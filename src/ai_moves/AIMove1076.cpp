// Move 1076: the room zigzag.
#include "ai_moves/AIMove1076.h"
#include "ai_moves/AIMoveRegistry.h"

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entity_view/AttackControl.h"
#include "framework/util/Utils.h"

using engine::Vector3;

namespace {
constexpr float kArrival1076 = 0.3f;
constexpr float kRowZ = 6.0f;
}  // namespace

AIMove1076::AIMove1076(EntityBase* entity, int32_t steplen, bool overtarget)
    : AIMoveBase(entity, "AIMove1076"), stepLen(steplen), overTarget(overtarget) {
  target = Hero();
}

void AIMove1076::OnInitBase() {
  ++index;
  // A whole column from -7 to 6, in room coordinates.
  const float x = static_cast<float>(GameLogic::Random(-7, 7));
  targetPos = Vector3(x, 0, index % 2 == 1 ? -kRowZ : kRowZ);
}

void AIMove1076::UpdateDirection() { AimAtMoveTarget(targetPos); }

void AIMove1076::AIMoveEnd() { End(); }

void AIMove1076::OnEnd() {
  if (EntityBase* e = Entity()) e->move_target = Vector3();
  StopCtrl();
}

void AIMove1076::OnUpdate() {
  if (Entity() == nullptr) return;
  if ((targetPos - Position()).Magnitude() >= kArrival1076) {
    if (CtrlMoving()) {
      UpdateDirection();
      AIMoving();
    } else {
      // The start goes with the record as it stands; the aim follows.
      AIMoveStart();
    }
    return;
  }
  targetPos = Vector3();
  AIMoveEnd();
}

AI_MOVE_REGISTER(AIMove1076, int32_t, bool);
