// The drones' laser beam and its registration by class name.
#include "weapons/Bullet9030025.h"

#include <algorithm>

#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityExtBabyBase.h"
#include "framework/driver/Updater.h"
#include "framework/util/MathZek.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "weapons/BulletComponentType.h"
#include "weapons/DroneWeapons.h"

using engine::Vector3;
using Zek::Util::Updater;

namespace {
// Runs a laser through opening, steady and closing phases, either held at the shooter's weapon
// node or circling the hero; the row id picks which. OnInit finds the parts, records the line
// widths and queues two timed callbacks, one to show the beam and one to start its closing. From
// then on OnUpdate places the beam and advances the width and repeat-hit timers. Opening and
// closing share one timer, so it must be reset between them.
constexpr int32_t kFireEffect9030025 = 9030025;
// The opening timer is clamped to line_update_time, 0.2 by default, so it stays below this limit
// and the beam is placed on each step until closing starts. A limit of 0.2 or less would stop that
// placement once the beam is open.
constexpr float kOpenRule9030025 = 0.3f;
constexpr float kShowDelay9030025 = 0.45f;
constexpr float kEndHeight9030025 = 0.8f;
// This must not exceed the size of startwidthArray, or OnInit would write past its end.
constexpr size_t kMostLines9030025 = 4;

float Clamp9030025(float v, float hi) { return std::clamp(v, 0.0f, hi); }
}  // namespace

void Bullet9030025::AwakeInit() {
  boxList = gameObject()->GetComponentsInChildren<engine::BoxCollider>(true);
  boxListCount = static_cast<int32_t>(boxList.size());
}

void Bullet9030025::OnInit() {
  // Zero keeps the first placement at the bullet's start angle; OnUpdate sets 1 after its own
  // turn, so the circling begins one update later.
  roteOffset = 0;
  engine::Transform* model = mBulletModel != nullptr ? mBulletModel : transform();
  mStart = model->Find("FireBeamStart");
  mEnd = model->Find("FireBeamEnd");
  lines.clear();
  startwidthArray.fill(0);
  if (engine::Transform* line = model->Find("Line")) {
    for (engine::LineRenderer* r : line->gameObject()->GetComponentsInChildren<engine::LineRenderer>(true)) {
      if (lines.size() == kMostLines9030025) break;
      startwidthArray[lines.size()] = r->widthMultiplier;
      lines.push_back(r);
    }
  }
  CheckBulletLength();
  starttime = 0;
  attack_starttime = 0;
  bNearEnd = false;
  UpdateLineWidth();
  // Callbacks of an earlier use must go before new ones are queued, or they could act on this
  // beam.
  mPool.Clear();
  const auto d = static_cast<float>(drone_weapons::TagValue("EdgeBulletDuration"));
  // The life timer and the closing callback get the same time: a tag value of 3 gives 5 for both.
  if (mCondition) mCondition->time = d + 2;
  engine::SequencePtr near = mPool.Get();
  near->AppendInterval(d + 2);
  near->AppendCallback([this] {
    bNearEnd = true;
    starttime = 0;
  });
  auto* drone = dynamic_cast<EntityExtBabyBase*>(m_Entity.Get());
  // OnOverDistance turns this back on for the same row; the two conditions must stay alike, or the
  // drone would remain held.
  if (BulletID == kFromHandRow && drone != nullptr) drone->TargetRoationEnable = false;
  if (!boxList.empty() && boxList.front() != nullptr) {
    engine::BoxCollider* box = boxList.front();
    const Vector3 s = box->size();
    box->SetCenter({0, 0, boxLength / 2});
    box->SetSize({s.x, s.y, boxLength});
  }
  // Cleared before the early return, so a beam from the hand holds no effect of an earlier use.
  mCreateEffect = nullptr;
  if (!AroundHero()) return;
  EntityBase* hero = drone_weapons::Hero();
  EntityBase* shooter = m_Entity.Get();
  if (hero != nullptr && shooter != nullptr) {
    const Vector3 along(Zek::Util::MathZek::Sin(bulletAngle), 0, Zek::Util::MathZek::Cos(bulletAngle));
    mCreateEffect = shooter->PlayEffect(kFireEffect9030025, hero->position() + Vector3(0, 1, 0) + along * roteR);
  }
  updateLineRotation();
  // The beam shows a little after its fire effect.
  gameObject()->SetActive(false);
  engine::SequencePtr show = mPool.Get();
  show->AppendInterval(kShowDelay9030025);
  show->AppendCallback([this] {
    // Updating before showing brings the beam to the present place, not the one it had when the
    // delay began.
    OnUpdate();
    gameObject()->SetActive(true);
  });
}

void Bullet9030025::CheckBulletLength() {
  if (mTransform == nullptr) return;
  EntityBase* shooter = m_Entity.Get();
  if (!AroundHero() && shooter != nullptr && shooter->m_Body != nullptr)
    mTransform->SetPosition(shooter->m_Body->WeaponNode(0)->position());
  const Vector3 p = mTransform->position();
  // The line's heading comes from the transform, not from bulletAngle, so the rotation must be set
  // before this runs. At yaw 90 the end lies boxLength further along x.
  const float yaw = mTransform->eulerAngles().y;
  const Vector3 end(p.x + boxLength * Zek::Util::MathZek::Sin(yaw), kEndHeight9030025,
                    p.z + boxLength * Zek::Util::MathZek::Cos(yaw));
  if (mStart != nullptr) mStart->SetPosition(p);
  if (mEnd != nullptr) mEnd->SetPosition(end);
  for (engine::LineRenderer* r : lines) {
    if (r == nullptr) continue;
    r->SetPositions({p, end});
    if (auto material = r->material()) {
      material->SetMainTextureScale({Vector3::Distance(end, p) / 3, 1});
      const engine::Vector2 o = material->mainTextureOffset();
      material->SetMainTextureOffset({o.x - 8 * Updater::delta(), o.y});
    }
  }
}

void Bullet9030025::SetWidths(float factor) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] != nullptr) lines[i]->widthMultiplier = factor * startwidthArray[i];
}

void Bullet9030025::UpdateLineWidth() {
  const float dt = Updater::delta();
  if (!bNearEnd) {
    if (starttime < kOpenRule9030025) {
      CheckBulletLength();
      starttime = Clamp9030025(starttime + dt, line_update_time);
      // At 0.05 of a 0.2 opening the lines have a quarter of their recorded width.
      SetWidths(starttime / line_update_time);
    }
    attack_starttime += dt;
    if (attack_starttime >= attack_inter) {
      // Subtracting instead of zeroing carries the rest over: 0.21 against 0.2 leaves 0.01, so the
      // hits keep their average pace.
      attack_starttime -= attack_inter;
      // Forgetting the targets already hit is what lets the beam hit them again.
      mHitList.clear();
      mTriggerList.clear();
    }
    return;
  }
  starttime = Clamp9030025(starttime + dt, line_update_time);
  // The same timer now runs the width down: 0.05 of 0.2 leaves three quarters, and the clamp stops
  // it at zero.
  SetWidths(1 - starttime / line_update_time);
}

void Bullet9030025::updateLineRotation() {
  EntityBase* hero = drone_weapons::Hero();
  if (hero == nullptr || mTransform == nullptr) return;
  bulletAngle += roteOffset;
  const Vector3 along(Zek::Util::MathZek::Sin(bulletAngle), 0, Zek::Util::MathZek::Cos(bulletAngle));
  // At angle 90 with roteR 2 the beam starts 2 units along x from the hero and 1 above.
  const Vector3 at = hero->position() + Vector3(0, 1, 0) + along * roteR;
  mTransform->SetPosition(at);
  mTransform->SetEulerAngles(Vector3(0, bulletAngle, 0));
  UpdateMoveDirection();
  if (engine::GameObject* fx = mCreateEffect.Get()) {
    fx->transform()->SetPosition(at);
    fx->transform()->SetEulerAngles(Vector3(0, bulletAngle, 0));
  }
}

void Bullet9030025::OnUpdate() {
  BulletBase::OnUpdate();
  // The turn comes first because the width update places the lines from the transform; swapped,
  // they would trail one step behind.
  if (AroundHero()) updateLineRotation();
  UpdateLineWidth();
  roteOffset = 1;
}

void Bullet9030025::OnOverDistance() {
  auto* drone = dynamic_cast<EntityExtBabyBase*>(m_Entity.Get());
  if (BulletID == kFromHandRow && drone != nullptr) drone->TargetRoationEnable = true;
  // Closing may have shrunk the lines to nothing, and the next OnInit records whatever widths it
  // finds as the full ones, so they are restored here.
  SetWidths(1);
}

void Bullet9030025::OnDeInit() {
  BulletBase::OnDeInit();
  if (engine::GameObject* fx = mCreateEffect.Get()) GameLogic::EffectCache(fx);
  mCreateEffect = nullptr;
  // The queued callbacks capture this bullet; one left pending could switch it on again after its
  // end.
  mPool.Clear();
}

namespace {
const bool kBullet9030025Registered = [] {
  RegisterBulletType<Bullet9030025>("Bullet9030025")
      .Field("roteR", &Bullet9030025::roteR)
      .Field("boxLength", &Bullet9030025::boxLength);
  return true;
}();
}  // namespace
