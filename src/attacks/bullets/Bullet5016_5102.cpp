// Curving, waving and rebounding bullets of ids 5016 to 5102.
#include "attacks/bullets/Bullet5016_5102.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "attacks/bullets/Bullet1018_1119.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "framework/driver/Updater.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "tables/Weapon_weapon.h"
#include "tables/queries/CurveQueries.h"
#include "weapons/BulletComponentType.h"

using engine::Quaternion;
using engine::Vector3;
using Zek::Util::Updater;

// The hanging homing shot under its own id.
class Bullet5035 : public Bullet1032 {};

// Adds the row's RotateSpeed once per call with no frame delta, so the spin rate follows how often
// this is called. Without a row the model holds its last angle.
void Bullet5017::OnRotate() {
  if (m_Data != nullptr) angle += m_Data->RotateSpeed;
  if (childMesh != nullptr) childMesh->SetLocalRotation(Quaternion::Euler(angle, 0, 0));
}

void Bullet5046::AwakeInit() { curve = &TableTool::CurveQueries::GetCurve(curveId); }

void Bullet5046::OnInit() {
  BulletBase::OnInit();
  starttime = Updater::AliveTime();
  straightpos = mTransform->position();
}

void Bullet5046::OnUpdate() {
  if (!bbMoveEnable) return;
  const float now = Updater::AliveTime();
  // Moves the start on by one whole period instead of resetting it to now, so the overshoot
  // carries into the next wave: at 1.02 s with onetime 1, percent becomes 0.02.
  if (now - starttime > onetime) starttime += onetime;
  percent = (now - starttime) / onetime;
  const float a = curve != nullptr ? curve->Evaluate(percent) : 0.0f;
  // (-moveY, moveX) is the flight direction turned a quarter turn, so the wave is always sideways.
  // Flying along +z with a curve value of 0.5 gives -0.3 on x.
  offset = Vector3(-moveY, 0, moveX) * (movedis * a);
  const float d = FrameDistance();
  // straightpos holds the centre line without the wave; adding the offset here as well would make
  // it pile up frame after frame. The z part is stretched by 1.23 but CurrentDistance counts plain
  // d, so a shot along z covers 1.23 for each 1 counted.
  straightpos = straightpos + Vector3(d * moveX, 0, d * moveY * 1.23f);
  mTransform->SetPosition(straightpos + offset);
  CurrentDistance += d;
  if (CurrentDistance >= mDistance) overDistance();
}

void Bullet5047::OnSetArgs() {
  onetime = 2.4f;
  movedis = 2.5f;
  if (!mArgs.empty()) curveId = static_cast<int32_t>(std::trunc(mArgs[0]));
  // The curve is a cached pointer, so it has to be fetched again once curveId has changed. With no
  // arguments curveId stays as it was.
  curve = &TableTool::CurveQueries::GetCurve(curveId);
}

void Bullet5071::OnInit() {
  BulletBase::OnInit();
  OnMove(0.7f);
}

void Bullet5082::OnInit() {
  // The base runs first, so the three settings below win over whatever it stored in them.
  BulletBase::OnInit();
  mTransform->SetLocalRotation(Quaternion::Identity());
  bFlyRotate = false;
  mDistance = 2147483648.0f;
}

void Bullet5082::OnSetBulletAttribute() {
  if (!mBulletTransmit.attribute) return;
  auto& rw = mBulletTransmit.attribute->ReboundWall;
  // Added without wrapping past the largest count.
  auto raise = [](int32_t v) { return static_cast<int32_t>(std::min<int64_t>(int64_t{v} + INT32_MAX, INT32_MAX)); };
  rw.count += 1;
  // A min of 3 would sum to 2147483650 and is cut to 2147483647.
  rw.min = raise(rw.min);
  rw.max = raise(rw.max);
  mReboundWallCount = mReboundWallMaxCount = rw.Value();
}

void Bullet5056::AwakeInit() {
  curve = &TableTool::CurveQueries::GetCurve(100019);
  mBoxCollider = !boxList.empty() ? boxList.front() : nullptr;
}

void Bullet5056::OnInit() {
  BulletBase::OnInit();
  // A pooled bullet may come back with the box at full length, so the time is reset and the box
  // resized before the first update.
  mBoxTime = 0;
  UpdateBox();
}

void Bullet5056::UpdateProcess() {
  BulletBase::UpdateProcess();
  if (!bInit) return;
  mBoxTime = std::clamp(mBoxTime + Updater::delta(), 0.0f, 1.0f);
  UpdateBox();
}

void Bullet5056::UpdateBox() {
  if (mBoxCollider != nullptr) {
    const Vector3 s = mBoxCollider->size();
    const float z = 20 * (curve != nullptr ? curve->Evaluate(mBoxTime) : 1.0f);
    mBoxCollider->SetSize(Vector3(s.x, s.y, z));
    const Vector3 c = mBoxCollider->center();
    // Centring at half the length keeps the back face at local z 0: a curve value of 0.5 gives
    // length 10, centre 5, and a box from 0 to 10.
    mBoxCollider->SetCenter(Vector3(c.x, c.y, z / 2));
  }
  mHitList.clear();
}

// OnInit is empty in this class, so the reset for a new use happens here: blast clock and flag
// cleared, box closed for the flight, and the model that the last blast hid shown again.
void Bullet5060::SetTarget(EntityBase* entity, int32_t size) {
  BulletBase::SetTarget(entity, size);
  PosFromStart2Target = std::max(PosFromStart2Target, 3.0f);
  mBombTime = 0;
  bColliderUpdate = false;
  BoxEnable(false);
  if (childMesh != nullptr) childMesh->gameObject()->SetActive(true);
}

// Reaching the range starts the blast instead of ending the bullet. The flag makes repeated calls
// do nothing, and UpdateProcess ends the bullet later.
void Bullet5060::overDistance() {
  if (bColliderUpdate) return;
  bbMoveEnable = false;
  bColliderUpdate = true;
  if (EntityBase* shooter = m_Entity.Get()) shooter->PlayEffect(1005015, mTransform->position());
  // Drops the flight heading so that the two bars lie along the world axes.
  mTransform->SetRotation(Quaternion::Identity());
  if (childMesh != nullptr) childMesh->gameObject()->SetActive(false);
  ShadowShow(false);
  BoxEnable(true);
}

void Bullet5060::UpdateProcess() {
  BulletBase::UpdateProcess();
  if (!bInit || !bColliderUpdate) return;
  mBombTime += Updater::delta();
  if (boxList.size() == 2 && boxList[0] != nullptr && boxList[1] != nullptr) {
    // At 0.15 s the bars are 5.5 long; the min stops a late frame from stretching them past 11.
    const float l = std::min(mBombTime, kBlastTime) / kBlastTime * kBlastSize;
    boxList[0]->SetSize(Vector3(l, 1, 1));
    boxList[1]->SetSize(Vector3(1, 1, l));
  }
  // Must name the base version: the override above returns at once while bColliderUpdate is set,
  // and the bullet would never end.
  if (mBombTime >= kBlastTime) BulletBase::overDistance();
}

void Bullet5096::OnInit() {
  // Set ahead of Bullet1031::OnInit so that it already works with these values.
  playtime = 0.34f;
  centerz = 25;
  Bullet1031::OnInit();
}

namespace {
const bool kBullet5016_5102Registered = [] {
  RegisterBulletType<Bullet5016>("Bullet5016");
  RegisterBulletType<Bullet5017>("Bullet5017");
  RegisterBulletType<Bullet5026>("Bullet5026");
  RegisterBulletType<Bullet5063>("Bullet5063");
  RegisterBulletType<Bullet5034>("Bullet5034");
  RegisterBulletType<Bullet5035>("Bullet5035");
  RegisterBulletType<Bullet5036>("Bullet5036");
  RegisterBulletType<Bullet5037>("Bullet5037");
  RegisterBulletType<Bullet5043>("Bullet5043");
  RegisterBulletType<Bullet5057>("Bullet5057");
  RegisterBulletType<Bullet5102>("Bullet5102");
  RegisterBulletType<Bullet5046>("Bullet5046");
  RegisterBulletType<Bullet5047>("Bullet5047");
  RegisterBulletType<Bullet5049>("Bullet5049");
  RegisterBulletType<Bullet5071>("Bullet5071");
  RegisterBulletType<Bullet5082>("Bullet5082");
  RegisterBulletType<Bullet5056>("Bullet5056");
  RegisterBulletType<Bullet5060>("Bullet5060");
  RegisterBulletType<Bullet5096>("Bullet5096");
  return true;
}();
}  // namespace
