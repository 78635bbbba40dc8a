// The growing turn within its budget and the straight flight after it.
#include "weapons/Bullet3006.h"

#include <algorithm>
#include <cmath>

#include "framework/util/MathZek.h"
#include "framework/util/Utils.h"
#include "platform/core/Transform.h"
#include "weapons/BulletComponentType.h"

using engine::Vector3;

// Steers toward an end point with a growing turn, then holds the last heading. SetEndPos gives the
// point and the budget; OnInit resets the turn's progress but leaves both in place. OnUpdate does
// not call the base step, so it moves the bullet and counts the distance itself.
void Bullet3006::SetEndPos(Vector3 p, float offsetangle) {
  endpos = p;
  maxangle = std::fabs(offsetangle) + 60;
}

void Bullet3006::OnInit() {
  // The step adds 1 before using this, so the first turn is limited to 0 degrees.
  perangle = -1;
  currentrotateangle = 0;
  faced_ = false;
}

void Bullet3006::OnUpdate() {
  if (m_Data == nullptr || !bbMoveEnable) return;
  const Vector3 p = mTransform->position();
  const float t = Zek::Util::Utils::getAngle(endpos.x - p.x, endpos.z - p.z);
  perangle += 1;
  // The budget is tested before the turn, so the last one may pass it: limits 0 to 10 use 55 of
  // 60, and the next can still bring it to 66.
  if (!faced_ && currentrotateangle < maxangle) {
    const float old = bulletAngle;
    const float next = Zek::Util::MathZek::MoveTowardsAngle(old, t, perangle);
    if (next == t) {
      faced_ = true;
    } else {
      const float d = old - next;
      // Headings wrap: from 359 to 1 the candidates are 358, 718 and 2, so 2 is charged.
      currentrotateangle += std::min({std::fabs(d), std::fabs(d + 360), std::fabs(d - 360)});
    }
    bulletAngle = next;
    UpdateMoveDirection();
  }
  const float travel = FrameDistance();
  // The z part is stretched by 1.23, yet the distance count below adds the plain travel.
  mTransform->SetPosition(p + Vector3(moveX, 0, 1.23f * moveY) * travel);
  CurrentDistance += travel;
  if (CurrentDistance >= mDistance) overDistance();
}

namespace {
const bool kBullet3006Registered = [] {
  RegisterBulletType<Bullet3006>("Bullet3006");
  return true;
}();
}  // namespace
