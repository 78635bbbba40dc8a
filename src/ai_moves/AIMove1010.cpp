// Move 1010: the pet's follow of its parent. AIs make it directly, since its
// parent is an entity argument.
#include "ai_moves/AIMove1010.h"

#include "ai_moves/AIMoveSteps.h"
#include "entities/EntityBase.h"
#include "entity_view/MoveControl.h"
#include "framework/util/Utils.h"

using engine::Vector3;

AIMove1010::AIMove1010(EntityBase* entity, EntityBase* parent_, float fardis_)
    : AIMoveBase(entity, "AIMove1010"), parent(parent_), fardis(fardis_) {}

// A dead parent counts as none, so callers need only one null check.
EntityBase* AIMove1010::GetNear() const {
  EntityBase* p = parent.Get();
  return p != nullptr && p->IsAlive() ? p : nullptr;
}

void AIMove1010::OnInitBase() {
  EntityBase* p = GetNear();
  if (p != nullptr) {
    auto* ctrl = dynamic_cast<MoveControl*>(p->m_MoveCtrl.get());
    const bool moving = ctrl != nullptr && ctrl->bMoveing;
    // The follow is skipped only when the parent stands still and is near: with fardis 3, nearer
    // than 5. A moving parent is followed at any distance.
    if (!moving && (p->position() - Position()).Magnitude() < fardis + 2) {
      End();
      return;
    }
  }
  const float own = AIMoveSteps::Speed(Entity());
  // Dividing by the pet's own speed makes the result 1.5 times the parent's: with parent 4 and pet
  // 2 the factor is 3. It is fixed for the run, and is 0 without a living parent or an own speed.
  speed = p != nullptr && own > 0 ? AIMoveSteps::Speed(p) / own * 1.5f : 0.0f;
  AIMoveStart();
}

void AIMove1010::AIMoveStart() {
  UpdateMoveDirection();
  StartCtrl();
}

void AIMove1010::UpdateMoveDirection() {
  EntityBase* p = GetNear();
  // Without a living parent the last direction stays as it was.
  if (p == nullptr) return;
  AIMoveSteps::Toward(Position(), p->position(), Move_NextX, Move_NextY);
  m_MoveData.angle = Zek::Util::Utils::getAngle(Move_NextX, Move_NextY);
  m_MoveData.direction = Vector3(Move_NextX, 0, Move_NextY) * speed;
  TurnToAngle();
}

void AIMove1010::OnUpdate() {
  UpdateMoveDirection();
  SteerCtrl();
  EntityBase* p = GetNear();
  // Ends well inside the starting distance: with fardis 3 it stops under 1.5, while a standing
  // parent starts a new follow only from 5. The gap keeps the pet from starting and stopping in
  // turn.
  if (p != nullptr && (Position() - p->position()).Magnitude() < 0.5f * fardis) End();
}

void AIMove1010::OnEnd() {
  StopCtrl();
  AIMoveSteps::Anim(Entity(), "Idle", true);
}
