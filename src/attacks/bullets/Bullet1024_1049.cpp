// The beam bullet and its rotating variant.
#include "attacks/bullets/Bullet1024_1049.h"

#include "framework/driver/Updater.h"
#include "framework/util/MathZek.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/res/ComponentTypes.h"
#include "tables/Weapon_weapon.h"
#include "weapons/BeamMeasure.h"

using engine::Vector3;
using Zek::Util::MathZek;

// Lays a beam out on top of BulletBeam, with wall casting and box stretching handed to
// BeamMeasure. OnInit collects the nodes and the mask, measures once, then calls StartOpening.
// CheckBulletLength turns the distance into end points, line and texture, while width reaches the
// line separately through SetLineWidths, as a share of startwidth.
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
      // SetLineWidths multiplies this value, so it has to hold the line's own width before a share
      // is applied.
      startwidth = line->widthMultiplier;
    }
  }
  // The mask comes first because the measurement below casts with it.
  layerMask = BeamMeasure::WallMask(m_Data);
  CheckBulletLength();
  StartOpening();
}

float Bullet1024::CheckBulletLength() {
  const Vector3 p = mTransform->position();
  const Vector3 dir(MathZek::Sin(bulletAngle), 0, MathZek::Cos(bulletAngle));
  const float d = BeamMeasure::DistanceToWall(p, dir, kMaxLength, layerMask, !m_Data->bThroughWall());
  length_ = d;
  const Vector3 end = Vector3(p.x, 0, p.z) + dir * d + Vector3(0, 0.8f, 0);
  if (mStart != nullptr) mStart->SetPosition(p);
  if (mEnd != nullptr) mEnd->SetPosition(end);
  if (line != nullptr) {
    line->SetPositionCount(2);
    line->SetPosition(0, p);
    line->SetPosition(1, end);
    if (auto material = line->material()) {
      // One texture repeat covers 3 units of the distance between the ends: 30 units give 10
      // repeats, so the pattern keeps its size at different lengths.
      material->SetMainTextureScale(engine::Vector2(Vector3::Distance(p, end) / kTextureDivisor, 1));
      engine::Vector2 offset = material->mainTextureOffset();
      offset.x += kScrollSpeed * Zek::Util::Updater::delta();
      material->SetMainTextureOffset(offset);
    }
  }
  BeamMeasure::StretchBox(*this, d);
  return d;
}

void Bullet1024::SetLineWidths(float share) {
  if (line != nullptr) line->widthMultiplier = startwidth * share;
}

void Bullet1027::OnUpdate() {
  // Angle and transform turn together, ahead of the measurement that casts along bulletAngle; at
  // 0.5 degrees a step a full circle takes 720 steps.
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
