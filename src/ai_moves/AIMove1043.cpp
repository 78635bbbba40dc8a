// Move 1043: the timed walk with random shots.
#include "ai_moves/AIMove1043.h"
#include "ai_moves/AIMoveRegistry.h"

#include "ai_moves/AIMoveSteps.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "framework/util/Utils.h"

using engine::Vector3;

namespace {
constexpr int32_t kAIMove1043Shot = 5046;
constexpr float kShotEvery = 0.3f;
}  // namespace

// The argument is in milliseconds and the field in seconds, so 1500 becomes 1.5.
AIMove1043::AIMove1043(EntityBase* entity, int32_t time_)
    : AIMoveBase(entity, "AIMove1043"), time(static_cast<float>(time_) / 1000.0f) {}

void AIMove1043::OnInitBase() {
  EntityBase* e = Entity();
  movetime = 0;
  isStart = false;
  EntityBase* t = e->m_HatredTarget();
  // The heading is worked out once, here, and the walk does not follow a target that moves later.
  // Without a target both points are the entity's own position.
  AIMoveSteps::Toward(Position(), t != nullptr ? t->position() : Position(), Move_NextX, Move_NextY);
  Move_NextTime = Now();
}

void AIMove1043::AIMoveStart() {
  m_MoveData.angle = Zek::Util::Utils::getAngle(Move_NextX, Move_NextY);
  m_MoveData.direction = Vector3(Move_NextX, 0, Move_NextY);
  TurnToAngle();
  StartCtrl();
}

void AIMove1043::OnUpdate() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  const float now = Now();
  // Tested before the shot timer, so the tick that ends the walk fires nothing.
  if (now >= Move_NextTime + time) {
    End();
    return;
  }
  if (now < Move_NextTime) return;
  // The controller is started on the first update of the walk, not in OnInitBase.
  if (!isStart) {
    AIMoveStart();
    isStart = true;
  }
  movetime += Delta();
  if (movetime >= kShotEvery) {
    // Subtracting the interval instead of zeroing the timer keeps the remainder: 0.31 leaves 0.01
    // toward the next shot.
    movetime -= kShotEvery;
    AIMoveSteps::Bullet(e, kAIMove1043Shot, e->position() + Vector3(0, 2, 0), GameLogic::Random(0.0f, 360.0f));
  }
  SteerCtrl();
}

void AIMove1043::OnEnd() {
  StopCtrl();
  AIMoveSteps::Anim(Entity(), "Idle", true);
}

AI_MOVE_REGISTER(AIMove1043, int32_t);
