// Move 1054: the dash at the hatred target.
#include "ai_moves/AIMove1054.h"
#include "ai_moves/AIMoveRegistry.h"

#include "entities/EntityBase.h"
#include "entity_view/AnimationCtrlBase.h"
#include "entity_view/AnimatorBase.h"

namespace {
// Dashes at the hatred target with the skill animation slowed, and undoes the slowing at the end.
// OnInitBase sets changed_ once there is a target and OnEnd acts only on that flag, so a run that
// found no target gives nothing back.
constexpr float kSlow = 0.5f;
}  // namespace

AIMove1054::AIMove1054(EntityBase* entity) : AIMove1053(entity, "AIMove1054", 0.4f, 0.6f, 1.1f) {}

void AIMove1054::OnInitBase() {
  BeginArc();
  bAttack = false;
  EntityBase* e = Entity();
  target = e->m_HatredTarget();
  if (target == nullptr) {
    End();
    return;
  }
  const engine::Vector3 end = target->position();
  SetEnd(end.x, end.z);
  if (AnimationCtrlBase* ctrl = AnimatorBase::Ctrl(e)) ctrl->UpdateAnimationSpeed("Skill", -kSlow);
  changed_ = true;
  StartDash();
}

void AIMove1054::OnEnd() {
  if (!changed_) return;
  // Cleared first, so a second call cannot add the speed back twice.
  changed_ = false;
  EntityBase* e = Entity();
  if (e == nullptr) return;
  if (AnimationCtrlBase* ctrl = AnimatorBase::Ctrl(e)) ctrl->UpdateAnimationSpeed("Skill", kSlow);
  e->SetObstacleCollider(true);
}

AI_MOVE_REGISTER(AIMove1054);
