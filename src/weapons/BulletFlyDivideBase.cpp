// The flight-time bursts on the battle clock.
#include "weapons/BulletFlyDivideBase.h"

#include "framework/driver/Updater.h"
#include "platform/core/Transform.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletDivideBase.h"

using engine::Vector3;
using Zek::Util::Updater;

// Flies as a base bullet and, on the battle clock, regularly throws out a ring of pieces. OnInit
// marks the start time, and OnUpdate compares the clock with that mark after the base step.
void BulletFlyDivideBase::OnInit() { updatetime = Updater::AliveTime(); }

void BulletFlyDivideBase::OnUpdate() {
  BulletBase::OnUpdate();
  // The base step may have ended the flight, and a DivideTime of zero or less turns the bursts
  // off.
  if (!bInit || DivideTime <= 0) return;
  if (Updater::AliveTime() - updatetime > DivideTime) {
    // Moved by one period, not set to the current time, so lateness does not add up: with a period
    // of 2, a burst at 2.3 leaves the next due after 4.
    updatetime += DivideTime;
    CreateDivideBullet();
  }
}

void BulletFlyDivideBase::CreateDivideBullet() {
  if (!BulletDivideBase::CanDivide("BulletFlyDivideBase", "CreateDivideBullet", *this, DivideID, DivideCount)) return;
  const Vector3 p = mTransform->position();
  const Vector3 at(p.x, 1, p.z);
  const float h = DependBulletAngle ? bulletAngle : 0.0f;
  // Four pieces with an offset of 45 leave at 45, 135, 225 and 315 degrees, plus the bullet's own
  // angle if DependBulletAngle is set.
  const float step = 360.0f / static_cast<float>(DivideCount);
  for (int32_t i = 0; i < DivideCount; ++i)
    BulletDivideBase::CreateDivide(*this, DivideID, at,
                                   h + step * static_cast<float>(i) + static_cast<float>(AngelOffset), ClearAttribute);
}

namespace {
const bool kBulletFlyDivideBaseRegistered = [] {
  RegisterBulletType<BulletFlyDivideBase>("BulletFlyDivideBase")
      .Field("DivideID", &BulletFlyDivideBase::DivideID)
      .Field("DivideCount", &BulletFlyDivideBase::DivideCount)
      .Field("AngelOffset", &BulletFlyDivideBase::AngelOffset)
      .Field("DependBulletAngle", &BulletFlyDivideBase::DependBulletAngle)
      .Field("DivideTime", &BulletFlyDivideBase::DivideTime)
      .Field("ClearAttribute", &BulletFlyDivideBase::ClearAttribute);
  return true;
}();
}  // namespace
