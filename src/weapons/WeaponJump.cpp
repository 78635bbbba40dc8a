// The jump: the flight set up from the height and gravity, stepped by the
// per-frame driver, and the landing exactly on the target.
#include "weapons/WeaponJump.h"

#include <cmath>

#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "framework/driver/Updater.h"
#include "framework/util/Utils.h"
#include "maps/LayerManager.h"
#include "maps/RayCastManager.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "weapons/FollowingBullet.h"
#include "weapons/WepaonSprint.h"

using engine::Vector3;

namespace {

// The mask of one layer index; none for a missing layer.
int32_t LayerBit(int32_t layer) { return layer >= 0 ? static_cast<int32_t>(1u << layer) : 0; }

}  // namespace
using Zek::Util::Updater;

namespace GameFunctional::FunctionalWeapons {

// Registers the per-frame step and raises the owner's stone and water passes by one each. The
// matching minus one is in JumpFinish, so the two must stay in balance: a change to these amounts
// has to be made there as well.
void WeaponJump::OnInstall() {
  if (EntityBase* owner = Owner(); owner != nullptr && owner->m_EntityData) {
    owner->m_EntityData->Modify_FlyStone(1);
    owner->m_EntityData->Modify_FlyWater(1);
  }
  Updater::AddUpdate("WeaponJump", Updater::UpdateCallback(this, &WeaponJump::OnUpdate), false);
}

// Removing the weapon in mid-flight still ends the jump: JumpFinish puts the owner on the target,
// runs the callback and takes the passes back. After a normal landing that call returns at once.
void WeaponJump::OnUnInstall() {
  if (moveTween) moveTween->Kill();
  Updater::RemoveUpdate("WeaponJump", Updater::UpdateCallback(this, &WeaponJump::OnUpdate));
  JumpFinish();
}

// Runs from installation on, but Jump does nothing until InitJump has set isFall.
void WeaponJump::OnUpdate(float delta) { Jump(jumpForward, delta); }

// Turns the owner, settles the landing point and hands the flight to InitJump; the movement itself
// happens in later OnUpdate calls. Without an owner it returns early and the callback is dropped
// without being run.
void WeaponJump::JumpAttack(engine::Transform* startTransform, Vector3 targetPos, float jumpHeight, bool isFly,
                            bool isSpawnBullet, float g, std::function<void()> onSprintFinished) {
  EntityBase* owner = Owner();
  if (owner == nullptr) return;
  const Vector3 d = targetPos - owner->position();
  const Vector3 dir = Vector3{d.x, 0, d.z}.Normalized();
  if (owner->m_AttackCtrl) owner->m_AttackCtrl->SetRotate(Zek::Util::Utils::getAngle(dir.x, dir.z));
  const float length = d.Magnitude();
  // dir has no y part, so this landing point keeps the owner's present height.
  target = owner->position() + dir * length;
  // A flying jump skips the outer wall as well as the stones, unlike WepaonSprint, which tests the
  // wall in both cases.
  if (!isFly) {
    float dis = RayCastManager::kMaxDistance;
    Vector3 point = owner->position();
    engine::Collider* hit = nullptr;
    RayCastManager::CastMinDistance(owner->position(), dir,
                                    LayerBit(LayerManager::Stone()) | LayerBit(LayerManager::MapOutWall()), dis, point,
                                    hit);
    if (length > dis) target = point;
  }
  jumpForward = dir;
  // Must be set before InitJump, which divides by it.
  jumpG = g;
  InitJump(owner->position(), target, jumpHeight);
  onJumpFinished = std::move(onSprintFinished);
  if (isSpawnBullet && startTransform != nullptr) {
    BulletBase* bullet = CreateBulletWithDir(startTransform->position(), startTransform->forward(), false);
    FunctionalBullets::FollowingBullet::FollowIfFollowing(bullet, startTransform);
  }
}

// Derives the flight from the time a fall from height h takes, a = sqrt(2h/g); rise and fall take
// a each. With h 2, g 4 and a flat distance of 6, a is 1, the flight lasts 2, speedX is 3 and the
// upward start speed is 4. Both h and jumpG must be above zero, since speedX divides by a.
void WeaponJump::InitJump(Vector3 startpos, Vector3 targetPos, float h) {
  const float D = Vector3{targetPos.x - startpos.x, 0, targetPos.z - startpos.z}.Magnitude();
  const float a = std::sqrt(2 * h / jumpG);
  duration = 2 * a;
  halfDuration = a;
  speedX = D / (2 * a);
  startYSpeed = a * jumpG;
  isFall = true;
}

// Adds one frame's step to the owner's position. The frame steps only approximate the curve, so
// JumpFinish sets the exact landing point at the end.
void WeaponJump::Jump(Vector3 forward, float delta) {
  if (!isFall) return;
  EntityBase* owner = Owner();
  if (owner == nullptr) return;
  timer += delta;
  owner->SetPositionBy(forward * (speedX * delta));
  // Both halves meet at speed zero at the top. With g 4 and a half time of 1, the speed is 2 at
  // time 0.5 and -2 at time 1.5.
  speedY = timer < halfDuration ? startYSpeed - jumpG * timer : -jumpG * (timer - halfDuration);
  yC = speedY * delta;
  owner->SetPositionBy({0, yC, 0});
  if (timer >= duration) JumpFinish();
}

void WeaponJump::JumpFinish() {
  // Reached both from the last step and from removal; the flag lets the landing, the callback and
  // the pass changes happen for the first of them.
  if (isJumpFinished) return;
  EntityBase* owner = Owner();
  // A weapon removed before it jumped has no landing point: the owner stays.
  if (owner != nullptr && isFall) owner->SetPosition(target);
  isFall = false;
  if (onJumpFinished) {
    // The member is emptied before the call, so the weapon no longer holds the callback while it
    // runs. At that point the owner is on the target but still has its passes.
    auto done = std::move(onJumpFinished);
    onJumpFinished = nullptr;
    done();
  }
  if (owner != nullptr && owner->m_EntityData) {
    owner->m_EntityData->Modify_FlyStone(-1);
    owner->m_EntityData->Modify_FlyWater(-1);
  }
  isJumpFinished = true;
}

}  // namespace GameFunctional::FunctionalWeapons
