// Lobbed bombs, marked lobs, ground areas and hit windows.
#include "attacks/bullets/Bullet1203_1331.h"

#include <algorithm>

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "framework/driver/Updater.h"
#include "platform/core/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/tween/Tweens.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletHelper.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using engine::Vector3;
using Zek::Util::Updater;

namespace {
// Times and places area attacks: bombs that leave an area, lobs with a ground marker, areas that
// expire and colliders open for a short window. SetTarget fixes the landing point v3 and marks it,
// the update hooks spin the model or watch a clock, and OnDeInit undoes the bomb's circle and the
// area's tween and scale before the base cleanup. After turns milliseconds into a ConditionTime
// that BulletTimedWindow polls.
std::unique_ptr<ConditionTime> After(int32_t ms) {
  auto c = ConditionBase::Create<ConditionTime>();
  c->time = static_cast<float>(ms) / 1000.0f;
  return c;
}
void Spin(engine::Transform* model) {
  if (model == nullptr) return;
  const Vector3 e = model->localEulerAngles();
  // A fixed 10 degrees per call, so 36 calls make a full turn whatever the frame time.
  model->SetLocalEulerAngles(Vector3(e.x, e.y, e.z - 10));
}
}  // namespace

// ---- Lobbed bombs -----------------------------------------------------------------------------

void BulletLobbedBomb::SetTarget(EntityBase* entity, int32_t size) {
  BulletBase::SetTarget(entity, size);
  // Targets nearer than 3 are treated as 3 away, and the mark below follows from that distance:
  // from x 2, z 1 with move (0, 1) it is (2, 0, 4), moveY running along world z.
  SetPosFromTarget(std::max(PosFromStart2Target, 3.0f));
  const Vector3 p = mTransform != nullptr ? mTransform->position() : Vector3();
  v3 = Vector3(p.x + moveX * PosFromStart2Target, 0, p.z + moveY * PosFromStart2Target);
  if (EntityBase* shooter = GetEntity()) shooter->updateTargetCircle(true, 2.5f, v3);
}

void BulletLobbedBomb::UpdateProcess() {
  BulletBase::UpdateProcess();
  if (bInit) Spin(mBulletModel);
}

void BulletLobbedBomb::OnUpdate() {
  BulletBase::OnUpdate();
  // Added after the base step, so the first step still uses the starting speed.
  mSpeed += speedUp_;
}

void BulletLobbedBomb::OnDeInit() {
  EntityBase* shooter = GetEntity();
  if (shooter != nullptr) {
    shooter->updateTargetCircle(false, 2.5f, v3);
    // The area appears where the bomb is now, not at the marked v3, and only if the shooter still
    // exists.
    if (mTransform != nullptr) BulletPools::Bullet().CreateBullet(shooter, areaId_, mTransform->position(), 0);
  }
  BulletBase::OnDeInit();
}

// ---- Marked lobs ------------------------------------------------------------------------------

void Bullet1226::SetTarget(EntityBase* entity, int32_t size) {
  BulletBase::SetTarget(entity, size);
  SetPosFromTarget(std::max(PosFromStart2Target, 8.0f));
  const Vector3 p = mTransform != nullptr ? mTransform->position() : Vector3();
  v3 = Vector3(p.x + moveX * PosFromStart2Target, 0, p.z + moveY * PosFromStart2Target);
  // The marker gets its duration up front, where the bomb's circle waits for OnDeInit to switch it
  // off.
  BulletHelper::CreateTipRedCircle(GetEntity(), v3, 1, CircleTime());
}

void Bullet1227::UpdateProcess() {
  BulletBase::UpdateProcess();
  if (bInit) Spin(mBulletModel);
}

// ---- Ground areas -----------------------------------------------------------------------------

void BulletGroundArea::OnInit() {
  BulletBase::OnInit();
  startTime = Updater::AliveTime();
  needRun = true;
  if (grows_ && mTransform != nullptr) _tween = engine::Tweens::Scale(mTransform, maxScale, fadeDuration);
}

void BulletGroundArea::OnUpdate() {
  if (!needRun) return;
  if (Updater::AliveTime() - startTime > runTime) {
    needRun = false;
    overDistance();
  }
}

void BulletGroundArea::OnDeInit() {
  // The tween is stopped before the scale is reset; left running, it could resize the object again
  // after the reset.
  if (_tween) _tween->Kill(false);
  _tween = nullptr;
  if (mTransform != nullptr) mTransform->SetLocalScale(Vector3::One());
  BulletBase::OnDeInit();
}

// ---- Hit windows ------------------------------------------------------------------------------

void Bullet1219::OnInit() { overTime = Updater::AliveTime() + 0.1f; }

void Bullet1219::OnUpdate() {
  if (Updater::AliveTime() <= overTime) return;
  for (engine::CapsuleCollider* c : capsuleList)
    if (c != nullptr) c->SetEnabled(false);
}

void BulletTimedWindow::OnInit() {
  BulletBase::OnInit();
  BoxEnable(false);
  mCondition1 = After(DelayTimeEnable);
  // Both delays are set at init, so the second includes the first: 500 and 200 open at 0.5 s and
  // close at 0.7 s.
  mCondition2 = After(DelayTimeEnable + t2);
}

void BulletTimedWindow::OnUpdate() {
  // Opening is tested before closing, so a step long enough to pass both times still ends with the
  // colliders closed. Each condition is dropped once used and so acts once.
  if (mCondition1 && mCondition1->IsEnd()) {
    if (burst_) {
      BulletModelShow(false);
      if (mTransform != nullptr) GameLogic::PlayEffect(1008008, mTransform->position());
    }
    BoxEnable(true);
    mCondition1 = nullptr;
  }
  if (mCondition2 && mCondition2->IsEnd()) {
    BoxEnable(false);
    mCondition2 = nullptr;
  }
}

namespace {
const bool kBullet1203_1331Registered = [] {
  RegisterBulletType<Bullet1203>("Bullet1203");
  RegisterBulletType<Bullet1204>("Bullet1204");
  RegisterBulletType<Bullet1205>("Bullet1205");
  RegisterBulletType<Bullet1206>("Bullet1206");
  RegisterBulletType<Bullet1219>("Bullet1219");
  RegisterBulletType<Bullet1225>("Bullet1225");
  RegisterBulletType<Bullet1226>("Bullet1226");
  RegisterBulletType<Bullet1227>("Bullet1227");
  RegisterBulletType<Bullet1228>("Bullet1228");
  RegisterBulletType<Bullet1229>("Bullet1229");
  RegisterBulletType<Bullet1230>("Bullet1230");
  RegisterBulletType<Bullet1236>("Bullet1236");
  RegisterBulletType<Bullet1302>("Bullet1302");
  RegisterBulletType<Bullet1304>("Bullet1304");
  RegisterBulletType<Bullet1330>("Bullet1330");
  RegisterBulletType<Bullet1331>("Bullet1331");
  return true;
}();
}  // namespace
