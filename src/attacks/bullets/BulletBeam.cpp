// The opening and closing of the beam bullets and their measures.
#include "attacks/bullets/BulletBeam.h"

#include <algorithm>

#include "framework/driver/Updater.h"
#include "maps/LayerManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Sequence.h"
#include "tables/Weapon_weapon.h"

namespace {
int32_t BulletBeamBit(int32_t layer) { return layer >= 0 && layer < 32 ? static_cast<int32_t>(1u << layer) : 0; }
}  // namespace

int32_t BulletBeam::WallMask(TableTool::Weapon_weapon* row) {
  const int32_t out = BulletBeamBit(LayerManager::MapOutWall());
  return row != nullptr && row->bThroughInsideWall() ? out : out | BulletBeamBit(LayerManager::Stone());
}

float BulletBeam::DistanceToWall(engine::Vector3 from, engine::Vector3 dir, float maxLength, int32_t mask,
                                 bool stones) {
  float d = maxLength;
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(from, dir, maxLength, mask)) {
    engine::GameObject* o = hit.gameObject();
    if (o == nullptr) continue;
    const int32_t layer = o->layer();
    if ((stones && layer == LayerManager::Stone()) || layer == LayerManager::MapOutWall())
      d = std::min(d, hit.distance);
  }
  return d;
}

void BulletBeam::StretchBox(BulletBase& bullet, float length) {
  if (bullet.boxList.empty() || bullet.boxList.front() == nullptr) return;
  engine::BoxCollider* box = bullet.boxList.front();
  const engine::Vector3 size = box->size();
  box->SetCenter(engine::Vector3(0, 0, length / 2));
  box->SetSize(engine::Vector3(size.x, size.y, length));
}

void BulletBeam::StartOpening() {
  starttime = 0;
  bNearEnd = false;
  UpdateLineWidth();
  mPool.Clear();
  engine::SequencePtr seq = mPool.Get();
  seq->AppendInterval(static_cast<float>(m_Data->AliveTime) / 1000.0f - line_update_time);
  seq->AppendCallback([this] {
    bNearEnd = true;
    starttime = 0;
  });
}

void BulletBeam::UpdateLineWidth() {
  if (starttime >= line_update_time + 0.1f && !bNearEnd) return;
  starttime = std::clamp(starttime + Zek::Util::Updater::delta(), 0.0f, line_update_time);
  const float ratio = starttime / line_update_time;
  SetLineWidths(bNearEnd ? 1 - ratio : ratio);
}

void BulletBeam::OnUpdate() {
  BulletBase::OnUpdate();
  if (bInit) UpdateLineWidth();
}

void BulletBeam::OnOverDistance() { SetLineWidths(1); }

void BulletBeam::OnDeInit() {
  BulletBase::OnDeInit();
  mPool.Clear();
}
