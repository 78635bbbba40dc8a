// Bullets 5481, 5482, 6001 and 6003 of bosses 5023 and 5024.
#include "attacks/bullets/Bullet5481_6003.h"

#include <typeinfo>

#include "ai/AIProperties.h"
#include "attacks/bullets/ReboundBonus.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "platform/core/Transform.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using AIProperties::Comps::AIProperty5023;

namespace GameAI::AIBullets {

// Runs the timed split of one rebounding shot and the landing of one lobbed shot, and registers
// four bullet types by name. Bullet6001 takes its rebound counts when its attributes are set, then
// at init picks its split count and starts a routine that waits, splits and destroys the bullet.
// The flag running_ tells OnDeInit whether that routine still has to be stopped.
void Bullet6001::OnSetBulletAttribute() {
  ReboundBonus::Add(mBulletTransmit, 1, mReboundWallCount, mReboundWallMaxCount);
}

void Bullet6001::OnInit() {
  BulletBase::OnInit();
  EntityBase* shooter = m_Entity.Get();
  AIProperties::BaseAIProperty* found = shooter != nullptr ? shooter->AIProperty() : nullptr;
  // The typeid test matches the exact class, so a property of a derived class gives null too, and
  // divideNum then keeps the value it had.
  property5023 =
      found != nullptr && typeid(*found) == typeid(AIProperty5023) ? static_cast<AIProperty5023*>(found) : nullptr;
  if (property5023 != nullptr) divideNum = property5023->skill4_divideNum < 1 ? 4 : property5023->skill4_divideNum;
  running_ = true;
  routine_ = StartRoutine(KillSelf());
}

engine::Routine Bullet6001::KillSelf() {
  co_await engine::WaitForSeconds(bulletDuration);
  // Cleared before BulletDestroy, so an OnDeInit reached from there does not try to stop the
  // routine that is still executing.
  running_ = false;
  Split();
  BulletDestroy();
}

void Bullet6001::Split() {
  if (divideNum < 1) return;
  // The guard above keeps this from dividing by zero. With divideNum 4 the step is 90, and the
  // shots leave at 0, 90, 180 and 270.
  float step = 360.0f / static_cast<float>(divideNum);
  if (divideNum == 2) step += GameLogic::Random(0, 2) == 0 ? 0.0f : 90.0f;
  for (int32_t i = 0; i < divideNum; ++i)
    BulletPools::Bullet().CreateBullet(m_Entity.Get(), 6002, mTransform->position(), step * static_cast<float>(i));
}

void Bullet6001::OnDeInit() {
  if (running_) StopRoutine(routine_);
  running_ = false;
  BulletBase::OnDeInit();
}

}  // namespace GameAI::AIBullets

void Bullet5481::OnInit() {
  BulletBase::OnInit();
  BoxEnable(true);
}

void Bullet5481::OnParabolaHitGround() {
  // The box opened in OnInit closes before bullet 5356 is made on the same spot for the same
  // shooter.
  BoxEnable(false);
  BulletPools::Bullet().CreateBullet(m_Entity.Get(), 5356, mTransform->position(), 0);
}

namespace {
const bool kBullet5481_6001Registered = [] {
  RegisterBulletType<GameAI::AIBullets::Bullet6001>("Bullet6001");
  RegisterBulletType<GameAI::AIBullets::Bullet5482>("Bullet5482");
  RegisterBulletType<Bullet6003>("Bullet6003");
  RegisterBulletType<Bullet5481>("Bullet5481");
  return true;
}();
}  // namespace
