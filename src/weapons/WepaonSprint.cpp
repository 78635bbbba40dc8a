// The tweened dash: heading and length, the obstacle casts, the move and the
// optional bullet from the start node.
#include "weapons/WepaonSprint.h"

#include <stdexcept>

#include "entities/EntityBase.h"
#include "framework/util/Utils.h"
#include "maps/LayerManager.h"
#include "maps/RayCastManager.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "weapons/FollowingBullet.h"

using engine::Vector3;

namespace {

// The mask of one layer index; none for a missing layer.
int32_t WepaonSprintLayerBit(int32_t layer) { return layer >= 0 ? static_cast<int32_t>(1u << layer) : 0; }

}  // namespace

// Way 0 takes the length from the target, so the distance passed here is a mere filler.
void WepaonSprint::SprintAttackToPoint(engine::Transform* startTransform, bool isFly, Vector3 targetPos,
                                       float sprintSpeed, bool isSpawnBullet, std::function<void()> onSprintFinished) {
  SprintAttack(0, targetPos, startTransform, isFly, 0, sprintSpeed, isSpawnBullet, std::move(onSprintFinished));
}

// Way 1 uses targetPos for the heading alone; the dash may end before or beyond it.
void WepaonSprint::SprintAttackWithDistance(engine::Transform* startTransform, bool isFly, Vector3 targetPos,
                                            float sprintDistance, float sprintSpeed, bool isSpawnBullet,
                                            std::function<void()> onSprintFinished) {
  SprintAttack(1, targetPos, startTransform, isFly, sprintDistance, sprintSpeed, isSpawnBullet,
               std::move(onSprintFinished));
}

// Works out a flat heading and an end point, shortens them at obstacles, then leaves the movement
// to a tween. The method returns while the owner is still moving, and the callback runs when the
// tween completes.
void WepaonSprint::SprintAttack(int32_t sprintWay, Vector3 targetPos, engine::Transform* startTransform, bool isFly,
                                float sprintDistance, float sprintSpeed, bool isSpawnBullet,
                                std::function<void()> onSprintFinished) {
  if (sprintWay != 0 && sprintWay != 1) throw std::out_of_range("sprintWay");
  EntityBase* owner = Owner();
  // Written as a negation so that a NaN speed is refused along with zero and negative ones. The
  // callback is not run on this path.
  if (owner == nullptr || !(sprintSpeed > 0)) return;
  const Vector3 start = owner->position();
  const Vector3 d = targetPos - start;
  const Vector3 dir = Vector3{d.x, 0, d.z}.Normalized();
  if (owner->m_AttackCtrl) owner->m_AttackCtrl->SetRotate(Zek::Util::Utils::getAngle(dir.x, dir.z));
  float length = sprintWay == 1 ? sprintDistance : d.Magnitude();
  Vector3 end = start + dir * length;
  // Shortens end and length together when the obstacle is nearer than the current length. Since
  // each call compares with what the previous one left, the nearest obstacle wins: with length 10,
  // a stone at 6 and the wall at 8, the first call gives 6 and the second changes nothing. For a
  // flyer the result is 8.
  auto stopAt = [&](int32_t mask) {
    float dis = RayCastManager::kMaxDistance;
    Vector3 point = start;
    engine::Collider* hit = nullptr;
    RayCastManager::CastMinDistance(start, dir, mask, dis, point, hit);
    if (length > dis) {
      end = point;
      length = dis;
    }
  };
  if (!isFly) stopAt(WepaonSprintLayerBit(LayerManager::Stone()));
  stopAt(WepaonSprintLayerBit(LayerManager::MapOutWall()));
  // Uses the shortened length, so the speed stays the same when an obstacle cuts the dash: 6 units
  // at speed 3 take 2 seconds.
  auto tween = engine::Tweens::Move(owner->transform(), end, length / sprintSpeed);
  tween->SetEase(engine::Ease::Linear);
  if (onSprintFinished) tween->OnComplete([done = std::move(onSprintFinished)] { done(); });
  // Kept so that OnUnInstall can stop a dash still under way.
  moveTween = tween;
  // The bullet is made once the dash has been started, and it is given the start node to follow.
  if (isSpawnBullet && startTransform != nullptr) {
    BulletBase* bullet = CreateBulletWithDir(startTransform->position(), startTransform->forward(), false);
    GameFunctional::FunctionalBullets::FollowingBullet::FollowIfFollowing(bullet, startTransform);
  }
}

// Stops the move with the weapon, so the owner is not carried on after removal.
void WepaonSprint::OnUnInstall() {
  if (moveTween) moveTween->Kill(false);
  moveTween = nullptr;
}
