// Lobs, bombs, the hanging homing shot, the side-dropping shot, the wavy
// shot and the twenty-rebound ball.
#include "attacks/bullets/Bullet1018_1119.h"

#include <algorithm>
#include <cmath>

#include "battle/GameLogic.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityManager.h"
#include "framework/driver/Updater.h"
#include "framework/util/MathZek.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "tables/Weapon_weapon.h"
#include "tables/queries/CurveQueries.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using engine::Quaternion;
using engine::Vector3;
using Zek::Util::Updater;

namespace {

// The child turned to (0, 0, z + dz) or (0, y + dy, 0): about one axis only.
void SpinChild(BulletBase& b, float dy, float dz) {
  // A nonzero dz wins and dy is then ignored; the two other angles are set to 0, not kept.
  if (b.childMesh == nullptr) return;
  const Vector3 e = b.childMesh->localEulerAngles();
  b.childMesh->SetLocalEulerAngles(dz != 0 ? Vector3(0, 0, e.z + dz) : Vector3(0, e.y + dy, 0));
}

}  // namespace

void Bullet1018::SetTarget(EntityBase* entity, int32_t size) {
  BulletBase::SetTarget(entity, size);
  PosFromStart2Target += GameLogic::Random(-1.5f, 1.5f);
}

void Bullet1018::OnDeInit() {
  // The follow-up bullet is made before the base clean-up, while position and shooter are still at
  // hand. It starts on the ground, at y 0.
  const Vector3 p = mTransform->position();
  BulletPools::Bullet().CreateBullet(m_Entity.Get(), 1019, Vector3(p.x, 0, p.z), 0);
  BulletBase::OnDeInit();
}

void Bullet1029::OnInit() {
  BulletBase::OnInit();
  // Puts the first drop one perdis away again, so that a bullet initialised anew does not go on
  // from its last flight.
  curdis = perdis;
}

void Bullet1029::OnUpdate() {
  BulletBase::OnUpdate();
  // Checked after the base update, so it sees the distance this move reached. One update drops at
  // most one pair; if a move covers several perdis, the other pairs follow on later updates.
  if (!bInit || CurrentDistance < curdis) return;
  curdis += perdis;
  const Vector3 p = mTransform->position();
  const float heading = bulletAngle;
  // One to each side of the flight: a heading of 30 gives 120 and -60.
  BulletPools::Bullet().CreateBullet(m_Entity.Get(), 3005, p, heading + 90);
  BulletPools::Bullet().CreateBullet(m_Entity.Get(), 3005, p, heading - 90);
}

void Bullet1032::OnInit() {
  BulletBase::OnInit();
  waittime = 1.3f;
  currentrotateangle = 0;
  move1time = 0.3f;
  currenttime = Updater::AliveTime();
}

// Replaces the base movement with three phases: straight flight up to 0.3 s, hanging still up to
// 1.3 s, then flight that turns toward the shooter's target.
void Bullet1032::OnUpdate() {
  const float t = Updater::AliveTime() - currenttime;
  float d = FrameDistance();
  if (t < move1time) {
  } else if (t < waittime) {
    // A step of 0 also leaves CurrentDistance alone, so the hanging uses up none of the range.
    d = 0;
  } else {
    EntityBase* shooter = m_Entity.Get();
    EntityBase* target = shooter != nullptr ? shooter->m_HatredTarget() : nullptr;
    // maxangle limits the sum of all turns, not a single one. Once it is used up, or without a
    // shooter or target, the shot flies straight on.
    if (target != nullptr && currentrotateangle < maxangle) {
      const Vector3 p = mTransform->position();
      const Vector3 tp = target->position();
      const float h = Zek::Util::Utils::getAngle(tp.x - p.x, tp.z - p.z);
      const float c = bulletAngle;
      const float b = Zek::Util::MathZek::MoveTowardsAngle(c, h, perangle);
      // Takes the short way round when the angles lie on both sides of 360: from 359 to 2 the
      // three values are 357, 717 and 3, and 3 is added.
      currentrotateangle += std::min({std::fabs(c - b), std::fabs(c - b + 360), std::fabs(c - b - 360)});
      bulletAngle = b;
      UpdateMoveDirection();
    }
  }
  mTransform->SetPosition(mTransform->position() + Vector3(d * moveX, 0, d * moveY * 1.23f));
  CurrentDistance += d;
  if (CurrentDistance >= mDistance) overDistance();
}

void Bullet1046::OnInit() {
  BulletBase::OnInit();
  // Scales the speed that the base OnInit leaves, so that call has to come first.
  mSpeed *= GameLogic::Random(0.5f, 1.2f);
  Parabola_MaxHeight = GameLogic::Random(3.0f, 8.0f);
  PosFromStart2Target = GameLogic::Random(3.0f, 7.0f);
  const float s = GameLogic::Random(0.6f, 1.0f);
  mTransform->SetLocalScale(Vector3(s, s, s));
  // The trail gets the same factor as the body, so their widths stay in proportion.
  if (mTrailCtrl) mTrailCtrl->UpdateTrailWidthScale(s);
}

void Bullet1047::OnInit() {
  BulletBase::OnInit();
  mSpeed *= GameLogic::Random(1.0f, 1.5f);
  Parabola_MaxHeight = GameLogic::Random(2.0f, 5.0f);
  EntityBase* shooter = m_Entity.Get();
  engine::GameObject* target = shooter != nullptr ? GameLogic::FindTarget(shooter->gameObject()) : nullptr;
  PosFromStart2Target = GameLogic::Random(-3.0f, 3.0f);
  // The draw is an offset from the target's distance: 6 away with a draw of -2 gives 4.
  if (target != nullptr) PosFromStart2Target += Vector3::Distance(target->transform()->position(), shooter->position());
}

void Bullet1063::OnInit() {
  Bullet5046::OnInit();
  bFlyRotate = false;
  mTransform->SetLocalRotation(Quaternion::Identity());
  onetime = 2;
  movedis = 2;
  curveId = 100011;
  // Fetched again because curveId has just changed; the pointer refers to the table's own curve
  // and is not owned here.
  curve = &TableTool::CurveQueries::GetCurve(curveId);
}

void Bullet1064::AwakeInit() {
  Parabola_MaxHeight = 4;
  // Looked up once and null when the model has no such child, hence the checks before each use.
  fire = mTransform->Find("fire");
}

void Bullet1064::SetTarget(EntityBase* entity, int32_t size) {
  BulletBase::SetTarget(entity, size);
  PosFromStart2Target = std::max(PosFromStart2Target, 3.0f);
}

void Bullet1064::OnInit() {
  // Undoes the swap ParabolaOver makes on landing: the body shows again and the fire is hidden.
  BulletModelShow(true);
  if (fire != nullptr) fire->gameObject()->SetActive(false);
}

void Bullet1064::UpdateProcess() {
  BulletBase::UpdateProcess();
  SpinChild(*this, 0, 20);
}

void Bullet1064::OnUpdate() {
  BulletBase::OnUpdate();
  // Grows per update, not per second: ten updates add 1 to the speed.
  mSpeed += 0.1f;
}

// Turns the landed lob into a burning patch: it stops, swaps its body for the fire and keeps its
// box on for most of the time left.
void Bullet1064::ParabolaOver() {
  mTransform->SetRotation(Quaternion::Identity());
  bbMoveEnable = false;
  BulletModelShow(false);
  if (fire != nullptr) fire->gameObject()->SetActive(true);
  BoxEnable(true);
  const float alive = m_Data != nullptr ? static_cast<float>(m_Data->AliveTime) / 1000.0f : 0.0f;
  engine::SequencePtr seq = mSeqPool.Get();
  // The box goes off 0.4 s before the end: an AliveTime of 3000 gives 3 s, with the box off at 2.6
  // s. Below 400 the wait is held at 0 instead of going negative.
  seq->AppendInterval(std::max(0.0f, alive - 0.4f));
  // Captures the bare `this`, so the sequence must not outlive the bullet.
  seq->AppendCallback([this] { BoxEnable(false); });
  mCondition = ConditionBase::Create<ConditionTime>();
  mCondition->time = alive;
}

void Bullet1065::OnSetBulletAttribute() {
  if (!mBulletTransmit.attribute) return;
  // A reference, so the change lands in the transmitted attribute itself and not in a copy.
  auto& rw = mBulletTransmit.attribute->ReboundWall;
  rw.count = 1;
  rw.min = 20;
  rw.max = 20;
  mReboundWallCount = mReboundWallMaxCount = rw.Value();
}

void Bullet1118::SetTarget(EntityBase* entity, int32_t size) {
  BulletBase::SetTarget(entity, size);
  PosFromStart2Target = std::max(PosFromStart2Target, 3.0f);
  // Switched off again in OnDeInit with the same size and position; the two calls belong together.
  if (EntityBase* shooter = m_Entity.Get()) shooter->updateTargetCircle(true, 2.5f, TargetPosition);
}

void Bullet1118::OnDeInit() {
  // Comes before the base clean-up because it still needs the shooter and TargetPosition.
  if (EntityBase* shooter = m_Entity.Get()) shooter->updateTargetCircle(false, 2.5f, TargetPosition);
  BulletBase::OnDeInit();
}

void Bullet1118::UpdateProcess() {
  BulletBase::UpdateProcess();
  SpinChild(*this, -20, 0);
}

void Bullet1118::ShowDeadEffect() {
  EntityManager* entities = EntityManager::Current();
  EntityBase* hero = entities != nullptr ? entities->Self() : nullptr;
  BulletBase* boom = BulletPools::Bullet().CreateBoomBullet2(hero, mTransform->position(), 1, 3, 0, 1, false);
  // Without the blast bullet the base's dead effect is left out as well.
  if (boom == nullptr) return;
  boom->mBulletTransmit.SetHitStructElement(EElementType::ePoison);
  BulletBase::ShowDeadEffect();
}

void Bullet1119::OnUpdate() {
  BulletBase::OnUpdate();
  mSpeed += 0.1f;
}

void Bullet1119::ShowDeadEffect() {
  // The row's own dead effect, not the flame patch's.
  BulletBase::ShowDeadEffect();  // NOLINT(bugprone-parent-virtual-call)
  EntityManager* entities = EntityManager::Current();
  EntityBase* hero = entities != nullptr ? entities->Self() : nullptr;
  // The dead effect has been shown by now, so a missing hero costs only the buff.
  if (entities == nullptr || hero == nullptr) return;
  // The query's list is shared: copy it before sending anything.
  const std::vector<EntityBase*> near = entities->GetRoundPosEntities(mTransform->position(), 3, false);
  for (EntityBase* e : near)
    if (e != nullptr && e != hero) GameLogic::SendBuff(e, 2052, {});
}

namespace {
// The constant exists to run these calls while the program's statics are set up. A bullet class
// added to this group needs its own line here.
const bool kBullet1018_1119Registered = [] {
  RegisterBulletType<Bullet1018>("Bullet1018");
  RegisterBulletType<Bullet1022>("Bullet1022");
  RegisterBulletType<Bullet1028>("Bullet1028");
  RegisterBulletType<Bullet1029>("Bullet1029");
  RegisterBulletType<Bullet1032>("Bullet1032");
  RegisterBulletType<Bullet1034>("Bullet1034");
  RegisterBulletType<Bullet1036>("Bullet1036");
  RegisterBulletType<Bullet1046>("Bullet1046");
  RegisterBulletType<Bullet1047>("Bullet1047");
  RegisterBulletType<Bullet1063>("Bullet1063");
  RegisterBulletType<Bullet1064>("Bullet1064");
  RegisterBulletType<Bullet1065>("Bullet1065");
  RegisterBulletType<Bullet1118>("Bullet1118");
  RegisterBulletType<Bullet1119>("Bullet1119");
  return true;
}();
}  // namespace
