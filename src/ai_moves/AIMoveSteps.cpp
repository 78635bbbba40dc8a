// The moves' shared calls onto animation, sound, bullets and directions.
#include "ai_moves/AIMoveSteps.h"

#include <cmath>

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entity_view/AnimationCtrlBase.h"
#include "entity_view/AnimatorBase.h"
#include "framework/data/SoundManager.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

// Wraps the calls numbered moves make on an entity, keeping no state between them. Events and clip
// lengths go straight to the entity's m_AniCtrl, while clip, speed and direction changes go to the
// controller that AnimatorBase::Ctrl finds. Where that controller is missing, a setter does
// nothing and a getter returns an empty string or 0.
void AIMoveSteps::Anim(EntityBase* entity, std::string_view event, bool forced) {
  if (entity == nullptr || !entity->m_AniCtrl) return;
  if (forced) {
    entity->m_AniCtrl->SendEventForced(event);
  } else {
    entity->m_AniCtrl->SendEvent(event);
  }
}

void AIMoveSteps::SetClip(EntityBase* entity, std::string_view state, std::string_view clip) {
  if (AnimationCtrlBase* ctrl = AnimatorBase::Ctrl(entity)) ctrl->SetAnimationValue(state, clip);
}

void AIMoveSteps::AddStateSpeed(EntityBase* entity, std::string_view state, float change) {
  if (AnimationCtrlBase* ctrl = AnimatorBase::Ctrl(entity)) ctrl->UpdateAnimationSpeed(state, change);
}

std::string AIMoveSteps::Clip(EntityBase* entity, std::string_view state) {
  if (AnimationCtrlBase* ctrl = AnimatorBase::Ctrl(entity)) return ctrl->GetAnimationValue(state);
  return {};
}

void AIMoveSteps::SetRevert(EntityBase* entity, std::string_view state, bool revert) {
  if (AnimationCtrlBase* ctrl = AnimatorBase::Ctrl(entity)) ctrl->SetAnimationRevert(state, revert);
}

float AIMoveSteps::AnimTime(EntityBase* entity, std::string_view state) {
  return entity != nullptr && entity->m_AniCtrl ? entity->m_AniCtrl->GetAnimationTime(state) : 0.0f;
}

void AIMoveSteps::Sound(int32_t soundId, engine::Vector3 at) {
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayMonsterSkill(soundId, at);
}

void AIMoveSteps::Bullet(EntityBase* entity, int32_t bulletId, engine::Vector3 at, float heading) {
  // The new bullet is not handed back, so a move that must aim or attach it afterwards needs
  // AIMoveShotLink instead.
  BulletPools::Bullet().CreateBullet(entity, bulletId, at, heading);
}

void AIMoveSteps::RandomUnit(float& x, float& y) {
  // The draws fill a square, so after scaling, diagonal directions come up somewhat more often
  // than those along the axes. Draws of 0.3 and 0.4 have length 0.5 and become 0.6 and 0.8.
  x = GameLogic::Random(-1.0f, 1.0f);
  y = GameLogic::Random(-1.0f, 1.0f);
  const float len = std::sqrt(x * x + y * y);
  // Two zero draws would divide by zero; they leave (0, 0), the one result that is not of unit
  // length.
  if (len > 0) {
    x /= len;
    y /= len;
  }
}

void AIMoveSteps::Toward(engine::Vector3 from, engine::Vector3 to, float& x, float& y) {
  // The out value y carries the world z, and height is ignored: from (1, 0, 1) to (4, 5, 5) the
  // difference is 3 and 4, the length 5 and the result (0.6, 0.8).
  const float dx = to.x - from.x, dy = to.z - from.z;
  const float sq = dx * dx + dy * dy;
  // The limit is on the squared length, so it means a distance of 0.00001.
  if (sq < 1e-10f) {
    RandomUnit(x, y);
    return;
  }
  const float len = std::sqrt(sq);
  x = dx / len;
  y = dy / len;
}

float AIMoveSteps::Speed(const EntityBase* entity) {
  return entity != nullptr && entity->m_EntityData != nullptr ? entity->m_EntityData->GetSpeed() : 0.0f;
}
