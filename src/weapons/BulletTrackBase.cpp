// The homing bullet's turn per step, its time limit, retargets and speed-up.
#include "weapons/BulletTrackBase.h"

#include <cmath>

#include "entities/EntityBase.h"
#include "entities/EntityManager.h"
#include "framework/driver/Updater.h"
#include "framework/util/Utils.h"
#include "platform/core/Transform.h"
#include "tables/Weapon_weapon.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletWorld.h"

using engine::Vector3;
using Zek::Util::Updater;

// Steers a bullet toward a target by a bounded yaw change per step. OnInit takes the shooter's
// current target and restarts the clock that both the homing limit and the speed-up read.
// OnBulletTrack either turns the bullet or, without a living target, spends the step on a search.
void BulletTrackBase::OnInit() {
  EntityBase* shooter = m_Entity.Get();
  target = shooter != nullptr ? shooter->m_HatredTarget() : nullptr;
  targetCount = 0;
  startTime = Updater::AliveTime();
  // Starting from the row's speed keeps an earlier speed-up from adding to the next one.
  if (m_Data != nullptr) mSpeed = m_Data->Speed;
  // With nothing worth adding, the speed-up counts as already done.
  hasIncreasedSpeed = !(addSpeedVal > 0.001f);
}

void BulletTrackBase::UpdateProcess() {
  BulletBase::UpdateProcess();
  if (!bInit || hasIncreasedSpeed) return;
  if (Updater::AliveTime() - startTime >= timeToIncreaseSpeed) {
    hasIncreasedSpeed = true;
    mSpeed += addSpeedVal;
  }
}

void BulletTrackBase::OnBulletTrack() {
  if (trackTime > 1 && Updater::AliveTime() - startTime > trackTime) return;
  if (mReboundWallCount != mReboundWallMaxCount || mArrowEjectCount != mArrowEjectMaxCount) return;
  EntityBase* t = target.Get();
  if (t != nullptr && !t->GetIsDead()) {
    const Vector3 p = mTransform->position();
    const Vector3 q = t->position();
    const Vector3 to(q.x - p.x, 0, q.z - p.z);
    const float a = Zek::Util::Utils::getAngle(to.x, to.z);
    float b = bulletAngle;
    if (b < 0) b += 360;
    // Within one step's turn the heading snaps to the target, so it does not swing past it.
    if (std::fabs(a - b) <= curangle) {
      bulletAngle = a;
    } else {
      // The vertical component of forward x direction to the target.
      const Vector3 f = mTransform->forward();
      // Facing +z with the target toward +x gives a positive value, and the yaw grows. A target
      // exactly behind gives 0 and still turns, by the negative step.
      const float cross = f.z * to.x - f.x * to.z;
      bulletAngle += cross > 0 ? curangle : -curangle;
    }
    UpdateMoveDirection();
    return;
  }
  // The count goes 0, 1, 2 and then searching stops; a target found here is first steered at on
  // the next call.
  if (targetCount <= 1) {
    ++targetCount;
    EntityManager* m = BulletWorld::Entities();
    target = m != nullptr ? m->FindTargetExclude(m_Entity.Get()) : nullptr;
  }
}

namespace {
const bool kBulletTrackBaseRegistered = [] {
  RegisterBulletType<BulletTrackBase>("BulletTrackBase")
      .Field("curangle", &BulletTrackBase::curangle)
      .Field("trackTime", &BulletTrackBase::trackTime)
      .Field("timeToIncreaseSpeed", &BulletTrackBase::timeToIncreaseSpeed)
      .Field("addSpeedVal", &BulletTrackBase::addSpeedVal);
  return true;
}();
}  // namespace
