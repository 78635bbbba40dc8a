// The summoning bullet's arc to its end point and the summon at its end.
#include "weapons/BulletCallBase.h"

#include "ai/AIBase.h"
#include "entities/EntityMonsterBase.h"
#include "platform/core/Transform.h"
#include "tables/queries/CurveQueries.h"
#include "weapons/BulletComponentType.h"

using engine::Vector3;

// Carries a summoning bullet along a raised path and asks for the summon at its end point.
// SetEndPos has to come before the flight, because OnUpdate moves straightpos from startpos to
// endpos and lays the curve's height on top.
void BulletCallBase::AwakeInit() { curve = TableTool::CurveQueries::GetCurve(100002); }

void BulletCallBase::SetEndPos(Vector3 p) {
  startpos = mTransform != nullptr ? mTransform->position() : Vector3();
  straightpos = startpos;
  endpos = p;
}

void BulletCallBase::OnUpdate() {
  if (mTransform == nullptr) return;
  const Vector3 d = endpos - straightpos;
  const float left = d.Magnitude();
  const float step = FrameDistance();
  // Progress is kept on the straight line, since stepping from the raised position would feed the
  // arc's height back into the path.
  straightpos = left <= step || left == 0 ? endpos : straightpos + d * (step / left);
  const float whole = Vector3::Distance(endpos, startpos);
  // With 3 of 12 units covered this is 0.25. Equal start and end points count as finished.
  percent = whole > 0 ? Vector3::Distance(straightpos, startpos) / whole : 1.0f;
  mTransform->SetPosition(straightpos + Vector3(0, curve.Evaluate(percent) * height, 0));
  // The raised position is tested, so the curve must also have come down to within 0.1 of the end
  // point.
  if (Vector3::Distance(mTransform->position(), endpos) < 0.1f) overDistance();
}

void BulletCallBase::OnOverDistance() {
  auto* monster = dynamic_cast<EntityMonsterBase*>(m_Entity.Get());
  // A shooter that is gone or is no monster ends the bullet without a summon.
  if (monster == nullptr) return;
  if (AIBase* ai = monster->GetAI()) ai->CallOne(endpos, bShowCallEffect);
}

namespace {
const bool kBulletCallBaseRegistered = [] {
  RegisterBulletType<BulletCallBase>("BulletCallBase")
      .Field("height", &BulletCallBase::height)
      .Field("bShowCallEffect", &BulletCallBase::bShowCallEffect);
  return true;
}();
}  // namespace
