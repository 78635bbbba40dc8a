/*
 * Builds the partner's three actions in OnInit and supplies the two tests that gate its moves. The
 * tests share lastTarget: CheckNeedMove stores the living target it looked at, and CheckCanMove
 * later compares the current target with it to decide whether the partner is free to go back. The
 * entities handed to the moves are those found when OnInit ran, while both tests ask for the
 * hatred target anew.
 */
#include "ai/hero/AIHeroPartner.h"

#include <algorithm>
#include <memory>

#include "ai/hero/AIMovePartner1001.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entity_view/MoveControl.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

namespace {

constexpr float kRayLength = 100;

EntityBase* Hero() {
  engine::GameObject* self = GameLogic::Self();
  return self != nullptr ? self->GetComponent<EntityBase>() : nullptr;
}

// Null is tested first, so a missing entity counts as gone and GetIsDead is not called on it.
bool Gone(EntityBase* e) { return e == nullptr || e->GetIsDead(); }

}  // namespace

void AIHeroPartner::OnInit() {
  const bool survivor = GameLogic::BattleData().isEnterSurvivor();
  EntityBase* target = m_Entity != nullptr ? m_Entity->m_HatredTarget() : nullptr;
  auto chase = std::make_shared<AIMovePartner1001>(m_Entity, survivor ? 2.0f : 3.0f, target, false);
  chase->ConditionBase = [this] { return CheckNeedMove(); };
  AddAction(chase);
  AddAction(GetActionWait("partner wait", 500));
  auto back = std::make_shared<AIMovePartner1001>(m_Entity, 4.0f, Hero(), false);
  back->ConditionBase = [this] { return CheckCanMove(); };
  AddAction(back);
}

bool AIHeroPartner::CheckNeedMove() {
  if (m_Entity == nullptr) return false;
  EntityBase* target = m_Entity->m_HatredTarget();
  if (Gone(target)) return false;
  // Stored only for a living target; when the target is gone the earlier one stays here for
  // CheckCanMove.
  lastTarget = target;
  engine::Vector3 from = m_Entity->position();
  if (BodyMaskBase* body = m_Entity->m_Body.Get())
    if (engine::Transform* muzzle = body->LeftBullet()) from = muzzle->position();
  // Muzzle height and target height are both dropped, so the ray runs flat along the ground plane.
  from.y = 0;
  engine::Vector3 to = target->position() - from;
  to.y = 0;
  const int32_t stone = engine::LayerMask::NameToLayer("Stone");
  for (const engine::RaycastHit& hit :
       engine::Physics::RaycastAll(from, to, kRayLength, engine::LayerMask::GetMask({"Stone"}))) {
    if (hit.collider == nullptr || hit.gameObject()->layer() != stone) continue;
    // A stone between them: the partner must walk round it.
    return (target->position() - m_Entity->position()).Magnitude() > hit.distance;
  }
  return true;
}

bool AIHeroPartner::CheckCanMove() {
  if (m_Entity == nullptr || GameLogic::BattleData().isEnterSurvivor()) return false;
  EntityBase* hero = Hero();
  // Exactly 8 away is not yet strayed; 8.1 is.
  if (hero == nullptr || (m_Entity->position() - hero->position()).Magnitude() <= kStrayDistance) return false;
  auto* move = dynamic_cast<MoveControl*>(m_Entity->m_MoveCtrl.get());
  if (move != nullptr && move->GetMoving()) return false;
  EntityBase* target = m_Entity->m_HatredTarget();
  // A living target that is the same as at the last chase test holds the partner in its fight; a
  // changed, dead or missing one lets it walk back.
  return target != lastTarget.Get() || Gone(target);
}

AI_REGISTER(AIHeroPartner, "AIHeroPartner")
