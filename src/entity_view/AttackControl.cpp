// The aim controller: wanted yaw and model yaw, the turning step, the attack
// stick press and release, target facing and the bomb layer's start and end.
#include "entity_view/AttackControl.h"

#include <cmath>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entity_view/AttackCtrl_Bomberman.h"
#include "framework/driver/Updater.h"
#include "framework/util/MathZek.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "ui/ScrollCircle.h"

using engine::Vector3;
using Zek::Util::MathZek;
using Zek::Util::Utils;

namespace {

// Works with two yaws in degrees: RotateAngle is the wanted one, with Direction as its vector, and
// updateangley is the one the model shows. The attack stick and the facing methods set the wanted
// yaw through RotateHero, and UpdateProgress turns the model toward it step by step and passes the
// result to the owner. Init must come before Start, because the stick events and the bomb layer
// both need m_EntityHero. DeInit takes the subscriptions back and drops the bomb layer.
constexpr std::string_view kAttackJoy = "AttackJoy";
constexpr float kDeg2Rad = 0.017453292f;

// Yaw 0 points along +z and yaw 90 along +x, hence sine for x and cosine for z.
Vector3 HeadingVector(float a) { return {std::sin(a * kDeg2Rad), 0, std::cos(a * kDeg2Rad)}; }

}  // namespace

const std::map<AttackControl::ArrowKey, MoveControl::EMoveDirection>& AttackControl::m_KeyDic() {
  static const std::map<ArrowKey, MoveControl::EMoveDirection> table{
      {ArrowKey::Up, MoveControl::EMoveDirection::Up},
      {ArrowKey::Down, MoveControl::EMoveDirection::Down},
      {ArrowKey::Left, MoveControl::EMoveDirection::Left},
      {ArrowKey::Right, MoveControl::EMoveDirection::Right}};
  return table;
}

const std::map<MoveControl::EMoveDirection, engine::Vector2>& AttackControl::m_DirDic() {
  static const std::map<MoveControl::EMoveDirection, engine::Vector2> table{
      {MoveControl::EMoveDirection::Up, {0, 1}},
      {MoveControl::EMoveDirection::Down, {0, -1}},
      {MoveControl::EMoveDirection::Left, {-1, 0}},
      {MoveControl::EMoveDirection::Right, {1, 0}}};
  return table;
}

AttackControl::AttackControl() = default;

AttackControl::~AttackControl() {
  // The stick callbacks are bound to this object, so they must be gone before it is.
  RemoveJoyEvent();
  if (mBomberman) mBomberman->DeInit();
}

void AttackControl::Init(EntityBase* entity) {
  m_EntityHero = entity;
  m_EntitySelf = entity != nullptr && entity->IsHeroObject() ? entity : nullptr;
  m_JoyData.name = std::string(kAttackJoy);
  child = entity != nullptr ? entity->child : engine::Ref<engine::GameObject>();
}

void AttackControl::Start() {
  RegisterJoyEvent();
  if (m_EntityHero != nullptr && GameLogic::BattleData().Challenge_BombermanEnable()) {
    // Start may run again; the old bomb layer then has to give up its move subscription and its
    // objects before it is replaced.
    if (mBomberman) mBomberman->DeInit();
    mBomberman = std::make_unique<AttackCtrl_Bomberman>();
    mBomberman->Init(m_EntityHero);
  }
  OnStart();
}

void AttackControl::DeInit() {
  RemoveJoyEvent();
  OnDestroys();
}

void AttackControl::OnDestroys() {
  if (!mBomberman) return;
  mBomberman->DeInit();
  mBomberman.reset();
}

void AttackControl::RegisterJoyEvent() {
  // The stick events are shared, so only the entity for which IsSelf holds listens. The flag keeps
  // a second call from subscribing twice.
  if (bRegister || m_EntityHero == nullptr || !m_EntityHero->IsSelf()) return;
  bRegister = true;
  ScrollCircle::On_JoyTouchStart().Add(engine::Callback<void(JoyData)>(this, &AttackControl::OnMoveStart));
  ScrollCircle::On_JoyTouching().Add(engine::Callback<void(JoyData)>(this, &AttackControl::OnMoving));
  ScrollCircle::On_JoyTouchEnd().Add(
      engine::Callback<void(JoyData)>(this, static_cast<void (AttackControl::*)(JoyData)>(&AttackControl::OnMoveEnd)));
}

void AttackControl::RemoveJoyEvent() {
  if (!bRegister) return;
  bRegister = false;
  // Each removal is built from the same object and method as in RegisterJoyEvent; the two lists
  // must be kept in step.
  ScrollCircle::On_JoyTouchStart().Remove(engine::Callback<void(JoyData)>(this, &AttackControl::OnMoveStart));
  ScrollCircle::On_JoyTouching().Remove(engine::Callback<void(JoyData)>(this, &AttackControl::OnMoving));
  ScrollCircle::On_JoyTouchEnd().Remove(
      engine::Callback<void(JoyData)>(this, static_cast<void (AttackControl::*)(JoyData)>(&AttackControl::OnMoveEnd)));
}

// ---- The attack stick ----------------------------------------------------------------

void AttackControl::OnMoveStart(JoyData data) {
  if (data.name != kAttackJoy || m_EntityHero == nullptr) return;
  if (m_EntityHero->m_AniCtrl) m_EntityHero->m_AniCtrl->SendEvent("AttackPrev");
  if (m_EntityHero->m_Weapon) {
    // The target is set before the press is passed on, so the weapon already has it when
    // AttackJoyTouchDown runs.
    m_EntityHero->m_Weapon->Target = m_EntityHero->m_HatredTarget();
    m_EntityHero->m_Weapon->AttackJoyTouchDown();
  }
  if (!m_EntityHero->isForbidAttackRotate) RotateHero(data.angle);
}

void AttackControl::OnMoving(JoyData /*data*/) {}

void AttackControl::OnMoveEnd(JoyData data) {
  if (data.name != kAttackJoy || m_EntityHero == nullptr) return;
  if (m_EntityHero->m_Weapon) m_EntityHero->m_Weapon->AttackJoyTouchUp();
}

bool AttackControl::GetAttacking() const {
  if (m_EntityHero == nullptr || !m_EntityHero->m_AniCtrl) return false;
  return m_EntityHero->m_AniCtrl->IsCurrentState("AttackPrev") || m_EntityHero->m_AniCtrl->IsCurrentState("AttackEnd");
}

// ---- Headings ------------------------------------------------------------------------

void AttackControl::RotateHero(float angle) {
  // A heading that is not a number keeps the last wanted yaw.
  if (!std::isfinite(angle)) return;
  Direction = HeadingVector(angle).Normalized();
  // The remainder keeps its sign: 450 becomes 90, but -90 stays -90, so the wanted yaw can be
  // negative.
  RotateAngle = std::fmod(angle, 360.0f);
}

void AttackControl::RotateHero(EntityBase* other) {
  if (other == nullptr || m_EntityHero == nullptr) return;
  RotateHero(Utils::getAngle(other->position() - m_EntityHero->position()));
  if (m_EntityHero->rvoAgentId >= 1) {
    updateangley = Utils::getAngle(Direction);
    ApplyModelYaw();
  }
}

void AttackControl::RotateHerePos(Vector3 pos) {
  if (m_EntityHero == nullptr) return;
  RotateHero(Utils::getAngle(pos - m_EntityHero->position()));
  if (m_EntityHero->rvoAgentId >= 1) {
    updateangley = Utils::getAngle(Direction);
    ApplyModelYaw();
  }
}

void AttackControl::FaceTarget(EntityBase* target) {
  if (target == nullptr || m_EntityHero == nullptr || target->GetIsDead()) return;
  const Vector3 d = target->position() - m_EntityHero->position();
  float m = std::sqrt(d.x * d.x + d.z * d.z);
  // A target on the same spot has distance 0; dividing by 1 leaves a zero direction instead of
  // NaN. Otherwise an offset of x 3, z 4 becomes 0.6 and 0.8.
  if (m == 0) m = 1;
  m_JoyData.direction = Vector3(d.x / m, 0, d.z / m);
  m_JoyData.angle = Utils::getAngle(m_JoyData.direction);
  RotateHero(m_JoyData.angle);
}

void AttackControl::RotateUpdate(EntityBase* target) {
  if (m_EntityHero == nullptr) return;
  auto* move = dynamic_cast<MoveControl*>(m_EntityHero->m_MoveCtrl.get());
  // A moving owner keeps its heading. An owner whose controller is not a MoveControl counts as
  // standing.
  if (move != nullptr && move->bMoveing) return;
  FaceTarget(target);
}

void AttackControl::RotateUpdateAnyway(EntityBase* target) { FaceTarget(target); }

bool AttackControl::RotateOver() {
  // With 89.4 shown and 90 wanted the gap is 0.6, so the turn counts as finished and the model
  // takes the exact yaw of Direction.
  if (std::fabs(updateangley - RotateAngle) >= 1) return false;
  updateangley = Utils::getAngle(Direction);
  ApplyModelYaw();
  return true;
}

void AttackControl::SetRotate(float angle) {
  if (!std::isfinite(angle)) return;
  // The wanted and the shown yaw are set together, so the next UpdateProgress does not turn the
  // model back.
  RotateAngle = angle;
  Direction = HeadingVector(angle);
  updateangley = angle;
  ApplyModelYaw();
}

float AttackControl::GetHeroRotate(float currenty, float endx, float endy, float framepery) {
  float end = Utils::getAngle(endx, endy);
  // Folds the heading into 0 to 360: -90 stays -90 after the first remainder, then becomes 270.
  end = std::fmod(std::fmod(end, 360.0f) + 360.0f, 360.0f);
  float diff = std::fabs(currenty - end);
  // The second test covers the seam: 359.95 and 0 differ by 359.95, yet are only 0.05 degrees
  // apart.
  if (diff < 0.1f || std::fabs(diff - 360.0f) < 0.1f) return end;
  // The shorter arc: +1 turns toward larger headings.
  float delta = end - currenty;
  // From 350 to 10 the difference of -340 becomes 20, a turn upward. From 10 to 350 it is 340,
  // over 180, so the turn goes down by an arc of 20.
  delta -= std::floor(delta / 360.0f) * 360.0f;
  const float dir = delta > 180.0f ? -1.0f : 1.0f;
  const float arc = dir > 0 ? delta : 360.0f - delta;
  // The cap at the remaining arc prevents overshoot. From 350 toward 10 with a step of 15 this
  // gives 365, which the next line brings back to 5.
  float next = currenty + dir * std::fmin(framepery, arc);
  if (next >= 360.0f) next -= 360.0f;
  if (next < 0) next += 360.0f;
  return Utils::GetFloat2(next);
}

void AttackControl::ApplyModelYaw() {
  if (child == nullptr) return;
  child->transform()->SetLocalRotation(engine::Quaternion::Euler(0, updateangley, 0));
}

// ---- The turning step ----------------------------------------------------------------

void AttackControl::UpdateProgress() {
  EntityBase* owner = m_EntityHero;
  // These early returns also skip the bomb layer at the end, so it stands still while the owner is
  // dead, dizzy or barred from turning.
  if (!bCanRotateP || owner == nullptr || owner->m_EntityData == nullptr || !owner->m_EntityData->attribute) return;
  if (owner->GetIsDead() || owner->m_EntityData->IsDizzy()) return;
  pAliveTime = Zek::Util::Updater::AliveTime();
  const float step =
      Zek::Util::Updater::delta() * static_cast<float>(owner->m_EntityData->attribute->RotateSpeed.Value);
  // The step is the most the model may turn now: a RotateSpeed of 500 and a delta of 0.02 allow 10
  // degrees.
  updateangley = MathZek::MoveTowardsAngle(updateangley, RotateAngle, step);
  if (child != nullptr) {
    engine::Transform* node = child->transform();
    node->SetLocalRotation(engine::Quaternion::Euler(0, updateangley, 0));
    // Read after the local rotation is set; earlier, the owner would get the yaw of the previous
    // step.
    owner->SetEulerAngles(node->eulerAngles());
    if (m_EntitySelf != nullptr) {
      // Only a hero owner has this child turned along with the model; if it is not found, the step
      // goes on without it.
      if (engine::Transform* coin = owner->transform()->Find("Coin_Absorb"))
        coin->SetLocalRotation(node->localRotation());
    }
  }
  if (mBomberman) mBomberman->Update();
}
