// Move 1056: the walk that drops bullets.
#include "ai_moves/AIMove1056.h"
#include "ai_moves/AIMoveRegistry.h"

#include "ai_moves/AIMoveSteps.h"
#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "platform/core/Transform.h"

namespace {
// Adds a bullet trail to the walk of move 1008. OnInitBase hooks OnMoveBy to the entity's moved-by
// event; offsets add up in currentdis, and reaching createdis drops a bullet and turns the
// heading. Unhook runs on start, end and destruction, so the callback does not outlive the object.
constexpr int32_t kDrop = 1058;
}  // namespace

AIMove1056::AIMove1056(EntityBase* entity, int32_t time, float move2playerratio, float createdis_)
    : AIMove1008(entity, move2playerratio, time, "AIMove1056"), createdis(createdis_) {}

AIMove1056::~AIMove1056() { Unhook(); }

void AIMove1056::OnInitBase() {
  AIMove1008::OnInitBase();
  currentdis = 0;
  angle = GameLogic::Random(0.0f, 360.0f);
  // A run begun again without an end would otherwise be hooked twice and count its offsets double.
  Unhook();
  if (EntityBase* e = Entity()) {
    e->Event_PositionBy.Add(engine::Callback<void(engine::Vector3)>(this, &AIMove1056::OnMoveBy));
    hooked_ = e;
  }
}

void AIMove1056::OnMoveBy(engine::Vector3 offset) {
  currentdis += offset.Magnitude();
  // With createdis 2 and offsets of 1.5, the second reaches 3, drops a bullet and carries 1 over.
  if (currentdis < createdis) return;
  // One bullet per offset, however long the offset.
  currentdis -= createdis;
  CreateBullet();
  angle += GameLogic::Random(70.0f, 110.0f);
}

void AIMove1056::CreateBullet() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  const engine::Vector3 at = e->m_Body ? e->m_Body->EffectMask()->position() : e->position();
  AIMoveSteps::Bullet(e, kDrop, at, angle);
}

void AIMove1056::Unhook() {
  if (EntityBase* e = hooked_.Get())
    e->Event_PositionBy.Remove(engine::Callback<void(engine::Vector3)>(this, &AIMove1056::OnMoveBy));
  hooked_ = nullptr;
}

void AIMove1056::OnEnd() {
  AIMove1008::OnEnd();
  Unhook();
}

AI_MOVE_REGISTER(AIMove1056, int32_t, float, float);
