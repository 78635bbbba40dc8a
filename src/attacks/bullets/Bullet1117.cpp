// The extending beam.
#include "attacks/bullets/Bullet1117.h"

#include <algorithm>

#include "entities/EntityBase.h"
#include "entities/EntityManager.h"
#include "framework/driver/Updater.h"
#include "framework/util/Utils.h"
#include "maps/LayerManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "weapons/BulletComponentType.h"

using engine::Vector3;
using Zek::Util::Updater;

// Runs one stroke of a hit box out and back. OnInit measures the reach into alldis; OnUpdate
// waits, then changes length_ by scaleSpeed in the direction of scaleDir, which OnHitHero can
// reverse early. UpdateBoxColloder keeps length_ and the box in step. OnUpdate does not call the
// base step.
void Bullet1117::OnInit() {
  BulletBase::OnInit();
  needRun = true;
  scaleDir = 1;
  startTime = Updater::AliveTime();
  alldis = 17;
  EntityBase* shooter = m_Entity.Get();
  EntityManager* entities = EntityManager::Current();
  EntityBase* hero = entities != nullptr ? entities->Self() : nullptr;
  if (shooter != nullptr && hero != nullptr) {
    Vector3 h = hero->position() - shooter->position();
    h.y = 0;
    h = h.Normalized();
    engine::RaycastHit hit;
    // The cast starts 0.1 behind the shooter, so a wall right at its body still lies ahead; the
    // hit distance gives that 0.1 back, 6.1 becoming a reach of 6.
    const Vector3 from = shooter->position() - h * 0.1f;
    const float radius = 0.999f * shooter->GetCollidersSize();
    // A shooter without a body size casts a ray.
    const bool hitWall =
        radius > 0 ? engine::Physics::SphereCast(from, radius, h, hit, alldis + 0.1f, LayerManager::MapAllInt())
                   : engine::Physics::Raycast(from, h, hit, alldis + 0.1f, LayerManager::MapAllInt());
    if (hitWall) alldis = hit.distance - 0.1f;
  }
  mBoxCollider = !boxList.empty() ? boxList.front() : nullptr;
  UpdateBoxColloder(0.0f);
}

void Bullet1117::UpdateBoxColloder(Vector3 size) { UpdateBoxColloder(size.z); }

void Bullet1117::UpdateBoxColloder(float l) {
  // A beam measured to a point behind its start has no length.
  l = std::max(l, 0.0f);
  // Stored before the null test: OnUpdate steers by length_, so even without a box the beam grows,
  // shrinks and ends.
  length_ = l;
  if (mBoxCollider == nullptr) return;
  const Vector3 s = mBoxCollider->size();
  mBoxCollider->SetSize(Vector3(s.x, s.y, l));
  const Vector3 c = mBoxCollider->center();
  mBoxCollider->SetCenter(Vector3(c.x, c.y, l / 2));
}

void Bullet1117::OnUpdate() {
  if (!needRun) return;
  if (Updater::AliveTime() - startTime < prevWaitTime) {
    if (EntityBase* shooter = m_Entity.Get())
      shooter->updateTargetDistenceScale(true, Vector3(1, 1, alldis), Vector3());
    return;
  }
  // The test precedes the step, so the tip may pass alldis by less than one step: a reach of 1
  // gives 0.4, 0.8, 1.2, then back to 0.8.
  if (scaleDir > 0 && length_ < alldis) {
    UpdateBoxColloder(length_ + scaleSpeed);
  } else if (scaleDir < 0 && length_ > scaleSpeed) {
    UpdateBoxColloder(length_ - scaleSpeed);
  } else if (scaleDir > 0) {
    scaleDir = -1;
    UpdateBoxColloder(length_ - scaleSpeed);
  } else {
    UpdateBoxColloder(0.0f);
    // Cleared before overDistance, so a later step cannot end the bullet twice.
    needRun = false;
    overDistance();
  }
}

void Bullet1117::OnHitHero(EntityBase* /*entity*/) { scaleDir = -1; }

void Bullet1117::OnDeInit() {
  // Switches off the target display that the waiting steps switch on.
  if (EntityBase* shooter = m_Entity.Get()) shooter->updateTargetDistenceScale(false, Vector3::One(), Vector3());
  BulletBase::OnDeInit();
}

namespace {
const bool kBullet1117Registered = [] {
  RegisterBulletType<Bullet1117>("Bullet1117");
  return true;
}();
}  // namespace
