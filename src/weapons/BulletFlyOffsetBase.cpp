// The sideways drift of a bullet over its row's flight.
#include "weapons/BulletFlyOffsetBase.h"

#include <algorithm>
#include <cmath>

#include "framework/driver/Updater.h"
#include "platform/core/Transform.h"
#include "weapons/BulletComponentType.h"

// Adds a bounded sideways shift on top of the base flight. Derive splits the signed offset into a
// direction and a length; OnInit and SetOffset both call it, so later edits to offsetposx or speed
// need another Derive to count.
void BulletFlyOffsetBase::Derive() {
  symbol = offsetposx >= 0 ? 1.0f : -1.0f;
  offsetLength = std::fabs(offsetposx);
  sideSpeed = std::fabs(speed);
}

void BulletFlyOffsetBase::SetOffset(float x, float s) {
  offsetposx = x;
  speed = s;
  Derive();
}

void BulletFlyOffsetBase::OnInit() {
  offsetcurrent = 0;
  Derive();
}

void BulletFlyOffsetBase::OnUpdate() {
  BulletBase::OnUpdate();
  if (!bInit || mTransform == nullptr || offsetcurrent >= offsetLength) return;
  // The last step is cut to what remains: 1.9 of 2 done leaves 0.1.
  const float a = std::min(sideSpeed * Zek::Util::Updater::delta(), offsetLength - offsetcurrent);
  offsetcurrent += a;
  // The flight direction turned by a quarter: flying along (0, 1) drifts along (-1, 0).
  mTransform->SetPosition(mTransform->position() + engine::Vector3(-moveY, 0, moveX) * (a * symbol));
}

namespace {
const bool kBulletFlyOffsetBaseRegistered = [] {
  RegisterBulletType<BulletFlyOffsetBase>("BulletFlyOffsetBase")
      .Field("offsetposx", &BulletFlyOffsetBase::offsetposx)
      .Field("speed", &BulletFlyOffsetBase::speed);
  return true;
}();
}  // namespace
