// The beam: its nodes and lines, the ray that measures it, its hit box and
// the width animation over its life.
#include "weapons/LaserBullet.h"

#include <algorithm>

#include "framework/driver/Updater.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/tween/Sequence.h"
#include "tables/Weapon_weapon.h"
#include "weapons/BeamMeasure.h"
#include "weapons/BulletComponentType.h"

using engine::Vector3;

namespace GameFunctional::FunctionalBullets {

// Stretches a beam from the bullet to the nearest wall and animates its width. OnInit finds the
// nodes and lines in the model, then SetTargetPosition measures the beam and schedules its
// narrowing, and OnUpdate advances the width. The lines are shared state: their width is read at
// init, so it has to be back at full when a life ends.
void LaserBullet::OnInit() {
  engine::Transform* model = mBulletModel != nullptr ? mBulletModel : transform();
  mStart = model->Find(StartNodeName());
  mEnd = model->Find(EndNodeName());
  lines.clear();
  if (engine::Transform* line = model->Find(LineNodeName())) {
    lines = line->gameObject()->GetComponentsInChildren<engine::LineRenderer>(true);
    for (engine::LineRenderer* l : lines) l->SetSortingLayerName("Hit");
    if (!lines.empty()) startwidth = lines.front()->widthMultiplier;
  }
  layerMask = BeamMeasure::WallMask(m_Data);
}

void LaserBullet::SetTargetPosition(EntityBase* entity, Vector3 targetPosition, Vector3 startPos) {
  BulletBase::SetTargetPosition(entity, targetPosition, startPos);
  CheckBulletLength();
  starttime = 0;
  bNearEnd = false;
  mPool.Clear();
  // The narrowing starts line_update_time before the end of life: an AliveTime of 1000 with 0.2
  // waits 0.8 s. A life shorter than that would give a negative wait, so it is held at 0.
  const float wait = (m_Data != nullptr ? static_cast<float>(m_Data->AliveTime) / 1000.0f : 0.0f) - line_update_time;
  engine::SequencePtr seq = mPool.Get();
  seq->AppendInterval(std::max(wait, 0.0f));
  seq->AppendCallback([this] {
    bNearEnd = true;
    starttime = 0;
  });
}

void LaserBullet::CheckBulletLength() {
  if (mTransform == nullptr) return;
  const Vector3 p = mTransform->position();
  Vector3 d = TargetPosition - p;
  const float m = d.Magnitude();
  // A target exactly at the bullet has no direction, so the bullet's own forward is used instead
  // of dividing by zero.
  d = m > 0 ? d / m : mTransform->forward();
  const bool inner = m_Data != nullptr && m_Data->bThroughInsideWall();
  const float length = BeamMeasure::DistanceToWall(p, d, kMaxLength, layerMask, !inner);
  length_ = length;
  const Vector3 end(p.x + d.x * length, 0.8f, p.z + d.z * length);
  if (mStart != nullptr) mStart->SetPosition(p);
  if (mEnd != nullptr) mEnd->SetPosition(end);
  const float dt = Zek::Util::Updater::delta();
  for (engine::LineRenderer* l : lines) {
    l->SetPositions({p, end});
    if (auto material = l->material()) {
      // The texture scale follows the length, one unit per 3 m, so a 12 m beam gets 4 and the
      // pattern is not stretched.
      material->SetMainTextureScale({Vector3::Distance(p, end) / 3, 1});
      const engine::Vector2 o = material->mainTextureOffset();
      material->SetMainTextureOffset({o.x - 8 * dt, o.y});
    }
  }
  BeamMeasure::StretchBox(*this, length);
}

void LaserBullet::UpdateLineWidth() {
  // Without an animation time the widths stay as they are, which also guards the division below.
  if (line_update_time <= 0) return;
  starttime = std::min(starttime + Zek::Util::Updater::delta(), line_update_time);
  const float k = starttime / line_update_time;
  // With starttime 0.05 of 0.2, k is 0.25: a widening beam has a quarter of startwidth, a
  // narrowing one three quarters.
  const float width = bNearEnd ? startwidth * (1 - k) : startwidth * k;
  for (engine::LineRenderer* l : lines) l->widthMultiplier = width;
}

void LaserBullet::OnUpdate() {
  BulletBase::OnUpdate();
  if (bInit) UpdateLineWidth();
}

void LaserBullet::OnOverDistance() {
  BulletBase::OnOverDistance();
  for (engine::LineRenderer* l : lines) l->widthMultiplier = startwidth;
}

void LaserBullet::OnDeInit() {
  BulletBase::OnDeInit();
  // The pending callback holds a raw this, so it is cleared here and again in OnDestroy.
  mPool.Clear();
  // A beam taken back before its end (at a room change) gives its lines
  // their full width back too, so that its next life does not start from a
  // narrowed width.
  for (engine::LineRenderer* l : lines) l->widthMultiplier = startwidth;
}

void LaserBullet::OnDestroy() {
  mPool.Clear();
  BulletBase::OnDestroy();
}

namespace {
const bool kLaserBulletRegistered = [] {
  RegisterBulletType<LaserBullet>("LaserBullet").Field("line_update_time", &LaserBullet::line_update_time);
  return true;
}();
}  // namespace

}  // namespace GameFunctional::FunctionalBullets
