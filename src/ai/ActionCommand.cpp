// The shared start conditions and the tweened sprint attack.
#include "ai/ActionCommand.h"

#include <cmath>
#include <stdexcept>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entity_view/AttackControl.h"
#include "framework/links/GameLogic.h"
#include "framework/util/Utils.h"
#include "maps/RayCastManager.h"
#include "platform/physics/LayerMask.h"
#include "platform/tween/Tweens.h"

namespace Commands::BehaviorTree {

// Answers the yes-or-no tests that start actions, and moves an entity through a sprint whose end
// point and duration are fixed before its tween begins. The entity test checks for missing
// objects, then hands both positions to the vector overload. The target it requires is a's own,
// which need not be b.
bool ActionCommand::GetDistanceLessCondition(EntityBase* a, EntityBase* b, float distance) {
  if (a == nullptr || b == nullptr || a->m_HatredTarget() == nullptr) return false;
  return GetDistanceLessCondition(a->position(), b->position(), distance);
}

// Height counts too, and the limit is inclusive: an offset of (3, 0, 4) passes for a distance of
// 5.
bool ActionCommand::GetDistanceLessCondition(engine::Vector3 a, engine::Vector3 b, float distance) {
  const engine::Vector3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) <= distance;
}

// Draws 51 to 99 pass, so the chance is 49 in 100.
bool ActionCommand::RandomCondition() { return Zek::link::GameLogic::Random(0, 100) > 50; }

bool ActionCommand::RandomCondition(float v) {
  // For v = 0.25 the draws 0 to 24 pass; 0 never passes and 1 always does.
  return v * 100.0f > static_cast<float>(Zek::link::GameLogic::Random(0, 100));
}

}  // namespace Commands::BehaviorTree

namespace Commands::Battle {

void ActionCommand::SprintAttack(EntityBase* entity, SprintWay sprintWay, engine::Vector3 targetPos,
                                 void* /*startNode*/, bool isFly, float sprintDistance, float sprintSpeed,
                                 bool /*spawnBullet*/, std::function<void()> finished) {
  if (sprintWay != SprintWay::Distance && sprintWay != SprintWay::ToPoint) throw std::out_of_range("sprintWay");
  // Returns without calling finished, so a caller can't rely on that callback for a null entity.
  if (entity == nullptr) return;
  const engine::Vector3 p = entity->position();
  engine::Vector3 d(targetPos.x - p.x, 0, targetPos.z - p.z);
  const float len = std::sqrt(d.x * d.x + d.z * d.z);
  // The direction is flat; the length check avoids dividing by zero when the target is straight
  // above, below or at the entity.
  if (len > 0) d = engine::Vector3(d.x / len, 0, d.z / len);
  if (auto* aim = dynamic_cast<AttackControl*>(entity->m_AttackCtrl.get()))
    aim->RotateHero(Zek::Util::Utils::getAngle(d));
  float distance = sprintDistance;
  if (sprintWay == SprintWay::ToPoint) {
    const engine::Vector3 t = targetPos - p;
    distance = std::sqrt(t.x * t.x + t.y * t.y + t.z * t.z);
  }
  engine::Vector3 end = p + d * distance;
  const bool survivor = GameLogic::BattleData().isEnterSurvivor();
  if (!survivor) {
    auto cast = [&](const char* layer) {
      const int32_t mask = engine::LayerMask::GetMask(layer);
      if (mask == 0) return;
      float hitDistance = 0;
      engine::Vector3 point;
      engine::Collider* collider = nullptr;
      RayCastManager::CastMinDistance(p, d, mask, hitDistance, point, collider);
      // Only a nearer hit shortens the sprint: with 10 to go, a stone at 6 and an outer wall at 8,
      // it ends at 6 whichever is cast first.
      if (collider != nullptr && hitDistance < distance) {
        distance = hitDistance;
        end = point;
      }
    };
    // Flyers ignore stones but still stop at the outer wall.
    if (!isFly) cast("Stone");
    cast("MapOutWall");
  }
  // Uses the shortened distance to keep the speed: 6 at speed 12 takes 0.5.
  const float duration = sprintSpeed > 0 ? distance / sprintSpeed : 0.0f;
  auto tween = engine::Tweens::Move(entity->transform(), end, duration);
  tween->SetEase(engine::Ease::Linear);
  tween->OnComplete([finished = std::move(finished)] {
    if (finished) finished();
  });
}

}  // namespace Commands::Battle
