// Skill, buff and tower bullets of ids 3004 to 4003.
#include "attacks/bullets/Bullet3004_4003.h"

#include <algorithm>
#include <cmath>

#include "framework/driver/Updater.h"
#include "framework/util/MathZek.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/res/ComponentTypes.h"

using engine::Vector3;
using Zek::Util::Updater;

// Moves along the transform's forward direction, height included, and does not call the base
// update, so the two limits here are this method's only way to end it: dropping below height 0, or
// more than 100 travelled.
void Bullet3004::OnUpdate() {
  const float d = mSpeed * Updater::delta();
  CurrentDistance += d;
  mTransform->SetPosition(mTransform->position() + mTransform->forward() * d);
  if (mTransform->position().y < 0 || CurrentDistance > 100) overDistance();
}

void Bullet3007::OnInit() {
  BulletBase::OnInit();
  // Despite its name this is elapsed time, added up in OnUpdate, and not a clock reading.
  starttime = 0;
  endCondition = ConditionBase::Create<ConditionTime>();
  endCondition->time = 0.6f;
}

void Bullet3007::OnUpdate() {
  if (endCondition && endCondition->IsEnd()) {
    // Dropped before overDistance, so that the end is signalled once.
    endCondition.reset();
    overDistance();
    return;
  }
  // Capped at playtime, so the box centre slides from 0 to centerz and stays there. Halfway
  // through playtime it stands at half of centerz.
  starttime = std::min(playtime, starttime + Updater::delta());
  if (!boxList.empty() && boxList.front() != nullptr)
    boxList.front()->SetCenter(Vector3(0, 0, starttime / playtime * centerz));
}

// Call this after OnInit, which sets maxangle back to 0; with 0 the bullet does not steer and
// flies straight. An offset of -30 allows 90 degrees of turning in all.
void Bullet3011::SetEndPos(Vector3 end, float offsetAngle) {
  endpos = end;
  maxangle = std::fabs(offsetAngle) + 60;
}

void Bullet3011::OnInit() {
  BulletBase::OnInit();
  perangle = -1;
  currentrotateangle = 0;
  maxangle = 0;
}

void Bullet3011::OnUpdate() {
  const float d = FrameDistance();
  const Vector3 p = mTransform->position();
  const float target = Zek::Util::Utils::getAngle(Vector3(endpos.x - p.x, 0, endpos.z - p.z));
  // Starting from -1, the turn limit is 0 on the first update, then 1, 2 and so on, so the curve
  // tightens as it flies.
  perangle += 1;
  if (currentrotateangle < maxangle) {
    const float y = bulletAngle;
    const float next = Zek::Util::MathZek::MoveTowardsAngle(y, target, perangle);
    // Once the heading meets the target, this huge value exceeds any turning allowance and ends
    // the steering for good.
    if (next == target) currentrotateangle = 2147483648.0f;
    // Takes the short way round the circle: from 359 to 1 the three candidates are 358, 718 and 2,
    // and 2 is counted.
    currentrotateangle += std::min({std::fabs(y - next), std::fabs(y - next + 360), std::fabs(y - next - 360)});
    bulletAngle = next;
    UpdateMoveDirection();
  }
  mTransform->SetPosition(p + Vector3(d * moveX, 0, d * moveY * 1.23f));
  // Counts the plain step, without the 1.23 stretch along z.
  CurrentDistance += d;
  if (CurrentDistance >= mDistance) overDistance();
}

void Bullet3013::OnInit() {
  // Set before the base OnInit, so it already holds while the base sets itself up.
  bLight45 = true;
  BulletBase::OnInit();
  SetBoxEnableOnce(enabletime);
}

void Bullet3014::OnInit() {
  BulletBase::OnInit();
  sprite_sword = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
  flytime = 1;
}

void Bullet3014::OnUpdate() {
  // The base update is held back for the first second while the sword fades in. With 0.25 s left
  // its alpha is 0.75; the clamp catches the last step, where flytime drops below 0.
  if (flytime > 0) {
    flytime -= Updater::delta();
    if (sprite_sword != nullptr) {
      engine::Color c = mColor;
      c.a = std::clamp(1 - flytime, 0.0f, 1.0f);
      sprite_sword->color = c;
    }
    return;
  }
  BulletBase::OnUpdate();
}

namespace {
const bool kBullet3004_4003Registered = [] {
  engine::ComponentTypes::Register<Bullet3004>("Bullet3004");
  engine::ComponentTypes::Register<Bullet3007>("Bullet3007");
  engine::ComponentTypes::Register<Bullet3011>("Bullet3011");
  engine::ComponentTypes::Register<Bullet3013>("Bullet3013");
  engine::ComponentTypes::Register<Bullet3014>("Bullet3014");
  engine::ComponentTypes::Register<Bullet3018>("Bullet3018");
  engine::ComponentTypes::Register<Bullet4003>("Bullet4003");
  return true;
}();
}  // namespace
