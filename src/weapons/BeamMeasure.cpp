// The beam bullets' wall measure and hit-box stretch.
#include "weapons/BeamMeasure.h"

#include <algorithm>

#include "maps/LayerManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "tables/Weapon_weapon.h"
#include "weapons/BulletBase.h"

namespace {
// Supplies the beam bullets with a wall mask, the distance to the nearest wall that stops them,
// and a hit box of matching length. The mask decides what the ray query returns and the measure
// then checks each hit's layer again, so stones stop a beam only when both the mask and the flag
// include them. A layer outside 0 to 31 gives an empty bit instead of an undefined shift.
int32_t BeamMeasureBit(int32_t layer) { return layer >= 0 && layer < 32 ? static_cast<int32_t>(1u << layer) : 0; }
}  // namespace

int32_t BeamMeasure::WallMask(TableTool::Weapon_weapon* row) {
  const int32_t out = BeamMeasureBit(LayerManager::MapOutWall());
  // A null row counts as one that inner walls stop.
  return row != nullptr && row->bThroughInsideWall() ? out : out | BeamMeasureBit(LayerManager::Stone());
}

float BeamMeasure::DistanceToWall(engine::Vector3 from, engine::Vector3 dir, float maxLength, int32_t mask,
                                  bool stones) {
  // Hits may come in any order, since the minimum is kept: 7 and 4 within a limit of 10 give 4.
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

void BeamMeasure::StretchBox(BulletBase& bullet, float length) {
  if (bullet.boxList.empty() || bullet.boxList.front() == nullptr) return;
  engine::BoxCollider* box = bullet.boxList.front();
  const engine::Vector3 size = box->size();
  // Length 10 puts the centre at z 5, so the box covers 0 to 10 ahead.
  box->SetCenter(engine::Vector3(0, 0, length / 2));
  box->SetSize(engine::Vector3(size.x, size.y, length));
}
