// The falling end-point bullet: shadow from 30 % to full size, then the
// burst set out ahead of each new bullet's heading.
#include "weapons/BulletSlopeCreateBase.h"

#include "framework/util/MathZek.h"
#include "platform/core/Transform.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletDivideBase.h"

using engine::Vector3;

// Flies to an end point while a shadow grows with the loss of height, then places a ring of new
// bullets. OnInit stores the starting height and the shadow's full scale, which OnUpdate needs for
// its factor. OnOverDistance spreads the new bullets evenly over 360 degrees.
void BulletSlopeCreateBase::OnInit() {
  BulletSlopeBase::OnInit();
  // Taken once per object, because OnUpdate overwrites the scale; a repeated OnInit would
  // otherwise adopt a shrunken shadow as full size.
  if (shadow != nullptr && !shadowScaleInit) shadowScaleInit = shadow->localScale();
  height = mTransform->position().y;
}

void BulletSlopeCreateBase::OnUpdate() {
  BulletSlopeBase::OnUpdate();
  if (shadow == nullptr || !shadowScaleInit) return;
  const float y = mTransform->position().y;
  // From height 10 the factor is 0.3 at the start, 0.65 at y 5 and 1 at y 0. A start at height 0
  // uses full size and avoids the division.
  const float f = height != 0 ? 0.3f + 0.7f * (1 - y / height) : 1.0f;
  shadow->SetLocalScale(*shadowScaleInit * f);
}

void BulletSlopeCreateBase::OnOverDistance() {
  if (!BulletDivideBase::CanDivide("BulletDivideBase", "OnOverDistance", *this, DivideID, DivideCount)) return;
  const Vector3 p = mTransform->position();
  const float step = 360.0f / static_cast<float>(DivideCount);
  for (int32_t i = 0; i < DivideCount; ++i) {
    // Four bullets with AngelOffset 45 head for 45, 135, 225 and 315 degrees.
    const float yaw = step * static_cast<float>(i) + static_cast<float>(AngelOffset);
    const Vector3 at(p.x + Zek::Util::MathZek::Sin(yaw) * ForwardLength, Height,
                     p.z + Zek::Util::MathZek::Cos(yaw) * ForwardLength);
    BulletDivideBase::CreateDivide(*this, DivideID, at, yaw, true);
  }
}

namespace {
const bool kBulletSlopeCreateBaseRegistered = [] {
  RegisterBulletType<BulletSlopeCreateBase>("BulletSlopeCreateBase")
      .Field("DivideID", &BulletSlopeCreateBase::DivideID)
      .Field("DivideCount", &BulletSlopeCreateBase::DivideCount)
      .Field("AngelOffset", &BulletSlopeCreateBase::AngelOffset)
      .Field("Height", &BulletSlopeCreateBase::Height)
      .Field("ForwardLength", &BulletSlopeCreateBase::ForwardLength);
  return true;
}();
}  // namespace
