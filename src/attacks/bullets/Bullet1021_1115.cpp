// Delayed strikes, sliding and sweeping hit boxes, the fading line, the
// widening bar and the timed vanishes.
#include "attacks/bullets/Bullet1021_1115.h"

#include <algorithm>
#include <cmath>

#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "framework/driver/Updater.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "tables/queries/CurveQueries.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using engine::Quaternion;
using engine::Vector3;
using Zek::Util::Updater;

namespace {

// Takes seconds, so callers holding milliseconds divide by 1000 first.
std::unique_ptr<ConditionTime> Timer(float seconds) {
  auto c = ConditionBase::Create<ConditionTime>();
  c->time = seconds;
  return c;
}

// Null when the list is empty or its first entry is null; callers then leave the box alone.
engine::BoxCollider* FirstBox(const BulletBase& b) {
  return !b.boxList.empty() && b.boxList.front() != nullptr ? b.boxList.front() : nullptr;
}

}  // namespace

void Bullet1021::OnInit() {
  BulletBase::OnInit();
  BoxEnable(false);
  // Both timers are set in the same Init, so the opening always lasts 100 ms whatever the delay:
  // 1300 opens at 1.3 s and closes at 1.4 s, and the 100 of 1083 gives 0.1 s and 0.2 s.
  mCondition1 = Timer(static_cast<float>(DelayTimeEnable) / 1000.0f);
  mCondition2 = Timer(static_cast<float>(DelayTimeEnable + 100) / 1000.0f);
}

void Bullet1021::OnUpdate() {
  if (mCondition1 && mCondition1->IsEnd()) {
    BoxEnable(true);
    // Dropping the condition makes it act once. Opening is tested before closing, so a long step
    // that passes both times still ends with the colliders shut.
    mCondition1.reset();
  }
  if (mCondition2 && mCondition2->IsEnd()) {
    BoxEnable(false);
    mCondition2.reset();
  }
}

void Bullet1021_01Ctrl::OnEnable() {
  // The child is looked up once and kept, while its place, scale and visibility are set again on
  // each enable because Update leaves it grounded and hidden.
  if (child == nullptr) child = transform()->Find("child");
  time = 0;
  state = 0;
  if (child == nullptr) return;
  child->gameObject()->SetActive(true);
  child->SetLocalPosition(Vector3(0, 0, 15));
  child->SetLocalScale(Vector3(0, 0, 0));
}

void Bullet1021_01Ctrl::Update() {
  if (child == nullptr) return;
  time += Updater::delta();
  if (state == 0) {
    const float s = std::clamp(time, 0.0f, 0.3f) / 0.3f;
    child->SetLocalScale(Vector3(s, s, s));
    if (time > downtime) state = 1;
  }
  // A separate test rather than an else, so the step that passes downtime already begins the drop.
  if (state == 1) {
    // Capping the time makes the drop end at exactly 0. With 1.2 and 1.4, a time of 1.3 gives a
    // height of 7.5 and 1.4 gives 0. The two must differ, as their difference is the divisor.
    time = std::min(time, alltime);
    child->SetLocalPosition(Vector3(0, 0, 15 * (1 - (time - downtime) / (alltime - downtime))));
    if (time >= alltime) child->gameObject()->SetActive(false);
  }
}

void Bullet1083Ctrl::OnEnable() {
  if (lightning == nullptr) lightning = transform()->Find("lightning");
  if (hit == nullptr) hit = transform()->Find("hit");
  // An earlier run is stopped first, so two sequences never pull at the same scale.
  if (seq) seq->Kill();
  seq = engine::Tweens::NewSequence();
  if (hit != nullptr) hit->gameObject()->SetActive(false);
  // Without the lightning node the sequence stays empty and the hit stays hidden.
  if (lightning == nullptr) return;
  lightning->SetLocalScale(startscale);
  engine::Transform* l = lightning;
  seq->Append(engine::Tweens::Scale(l, Vector3(startscale.x, 1, startscale.z), 0.1f));
  // The callback holds this; OnDisable kills the sequence, so it does not fire on a disabled
  // component.
  seq->AppendCallback([this] {
    if (hit != nullptr) hit->gameObject()->SetActive(true);
  });
  seq->AppendInterval(0.2f);
  // Narrows x to 0 while y stays at full length, finishing 0.5 s after the enable.
  seq->Append(engine::Tweens::Scale(l, Vector3(0, 1, startscale.z), 0.2f));
}

void Bullet1083Ctrl::OnDisable() {
  if (seq) seq->Kill();
  seq.reset();
}

void Bullet1031::OnInit() {
  BulletBase::OnInit();
  starttime = 0;
  mCondition1 = Timer(playtime);
  // A reused bullet still has its box at the far end and closed from the last run, so both are put
  // back here.
  if (engine::BoxCollider* box = FirstBox(*this)) box->SetCenter(Vector3(0, 0, 0));
  BoxEnable(true);
}

void Bullet1031::OnUpdate() {
  if (mCondition1 && mCondition1->IsEnd()) {
    mCondition1.reset();
    overDistance();
    // Nothing may touch the box after overDistance has ended the bullet.
    return;
  }
  starttime = std::min(playtime, starttime + Updater::delta());
  // The centre moves evenly with time: halfway through 0.25 s it is 5.9 ahead. playtime is the
  // divisor and must not be 0.
  if (engine::BoxCollider* box = FirstBox(*this)) box->SetCenter(Vector3(0, 0, starttime / playtime * centerz));
  if (starttime >= playtime) BoxEnable(false);
}

void Bullet1042::OnInit() {
  Bullet1031::OnInit();
  // The place and heading are read when the callback runs, not here, so they are those of the
  // bullet at its end. moveY is the part of the direction along z. A heading of 30 gives bullets
  // at 120 and -60.
  OnBulletCache = [this] {
    EntityBase* shooter = m_Entity.Get();
    const Vector3 at = mTransform->position() + Vector3(moveX, 0, moveY) * centerz;
    const float heading = bulletAngle;
    BulletPools::Bullet().CreateBullet(shooter, 3007, at, heading + 90);
    BulletPools::Bullet().CreateBullet(shooter, 3007, at, heading - 90);
  };
}

void Bullet1069::OnInit() {
  BulletBase::OnInit();
  if (line == nullptr && mBulletModel != nullptr) {
    line = mBulletModel->gameObject()->GetComponentInChildren<engine::LineRenderer>(true);
    if (line != nullptr) {
      // The colour is saved only when the line is first found. Reading it again on reuse would
      // take the already faded alpha as the full one.
      if (auto m = line->material()) color = m->GetColor("_TintColor");
      colora = color.a;
      curve = &TableTool::CurveQueries::GetCurve(100024);
    }
  }
  updatetime = Updater::AliveTime();
  BoxEnable(false);
  engine::SequencePtr seq = mSeqPool.Get();
  // With a time of 1 the colliders open after 0.2 s.
  seq->AppendInterval(time * 0.2f);
  seq->AppendCallback([this] { BoxEnable(true); });
}

void Bullet1069::OnUpdate() {
  if (line == nullptr) return;
  percent = (Updater::AliveTime() - updatetime) / time;
  // Each step starts from the saved colour, so the fading does not build up on itself. Without a
  // curve the alpha stays at colora.
  engine::Color c = color;
  c.a = colora * (curve != nullptr ? curve->Evaluate(percent) : 1.0f);
  if (auto m = line->material()) m->SetColor("_TintColor", c);
}

void Bullet1076::SetBoxX(float w) {
  // Capped here, so callers may pass a width that keeps growing with time.
  w = std::min(w, maxWidth);
  boxx = w;
  if (engine::BoxCollider* box = FirstBox(*this)) {
    const Vector3 s = box->size();
    // For a width of 2 the box is 2.4 wide, the line's y scale is 1 and the balls sit at -1 and 1.
    // At width 0 the box still measures 0.4.
    box->SetSize(Vector3(w + 0.4f, s.y, s.z));
  }
  if (line != nullptr) {
    const Vector3 s = line->localScale();
    line->SetLocalScale(Vector3(s.x, w * 0.5f, s.z));
  }
  // Set as a world rotation on each call, so the balls keep the same tilt even when the bullet
  // under them turns, as in 1093.
  const Quaternion tilt = Quaternion::Euler(-35, 0, 0);
  if (ball_left != nullptr) {
    ball_left->SetLocalPosition(Vector3(-w / 2, 0, 0));
    ball_left->SetRotation(tilt);
  }
  if (ball_right != nullptr) {
    ball_right->SetLocalPosition(Vector3(w / 2, 0, 0));
    ball_right->SetRotation(tilt);
  }
}

void Bullet1076::OnInit() {
  BulletBase::OnInit();
  boxx = 0;
  // A flag rather than a null test, so a model lacking these nodes is not searched again at each
  // Init.
  if (!nodesFound_) {
    nodesFound_ = true;
    line = mTransform->Find("child/line");
    ball_left = mTransform->Find("child/left");
    ball_right = mTransform->Find("child/right");
  }
  SetBoxX(0);
  currenttime = Updater::AliveTime();
}

void Bullet1076::OnUpdate() {
  BulletBase::OnUpdate();
  // The base step may leave the bullet ended, and its box must not be resized then.
  if (!bInit) return;
  // Widens evenly: with a maxtime of 1 and a maxWidth of 2, half a second gives 1. After maxtime
  // the cap in SetBoxX holds it.
  SetBoxX((Updater::AliveTime() - currenttime) / maxtime * maxWidth);
}

void Bullet1093::OnUpdate() {
  Bullet1076::OnUpdate();
  // The parent can return early without telling, so bInit is tested again before turning.
  if (!bInit) return;
  // A fixed angle per call, not scaled by time: 72 calls make a full turn. Multiplying from the
  // left turns it about the world's vertical.
  mTransform->SetRotation(Quaternion::Euler(0, 5, 0) * mTransform->rotation());
}

void Bullet1111::OnInit() {
  BulletBase::OnInit();
  startTime = Updater::AliveTime();
  needRun = true;
}

void Bullet1111::OnUpdate() {
  if (needRun && Updater::AliveTime() - startTime > runTime) {
    // Cleared before overDistance, so the end is asked for once per Init.
    needRun = false;
    overDistance();
  }
}

void Bullet1114::OnInit() {
  BulletBase::OnInit();
  targetAngle = 200;
  angleNum = 0;
  angleSpeed = 400;
  startTime = Updater::AliveTime();
  float body = 0;
  if (EntityBase* shooter = m_Entity.Get()) {
    // The body's yaw is preferred over that of the shooter's root; with no shooter the yaw counts
    // as 0.
    engine::Transform* t = shooter->m_Body ? shooter->m_Body->transform() : shooter->transform();
    body = t->eulerAngles().y;
  }
  const float b = 360 - body;
  // Equals the yaw minus 260, which is the same direction as the yaw plus 100. For a yaw of 90 it
  // is -170, or 190, and OnUpdate turns down from there by 200 degrees, so the sweep is centred on
  // the facing.
  startAngle = targetAngle / 2 - b;
  endAngle = targetAngle / 2 + b;
  mTransform->SetRotation(Quaternion::Euler(0, startAngle, 0));
  const Vector3 lp = mTransform->localPosition();
  // Only the local height is changed, to 1.
  mTransform->SetLocalPosition(Vector3(lp.x, 1, lp.z));
}

void Bullet1114::OnUpdate() {
  // At 400 degrees a second the 200 degrees take half a second.
  angleNum += angleSpeed * Updater::delta();
  mTransform->SetRotation(Quaternion::Euler(0, startAngle - angleNum, 0));
  if (angleNum > targetAngle) {
    // The shooter is looked up again, as it may be gone by the end of the sweep.
    if (EntityBase* shooter = m_Entity.Get()) shooter->updateTargetFan(false, 1, Vector3());
    mTransform->SetRotation(Quaternion::Euler(0, endAngle, 0));
    overDistance();
  }
}

namespace {
const bool kBullet1021_1115Registered = [] {
  RegisterBulletType<Bullet1021>("Bullet1021");
  engine::ComponentTypes::Register<Bullet1021_01Ctrl>("Bullet1021_01Ctrl")
      .Field("alltime", &Bullet1021_01Ctrl::alltime)
      .Field("downtime", &Bullet1021_01Ctrl::downtime);
  engine::ComponentTypes::Register<Bullet1083Ctrl>("Bullet1083Ctrl");
  RegisterBulletType<Bullet1083>("Bullet1083");
  RegisterBulletType<Bullet1031>("Bullet1031")
      .Field("playtime", &Bullet1031::playtime)
      .Field("centerz", &Bullet1031::centerz);
  // The fields belong to Bullet1031 but are registered again under the child's own name; 1093 and
  // 1115 do the same with their parents' fields.
  RegisterBulletType<Bullet1042>("Bullet1042")
      .Field("playtime", &Bullet1031::playtime)
      .Field("centerz", &Bullet1031::centerz);
  RegisterBulletType<Bullet1069>("Bullet1069");
  RegisterBulletType<Bullet1076>("Bullet1076").Field("maxWidth", &Bullet1076::maxWidth);
  RegisterBulletType<Bullet1093>("Bullet1093").Field("maxWidth", &Bullet1076::maxWidth);
  RegisterBulletType<Bullet1111>("Bullet1111");
  RegisterBulletType<Bullet1115>("Bullet1115").Field("runTime", &Bullet1111::runTime);
  RegisterBulletType<Bullet1114>("Bullet1114");
  return true;
}();
}  // namespace
