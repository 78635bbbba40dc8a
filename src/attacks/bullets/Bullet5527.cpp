// Boss 5010's splitting shot.
#include "attacks/bullets/Bullet5527.h"

#include "entities/EntityBase.h"
#include "platform/core/Transform.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace GameAI::AIBullets {

// Waits bulletDuration in a routine, then sends out a ring of 5528 bullets and destroys itself.
// OnInit sets running_ as it starts the routine, and KillSelf clears it once the wait is over.
// OnDeInit stops the routine only while the flag is set, which is why a bullet that ends early
// makes no ring.
void Bullet5527::OnInit() {
  BulletBase::OnInit();
  running_ = true;
  routine_ = StartRoutine(KillSelf());
}

engine::Routine Bullet5527::KillSelf() {
  co_await engine::WaitForSeconds(bulletDuration);
  running_ = false;
  divideBullets();
  BulletDestroy();
}

void Bullet5527::divideBullets() {
  // Also guards the division below; a count of 3 gives yaws 0, 120 and 240.
  if (divideNum < 1) return;
  for (int32_t i = 0; i < divideNum; ++i)
    BulletPools::Bullet().CreateBullet(m_Entity.Get(), 5528, mTransform->position(),
                                       360.0f / static_cast<float>(divideNum) * static_cast<float>(i));
}

void Bullet5527::OnDeInit() {
  if (running_) StopRoutine(routine_);
  running_ = false;
  BulletBase::OnDeInit();
}

namespace {
const bool kBullet5527Registered = [] {
  RegisterBulletType<Bullet5527>("Bullet5527")
      .Field("divideNum", &Bullet5527::divideNum)
      .Field("bulletDuration", &Bullet5527::bulletDuration);
  return true;
}();
}  // namespace

}  // namespace GameAI::AIBullets
