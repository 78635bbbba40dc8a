// The fire line's growing hit box, its ride on the shooter's hand and its
// turn toward the shooter's target.
#include "weapons/BulletFireLineBase.h"

#include <algorithm>

#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "framework/driver/Updater.h"
#include "framework/util/Utils.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "weapons/BulletComponentType.h"

using engine::Vector3;

// Drives a hit box that stretches forward from the bullet and later collapses, while the bullet
// itself makes no flight step. OnInit picks the first box and flattens it, OnUpdate turns the
// clock into a length for SetLength, and OnBulletTrack turns the bullet toward the target.
void BulletFireLineBase::SetLength(float length) {
  if (mBoxCollider == nullptr) return;
  const Vector3 s = mBoxCollider->size();
  const Vector3 c = mBoxCollider->center();
  mBoxCollider->SetSize({s.x, s.y, length});
  // The centre moves by half the length so the near end stays on the origin: length 7 puts it at
  // 3.5, covering 0 to 7.
  mBoxCollider->SetCenter({c.x, c.y, length / 2});
}

void BulletFireLineBase::OnInit() {
  time = 0;
  mBoxCollider = boxList.empty() ? nullptr : boxList.front();
  SetLength(0);
}

void BulletFireLineBase::OnUpdate() {
  if (time < endtime) {
    time += Zek::Util::Updater::delta();
    // With the default times the box has half its length at 0.15 s and all of it from 0.3 s.
    percent = maxtime > 0 ? std::clamp(time / maxtime, 0.0f, 1.0f) : 1.0f;
  }
  // Tested again after the clock moved, so the step that reaches endtime already removes the
  // length.
  if (time >= endtime) percent = 0;
  SetLength(MaxLength * percent);
  if (isMoveBullet) {
    EntityBase* shooter = m_Entity.Get();
    if (shooter != nullptr && shooter->m_Body.Get() != nullptr && mTransform != nullptr)
      mTransform->SetPosition(shooter->m_Body->WeaponNode(0)->position());
  }
}

void BulletFireLineBase::OnBulletTrack() {
  if (!isBulletTrack) return;
  EntityBase* shooter = m_Entity.Get();
  if (shooter == nullptr) return;
  EntityBase* t = shooter->m_HatredTarget();
  if (t == nullptr) return;
  // Recorded before the death test, so a dead target is still stored but no longer turns the line.
  mTrackTarget = t;
  if (t->GetIsDead() || mTransform == nullptr) return;
  const Vector3 p = mTransform->position();
  const Vector3 q = t->position();
  bulletAngle = Zek::Util::Utils::getAngle(q.x - p.x, q.z - p.z);
  UpdateMoveDirection();
}

namespace {
const bool kBulletFireLineBaseRegistered = [] {
  RegisterBulletType<BulletFireLineBase>("BulletFireLineBase")
      .Field("MaxLength", &BulletFireLineBase::MaxLength)
      .Field("maxtime", &BulletFireLineBase::maxtime)
      .Field("endtime", &BulletFireLineBase::endtime)
      .Field("isMoveBullet", &BulletFireLineBase::isMoveBullet)
      .Field("isBulletTrack", &BulletFireLineBase::isBulletTrack);
  return true;
}();
}  // namespace
