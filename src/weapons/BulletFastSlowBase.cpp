// The curve-driven speed of a fast-then-slow bullet.
#include "weapons/BulletFastSlowBase.h"

#include "framework/driver/Updater.h"
#include "platform/core/Transform.h"
#include "tables/queries/CurveQueries.h"
#include "weapons/BulletComponentType.h"

// Moves the bullet by a curve instead of the base flight step: OnInit rewinds the clock and loads
// the curve, and OnUpdate steers, scales the frame's travel and ends the flight once mDistance is
// covered.
void BulletFastSlowBase::OnInit() {
  time = 0;
  curve = TableTool::CurveQueries::GetCurve(100006);
}

void BulletFastSlowBase::OnUpdate() {
  if (mTransform == nullptr) return;
  time += Zek::Util::Updater::delta();
  UpdateMoveDirection();
  // Without a positive alltime the curve is read at its end.
  const float ratio = alltime > 0 ? time / alltime : 1.0f;
  // With speedratio 4, a curve value of 0.5 triples the frame's travel.
  const float step = FrameDistance() * (1 + speedratio * curve.Evaluate(ratio));
  mTransform->SetPosition(mTransform->position() + engine::Vector3(moveX, 0, 1.23f * moveY) * step);
  CurrentDistance += step;
  if (CurrentDistance >= mDistance) overDistance();
}

namespace {
const bool kBulletFastSlowBaseRegistered = [] {
  RegisterBulletType<BulletFastSlowBase>("BulletFastSlowBase")
      .Field("alltime", &BulletFastSlowBase::alltime)
      .Field("speedratio", &BulletFastSlowBase::speedratio);
  return true;
}();
}  // namespace
