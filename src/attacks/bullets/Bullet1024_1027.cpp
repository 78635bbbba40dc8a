// The beam bullet and its rotating variant.
#include "attacks/bullets/Bullet1024_1027.h"

#include <algorithm>

#include "framework/driver/Updater.h"
#include "framework/util/MathZek.h"
#include "maps/LayerManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"
#include "platform/res/ComponentTypes.h"
#include "tables/Weapon_weapon.h"

using engine::Vector3;
using Zek::Util::MathZek;

namespace {
// Drives a beam drawn as a line with a hit box stretched to match. OnInit finds the visual nodes,
// builds the wall mask and calls CheckBulletLength, which casts along bulletAngle and lays out the
// rest from the distance found. Width is handled apart from length: UpdateLineWidth turns
// starttime into a share of startwidth, and a timed callback sets bNearEnd to reverse it.
// Bullet1027 replaces the step with turning and measuring again.
int32_t Bit(int32_t layer) { return layer >= 0 && layer < 32 ? static_cast<int32_t>(1u << layer) : 0; }
}  // namespace

void Bullet1024::OnInit() {
  BulletBase::OnInit();
  engine::Transform* model = mBulletModel != nullptr ? mBulletModel : transform();
  mStart = model->Find("FireBeamStart");
  mEnd = model->Find("FireBeamEnd");
  line = nullptr;
  if (engine::Transform* beam = model->Find("Fire Beam")) {
    line = beam->gameObject()->GetComponent<engine::LineRenderer>();
    if (line != nullptr) {
      line->SetSortingLayerName("Hit");
      startwidth = line->widthMultiplier;
    }
  }
  layerMask = m_Data->bThroughInsideWall() ? Bit(LayerManager::MapOutWall())
                                           : Bit(LayerManager::Stone()) | Bit(LayerManager::MapOutWall());
  CheckBulletLength();
  starttime = 0;
  bNearEnd = false;
  UpdateLineWidth();
  mPool.Clear();
  engine::SequencePtr seq = mPool.Get();
  // Closing takes line_update_time itself, so the callback comes that much before the end: an
  // AliveTime of 2000 ms fires it at 1.8 s.
  seq->AppendInterval(static_cast<float>(m_Data->AliveTime) / 1000.0f - line_update_time);
  seq->AppendCallback([this] {
    bNearEnd = true;
    starttime = 0;
  });
}

float Bullet1024::CheckBulletLength() {
  const Vector3 p = mTransform->position();
  const Vector3 dir(MathZek::Sin(bulletAngle), 0, MathZek::Cos(bulletAngle));
  float d = kMaxLength;
  // Stone is tested under two flags: bThroughInsideWall drops it from the mask, bThroughWall
  // ignores it here. It stops the beam only when both are off.
  const bool stones = !m_Data->bThroughWall();
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(p, dir, kMaxLength, layerMask)) {
    engine::GameObject* o = hit.gameObject();
    if (o == nullptr) continue;
    const int32_t layer = o->layer();
    if ((stones && layer == LayerManager::Stone()) || layer == LayerManager::MapOutWall())
      d = std::min(d, hit.distance);
  }
  length_ = d;
  // The far end ignores the bullet's height and sits at 0.8: from (1, 1.5, 2) at yaw 0 with d 10
  // it is (1, 0.8, 12).
  const Vector3 end = Vector3(p.x, 0, p.z) + dir * d + Vector3(0, 0.8f, 0);
  if (mStart != nullptr) mStart->SetPosition(p);
  if (mEnd != nullptr) mEnd->SetPosition(end);
  if (line != nullptr) {
    line->SetPositionCount(2);
    line->SetPosition(0, p);
    line->SetPosition(1, end);
    if (auto material = line->material()) {
      material->SetMainTextureScale(engine::Vector2(Vector3::Distance(p, end) / kTextureDivisor, 1));
      engine::Vector2 offset = material->mainTextureOffset();
      offset.x += kScrollSpeed * Zek::Util::Updater::delta();
      material->SetMainTextureOffset(offset);
    }
  }
  if (!boxList.empty() && boxList.front() != nullptr) {
    engine::BoxCollider* box = boxList.front();
    const Vector3 size = box->size();
    // A box extends both ways from its centre, so the centre moves to half the length: d 10 then
    // spans 0 to 10 along local z.
    box->SetCenter(Vector3(0, 0, d / 2));
    box->SetSize(Vector3(size.x, size.y, d));
  }
  return d;
}

void Bullet1024::UpdateLineWidth() {
  if (starttime >= line_update_time + 0.1f && !bNearEnd) return;
  starttime = std::clamp(starttime + Zek::Util::Updater::delta(), 0.0f, line_update_time);
  const float ratio = starttime / line_update_time;
  // At starttime 0.05 the ratio is 0.25: a quarter of startwidth while opening, three quarters
  // while closing.
  if (line != nullptr) line->widthMultiplier = startwidth * (bNearEnd ? 1 - ratio : ratio);
}

void Bullet1024::OnUpdate() {
  BulletBase::OnUpdate();
  if (bInit) UpdateLineWidth();
}

void Bullet1024::OnOverDistance() {
  // OnInit reads startwidth back from the line, so a closed beam must get its full width again
  // before the object is reused.
  if (line != nullptr) line->widthMultiplier = startwidth;
}

void Bullet1024::OnDeInit() {
  BulletBase::OnDeInit();
  mPool.Clear();
}

void Bullet1027::OnUpdate() {
  // Turned before measuring, since CheckBulletLength casts along bulletAngle.
  bulletAngle += rotateangle;
  mTransform->SetRotation(engine::Quaternion::Euler(0, bulletAngle, 0));
  CheckBulletLength();
}

namespace {
const bool kBullet1024_1027Registered = [] {
  engine::ComponentTypes::Register<Bullet1024>("Bullet1024");
  engine::ComponentTypes::Register<Bullet1025>("Bullet1025");
  engine::ComponentTypes::Register<Bullet1026>("Bullet1026");
  engine::ComponentTypes::Register<Bullet1027>("Bullet1027");
  engine::ComponentTypes::Register<Bullet1048>("Bullet1048");
  engine::ComponentTypes::Register<Bullet1049>("Bullet1049");
  return true;
}();
}  // namespace
