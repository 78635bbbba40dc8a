// The lob's minimum distance, the landing circle on the shooter's attacks,
// the spin and the speed-up.
#include "weapons/Bullet1003.h"

#include <algorithm>

#include "entities/EntityBase.h"
#include "platform/core/Transform.h"
#include "weapons/BulletComponentType.h"

using engine::Vector3;

// Lobs a bullet at a distance of at least 3 and marks its landing point whenever the shooter
// attacks. OnInit hooks the shooter's attack event, OnAttack derives the point from the bullet's
// place, direction and distance, and OnDeInit hides the circle. The hooked shooter is remembered
// separately, so the handler is removed from that one even if the bullet's own shooter has changed
// since.
void Bullet1003::SetTarget(EntityBase* entity, int32_t size) {
  BulletBase::SetTarget(entity, size);
  // A distance of 1.5 is raised to 3, while 7 is passed on unchanged.
  SetPosFromTarget(std::max(PosFromStart2Target, 3.0f));
}

void Bullet1003::OnInit() {
  // Without this, a second OnInit with no OnDeInit between would leave the handler on the earlier
  // shooter.
  Unsubscribe();
  if (EntityBase* shooter = m_Entity.Get()) {
    shooter->Event_OnAttack.Add(engine::Callback<void()>(this, &Bullet1003::OnAttack));
    subscribed_ = shooter;
  }
}

void Bullet1003::OnDeInit() {
  Unsubscribe();
  if (EntityBase* shooter = m_Entity.Get()) shooter->updateTargetCircle(false, 2.5f, landingPoint);
  BulletBase::OnDeInit();
}

void Bullet1003::Unsubscribe() {
  if (EntityBase* s = subscribed_.Get())
    s->Event_OnAttack.Remove(engine::Callback<void()>(this, &Bullet1003::OnAttack));
  subscribed_ = nullptr;
}

void Bullet1003::OnAttack() {
  EntityBase* shooter = m_Entity.Get();
  if (shooter == nullptr || mTransform == nullptr) return;
  const Vector3 p = mTransform->position();
  // The direction's second component runs along z: from (2, 0, 1), direction (0.6, 0.8) and
  // distance 5 give (5, 0, 5).
  landingPoint = Vector3(p.x + moveX * PosFromStart2Target, p.y, p.z + moveY * PosFromStart2Target);
  shooter->updateTargetCircle(true, 2.5f, landingPoint);
}

void Bullet1003::UpdateProcess() {
  BulletBase::UpdateProcess();
  if (!bInit || mBulletModel == nullptr || m_Entity.Get() == nullptr) return;
  const Vector3 e = mBulletModel->localEulerAngles();
  mBulletModel->SetLocalEulerAngles(Vector3(e.x, e.y, e.z - 10));
}

void Bullet1003::OnUpdate() {
  BulletBase::OnUpdate();
  mSpeed += 0.1f;
}

namespace {
const bool kBullet1003Registered = [] {
  RegisterBulletType<Bullet1003>("Bullet1003");
  return true;
}();
}  // namespace
