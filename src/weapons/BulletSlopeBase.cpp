// The straight end-point flight and the measuring curved form.
#include "weapons/BulletSlopeBase.h"

#include "platform/core/Transform.h"
#include "tables/queries/CurveQueries.h"
#include "weapons/BulletComponentType.h"

using engine::Vector3;

namespace {

// `from` moved toward `to` by at most `step`.
Vector3 SlopeToward(Vector3 from, Vector3 to, float step) {
  const Vector3 d = to - from;
  const float m = d.Magnitude();
  // Returning the end itself avoids overshoot, and a zero distance never reaches the division.
  // From distance 10 with step 3, the result lies 3/10 of the way along.
  if (m <= step || m == 0) return to;
  return from + d * (step / m);
}

}  // namespace

void BulletSlopeBase::SetEndPos(Vector3 p) { endpos = p; }

void BulletSlopeBase::OnUpdate() {
  if (mTransform == nullptr) return;
  const Vector3 p = SlopeToward(mTransform->position(), endpos, FrameDistance());
  mTransform->SetPosition(p);
  // Checked after the move, so the bullet ends in the same frame in which it arrives.
  if (Vector3::Distance(p, endpos) < 0.1f) overDistance();
}

void BulletSlopeCurveBase::AwakeInit() { curve = TableTool::CurveQueries::GetCurve(100002); }

void BulletSlopeCurveBase::SetEndPos(Vector3 p) {
  startpos = mTransform != nullptr ? mTransform->position() : Vector3();
  endpos = p;
}

void BulletSlopeCurveBase::OnUpdate() {
  if (mTransform == nullptr) return;
  const Vector3 p = mTransform->position();
  temppos = SlopeToward(p, endpos, FrameDistance());
  dir = endpos - p;
  const float whole = Vector3::Distance(startpos, endpos);
  // The share of the way still left, not the share flown: 3 left of 10 gives 0.3, and the end
  // gives 0. Equal start and end points give 0 instead of a division by zero.
  percent = whole > 0 ? Vector3::Distance(temppos, endpos) / whole : 0.0f;
  curvepos = temppos + Vector3(0, curve.Evaluate(percent) * height, 0);
  // Tests the bullet's actual position, not temppos, so reaching the end in the measurement alone
  // does not end it.
  if (Vector3::Distance(p, endpos) < 0.1f) overDistance();
}

namespace {
const bool kBulletSlopeBaseRegistered = [] {
  RegisterBulletType<BulletSlopeBase>("BulletSlopeBase");
  RegisterBulletType<BulletSlopeCurveBase>("BulletSlopeCurveBase").Field("height", &BulletSlopeCurveBase::height);
  return true;
}();
}  // namespace
