// Link line drawing: both end nodes on the bullets, a two-point line with a
// texture repeating every 3 units and scrolling along it.
#include "weapons/BulletLineCtrl.h"

#include "battle/GameLogic.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/res/ComponentTypes.h"
#include "weapons/BulletBase.h"

// Draws a line between two bullets for as long as both are live and near enough. Awake finds the
// child nodes, Init sets the two bullets and starts the drawing, and Update either redraws or
// hands the object back through Cache. bStart is the switch between the two states, so a pooled
// line needs a new Init before it draws again.
void BulletLineCtrl::Awake() {
  if ((mBulletLineStart = transform()->Find("BulletLineStart")) != nullptr)
    mStartP = mBulletLineStart->gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
  if ((mBulletLineEnd = transform()->Find("BulletLineEnd")) != nullptr)
    mEndP = mBulletLineEnd->gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
  if (engine::Transform* lining = transform()->Find("BulletLining"))
    mBulletLining = lining->gameObject()->GetComponent<engine::LineRenderer>();
}

void BulletLineCtrl::Init(BulletBase* bullet, BulletBase* lastbullet) {
  mBullet = engine::Ref<BulletBase>(bullet);
  mLastBullet = engine::Ref<BulletBase>(lastbullet);
  bStart = true;
  bOverDistance = false;
  // The root goes to the origin; the end nodes are then placed by world position.
  transform()->SetPosition({});
}

void BulletLineCtrl::Update() {
  if (!bStart) return;
  BulletBase* a = mBullet.Get();
  BulletBase* b = mLastBullet.Get();
  // A bullet that is gone or no longer initialised ends the link just as too great a distance
  // does.
  if (a != nullptr && b != nullptr && a->GetInit() && b->GetInit() &&
      (a->transform()->position() - b->transform()->position()).Magnitude() <= kMaxApart) {
    UpdateEffect();
    return;
  }
  Cache();
}

void BulletLineCtrl::UpdateEffect() {
  BulletBase* a = mBullet.Get();
  BulletBase* b = mLastBullet.Get();
  if (a == nullptr || b == nullptr) return;
  const engine::Vector3 from = a->transform()->position();
  const engine::Vector3 to = b->transform()->position();
  if (mBulletLineStart != nullptr) mBulletLineStart->SetPosition(from);
  if (mBulletLineEnd != nullptr) mBulletLineEnd->SetPosition(to);
  if (mBulletLining != nullptr) {
    mBulletLining->SetPositionCount(2);
    // The line begins at the start node when there is one, otherwise at the bullet itself.
    mBulletLining->SetPosition(0, mBulletLineStart != nullptr ? mBulletLineStart->position() : from);
    mBulletLining->SetPosition(1, to);
  }
  if (mBulletLineStart != nullptr && mBulletLineEnd != nullptr) {
    // Both nodes are moved before either one turns, so they face each other's current position.
    mBulletLineStart->LookAt(mBulletLineEnd);
    mBulletLineEnd->LookAt(mBulletLineStart);
  }
  if (mBulletLining != nullptr) {
    if (auto m = mBulletLining->material()) {
      // A line of length 9 shows the texture three times.
      m->SetMainTextureScale({(to - from).Magnitude() / 3, 1});
      // Scrolls by 8 texture widths per second, whatever the frame rate.
      offset_ -= 8 * engine::Time::deltaTime();
      m->SetMainTextureOffset({offset_, 0});
    }
  }
}

void BulletLineCtrl::Cache() {
  if (!bStart) return;
  // Cleared before the event runs, so a handler that calls Cache again returns at once and the
  // object is not returned twice.
  bStart = false;
  bOverDistance = false;
  if (mOverDistanceEvent) {
    // Runs a copy, so the handler may replace or clear mOverDistanceEvent while it is executing.
    auto event = mOverDistanceEvent;
    event();
  }
  // No points are left, so the old line does not show when the object is used again.
  if (mBulletLining != nullptr) mBulletLining->SetPositionCount(0);
  GameLogic::EffectCache(gameObject());
}

namespace {
const bool kBulletLineCtrlRegistered = [] {
  engine::ComponentTypes::Register<BulletLineCtrl>("BulletLineCtrl");
  return true;
}();
}  // namespace
