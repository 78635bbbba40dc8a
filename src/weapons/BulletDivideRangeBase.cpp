// The range burst: an even spread between the two angles, a single bullet at
// the range's centre, all turned by one draw.
#include "weapons/BulletDivideRangeBase.h"

#include "battle/GameLogic.h"
#include "framework/util/Utils.h"
#include "platform/core/Transform.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletDivideBase.h"

using engine::Vector3;

// Splits the bullet into DivideCount pieces when its flight ends or a wall stops it, once
// CanDivide has agreed. The random turn is drawn before the loop, so the pieces keep their spacing
// and the fan rotates as one.
void BulletDivideRangeBase::Divide() {
  if (!BulletDivideBase::CanDivide("BulletDivideRandomBase", "OnOverDistance", *this, DivideID, DivideCount)) return;
  // Turned into a float before halving, so an odd range keeps its half: angle_random 15 draws
  // between -7.5 and 7.5.
  const float half = static_cast<float>(angle_random) / 2.0f;
  const float r = GameLogic::Random(-half, half);
  // Angles -30 and 60 give a centre of 15 and a spread of 90.
  const float centre = static_cast<float>(angle_min + angle_max) / 2.0f;
  const float spread = static_cast<float>(angle_max - angle_min);
  const Vector3 p = mTransform->position();
  // Pieces start at height 1 whatever height the bullet had.
  const Vector3 at(p.x, 1, p.z);
  for (int32_t i = 0; i < DivideCount; ++i)
    BulletDivideBase::CreateDivide(
        *this, DivideID, at, r + centre + Zek::Util::Utils::GetBulletAngle(i, DivideCount, spread), ClearAttribute);
}

namespace {
const bool kBulletDivideRangeBaseRegistered = [] {
  RegisterBulletType<BulletDivideRangeBase>("BulletDivideRangeBase")
      .Field("DivideID", &BulletDivideRangeBase::DivideID)
      .Field("DivideCount", &BulletDivideRangeBase::DivideCount)
      .Field("angle_min", &BulletDivideRangeBase::angle_min)
      .Field("angle_max", &BulletDivideRangeBase::angle_max)
      .Field("angle_random", &BulletDivideRangeBase::angle_random)
      .Field("ClearAttribute", &BulletDivideRangeBase::ClearAttribute);
  return true;
}();
}  // namespace
