// The move controller's stick and AI-move flows, speed by record, the dash
// and the per-step motion with the hero's wall clipping (every body's own
// stop at walls is in its relative move).
#include "entity_view/MoveControl.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "battle/GameLogic.h"
#include "battle/GameManager.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHitCtrl.h"
#include "entity_view/AttackControl.h"
#include "entity_view/BodyMask.h"
#include "framework/data/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "ui/ScrollCircle.h"

using engine::Vector3;

namespace {

constexpr std::string_view kMoveJoy = "MoveJoy";

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool IsZero(Vector3 v) { return v == Vector3(0, 0, 0); }
const char* Bool(bool b) { return b ? "True" : "False"; }

// The move-stick log lines are made on the stack: every AI step sends them.
void LogMoveLine(const char* what, bool moving) {
  char line[64];
  // format_to_n writes at most 64 bytes but reports the length of the full text, hence the min on
  // the next line.
  const auto out = fmt::format_to_n(line, sizeof line, "{} {}", what, Bool(moving));
  engine::Log::Info(std::string_view(line, std::min(out.size, sizeof line)));
}

}  // namespace

// The stick events and the speed event hold callbacks into this object, so both must be dropped
// before it goes.
MoveControl::~MoveControl() {
  RemoveJoyEvent();
  UnsubscribeSpeed();
}

void MoveControl::UnsubscribeSpeed() {
  EntityBase* owner = subscribedAttributeOwner_;
  // Cleared before the checks, so a second call finds no owner and does nothing.
  subscribedAttributeOwner_ = nullptr;
  if (owner != nullptr && owner->IsAlive() && owner->m_EntityData != nullptr && owner->m_EntityData->attribute)
    owner->m_EntityData->attribute->OnMoveSpeedUpdate.Remove(
        engine::Callback<void()>(this, &MoveControl::OnSpeedAttributeChanged));
}

// Replaces each non-finite field on its own and keeps the others. A cleared _moveDirection makes
// MoveDirection() fall back to the facing.
JoyData MoveControl::Sanitised(JoyData data) {
  if (!Finite(data.direction)) data.direction = Vector3();
  if (!Finite(data._moveDirection)) data._moveDirection = Vector3();
  if (!std::isfinite(data.angle)) data.angle = 0;
  if (!std::isfinite(data.length)) data.length = 0;
  return data;
}

void MoveControl::Init(EntityBase* entity) {
  // A pooled entity is initialised again: its old subscription goes first.
  UnsubscribeSpeed();
  m_Entity = entity;
  currentState = MoveState::Normal;
  if (entity != nullptr && entity->m_EntityData != nullptr && entity->m_EntityData->attribute) {
    entity->m_EntityData->attribute->OnMoveSpeedUpdate.Add(
        engine::Callback<void()>(this, &MoveControl::OnSpeedAttributeChanged));
    // Remembered apart from m_Entity, so that UnsubscribeSpeed still reaches the entity subscribed
    // to after Init has been given another one.
    subscribedAttributeOwner_ = entity;
  }
  OnInit();
}

// Drops the stick events only; the speed subscription stays until the next Init or the destructor.
void MoveControl::DeInit() { RemoveJoyEvent(); }

void MoveControl::RegisterJoyEvent() {
  // Needs Init first, since the entity decides: the player's own hero listens, partners and others
  // do not. bRegister keeps a second call from adding the handlers twice.
  if (bRegister || m_Entity == nullptr || !m_Entity->IsSelf() || m_Entity->IsPartner) return;
  bRegister = true;
  ScrollCircle::On_JoyTouchStart().Add(engine::Callback<void(JoyData)>(this, &MoveControl::OnHeroMoveStart));
  ScrollCircle::On_JoyTouching().Add(engine::Callback<void(JoyData)>(this, &MoveControl::OnHeroMoving));
  ScrollCircle::On_JoyTouchEnd().Add(engine::Callback<void(JoyData)>(this, &MoveControl::OnHeroMoveEnd));
  ScrollCircle::On_DashPress().Add(engine::Callback<void()>(this, &MoveControl::OnRollingDash));
}

void MoveControl::RemoveJoyEvent() {
  if (!bRegister) return;
  bRegister = false;
  ScrollCircle::On_JoyTouchStart().Remove(engine::Callback<void(JoyData)>(this, &MoveControl::OnHeroMoveStart));
  ScrollCircle::On_JoyTouching().Remove(engine::Callback<void(JoyData)>(this, &MoveControl::OnHeroMoving));
  ScrollCircle::On_JoyTouchEnd().Remove(engine::Callback<void(JoyData)>(this, &MoveControl::OnHeroMoveEnd));
  ScrollCircle::On_DashPress().Remove(engine::Callback<void()>(this, &MoveControl::OnRollingDash));
}

// ---- Helpers -------------------------------------------------------------------------

AttackControl* MoveControl::Aim() const {
  // Null without an entity, without an aim controller, or when the controller is of another class,
  // so callers test the result.
  return m_Entity != nullptr ? dynamic_cast<AttackControl*>(m_Entity->m_AttackCtrl.get()) : nullptr;
}

// HP below 1 counts as dead, and so does a missing entity or missing data. Handlers that pass this
// test can therefore use m_Entity without a check of their own.
bool MoveControl::OwnerDead() const {
  return m_Entity == nullptr || m_Entity->m_EntityData == nullptr || m_Entity->m_EntityData->CurrentHP < 1;
}

float MoveControl::Speed() const {
  return m_Entity != nullptr && m_Entity->m_EntityData != nullptr ? m_Entity->m_EntityData->GetSpeed() : 0.0f;
}

void MoveControl::SendAnimation(std::string_view state) {
  if (m_Entity != nullptr && m_Entity->m_AniCtrl) m_Entity->m_AniCtrl->SendEvent(state);
}

void MoveControl::SetAnimatorBool(std::string_view name, bool value) {
  if (m_Entity != nullptr && m_Entity->m_AniCtrl) m_Entity->m_AniCtrl->SetAnimatorBool(name, value);
}

bool MoveControl::IsHero() const { return m_Entity != nullptr && (m_Entity->IsSelf() || m_Entity->IsPartner); }

// ---- Start and end -------------------------------------------------------------------

void MoveControl::SetRunning() {
  if (GameManager* game = GameLogic::Game()) game->SetRunning();
}

void MoveControl::PlayWalk() {
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayWalk();
}

void MoveControl::StopWalk() {
  if (SoundManager::Instance != nullptr) SoundManager::Instance->StopWalk();
}

void MoveControl::MoveStart(std::string_view action) {
  bMoveing = true;
  bTouchMove = true;
  m_Entity->OnMoveEvent.Invoke(true);
  SendAnimation(action);
  // Other bodies share this path through the AI moves, but the game's running state and the
  // walking sound follow the player's own hero alone.
  if (m_Entity->IsSelf()) {
    SetRunning();
    PlayWalk();
  }
  SetAnimatorBool("TouchMoveJoy", true);
  MoveStartVirtual();
}

// Leaves bTouchMove as it is, which lets SetMoving take the move up again later.
void MoveControl::MoveEnd() {
  if (!bMoveing) return;
  bMoveing = false;
  SendAnimation("Idle");
  if (AttackControl* aim = Aim()) aim->MoveEndCallBack();
  MoveDirection = Vector3();
}

// MoveEnd returns early for a body already at rest, so the directions and the animator flag are
// cleared here in either case.
void MoveControl::HeroMoveEndForce() {
  MoveDirection = Vector3();
  MoveEnd();
  SetAnimatorBool("TouchMoveJoy", false);
  joyDataDir = Vector3();
  MoveDirection = Vector3();
  MoveEndVirtual();
}

void MoveControl::SetMoving(bool moving) {
  // bTouchMove marks a move still asked for, bMoveing a body under way. SetMoving(false) thus
  // pauses a held move and SetMoving(true) resumes it, while after OnMoveEnd or OnHeroMoveEnd
  // neither has an effect.
  if (!bTouchMove) return;
  if (moving && !bMoveing) {
    MoveStart("Run");
  } else if (!moving && bMoveing) {
    MoveEnd();
  }
}

// ---- AI moves ------------------------------------------------------------------------

void MoveControl::AIMoveStart(const JoyData& data) {
  // The AI entries check bMoveing, so a repeated start does not replay the animation or raise
  // OnMoveEvent twice, and a step or end without a start is ignored.
  if (!bMoveing) OnMoveStart(data);
}
void MoveControl::AIMoving(const JoyData& data) {
  if (bMoveing) OnMoving(data);
}
void MoveControl::AIMoveEnd(const JoyData& data) {
  if (bMoveing) OnMoveEnd(data);
}

void MoveControl::OnMoveStart(const JoyData& data) {
  if (OwnerDead() || data.name != kMoveJoy) return;
  MoveStart(data.action);
}

void MoveControl::OnMoving(const JoyData& raw) {
  if (OwnerDead() || raw.name != kMoveJoy) return;
  const JoyData data = Sanitised(raw);
  AttackControl* aim = Aim();
  const bool attacking = aim != nullptr && aim->GetAttacking();
  if (!bMoveing && !attacking) {
    // A body at rest is started first, so that Moving runs with the flags, events and animation of
    // a begun move.
    OnMoveStart(data);
    if (!bMoveing) return;
  }
  if (attacking) {
    // Unlike the hero in OnHeroMoving, a body on this path does not walk while it attacks: MoveEnd
    // clears bMoveing and the step normally ends here.
    MoveEnd();
    if (!bMoveing) return;
  }
  Moving(data);
}

void MoveControl::Moving(const JoyData& data) {
  // Stored first because OnMoveSpeedUpdate computes the travel from m_JoyData.
  m_JoyData = data;
  // Turned before OnMoveSpeedUpdate, which reads the aim's updateangley for a body without a
  // travel direction of its own.
  if (AttackControl* aim = Aim()) aim->RotateHero(data.angle);
  m_Entity->OnKeepMoving.Invoke();
  OnMoveSpeedUpdate();
  MovingVirtual(data);
}

void MoveControl::OnMoveEnd(const JoyData& data) {
  if (OwnerDead() || data.name != kMoveJoy) return;
  // Cleared before the listeners run: with it false, neither SetMoving nor OnMoveSpeedUpdate can
  // set the body going again.
  bTouchMove = false;
  m_Entity->OnMoveEvent.Invoke(false);
  MoveEnd();
  if (m_Entity->IsSelf()) StopWalk();
  SetAnimatorBool("TouchMoveJoy", false);
  MoveDirection = Vector3();
  MoveEndVirtual();
}

// ---- The stick -------------------------------------------------------------------------

void MoveControl::OnHeroMoveStart(JoyData data) {
  LogMoveLine("OnHeroMoveStart", bMoveing);
  if (OwnerDead() || data.name != kMoveJoy) return;
  bMoveing = true;
  bTouchMove = true;
  // A parkour hero is driven by UpdateProgress, so only the two flags are set; the event, the
  // sound and the animator flag are left out here and, to match, in OnHeroMoveEnd.
  if (IsHero() && m_Entity->isParkourMode) return;
  m_Entity->OnMoveEvent.Invoke(true);
  SetRunning();
  PlayWalk();
  SetAnimatorBool("TouchMoveJoy", true);
  MoveStartVirtual();
}

void MoveControl::OnHeroMoving(JoyData raw) {
  if (OwnerDead() || raw.name != kMoveJoy) return;
  const JoyData data = Sanitised(std::move(raw));
  m_JoyData = data;
  m_Entity->OnKeepMoving.Invoke();
  AttackControl* aim = Aim();
  // During an attack the hero still travels with the stick, but this handler leaves its animation
  // and facing alone; only the direction and speed below are updated.
  if (aim == nullptr || !aim->GetAttacking()) {
    // Sent only when another state is playing, since this runs for every stick event and would
    // otherwise keep restarting the run.
    if (m_Entity->m_AniCtrl && !m_Entity->m_AniCtrl->IsCurrentState(data.action))
      m_Entity->m_AniCtrl->SendEvent(data.action);
    if (aim != nullptr && !(IsHero() && m_Entity->isParkourMode)) aim->RotateHero(data.angle);
  }
  // Kept for UpdateAttackTreeProperty, which turns it into the attack blend values.
  joyDataDir = data.direction;
  OnMoveSpeedUpdate();
  MovingVirtual(data);
}

void MoveControl::OnHeroMoveEnd(JoyData data) {
  LogMoveLine("OnHeroMoveEnd", bMoveing);
  if (OwnerDead() || data.name != kMoveJoy) return;
  bTouchMove = false;
  if (IsHero() && m_Entity->isParkourMode) {
    // Letting go does not end a parkour run: bMoveing stays true, and the next UpdateProgress sets
    // the forward speed again.
    MoveDirection = Vector3();
    return;
  }
  m_Entity->OnMoveEvent.Invoke(false);
  MoveEnd();
  StopWalk();
  SetAnimatorBool("TouchMoveJoy", false);
  joyDataDir = Vector3();
  MoveDirection = Vector3();
  MoveEndVirtual();
}

// ---- Speed and dash ------------------------------------------------------------------------

void MoveControl::OnMoveSpeedUpdate() {
  // In any other state the direction is left alone, so a stick event does not replace the
  // knock-back or the stop that UpdateProgress applies.
  if (!bTouchMove || m_Entity == nullptr || m_Entity->m_State != EntityState::Normal) return;
  const float speed = Speed();
  if (IsHero()) {
    // The record's vector is not normalised, so its length scales the speed: (0.5, 0, 0) at speed
    // 4 gives (2, 0, 0).
    MoveDirection = m_JoyData.MoveDirection() * speed;
  } else if (!IsZero(m_JoyData._moveDirection)) {
    MoveDirection = m_JoyData._moveDirection * speed;
  } else {
    AttackControl* aim = Aim();
    // Without a travel direction the body follows the aim's angle, and the record supplies only
    // the length. At 90 degrees, speed 4 and length 1 the result is about (4, 0, 0), since 0
    // degrees points along +z.
    Moving_angle = aim != nullptr ? aim->updateangley : 0.0f;
    const float r = Moving_angle * 0.017453292f;
    Moving_dir = Vector3(std::sin(r), 0, std::cos(r));
    MoveDirection = Moving_dir * speed * m_JoyData.MoveDirection().Magnitude();
  }
}

void MoveControl::OnRollingDash() {
  // A dash starts only out of a move, and a press during a dash is ignored, so it cannot be
  // prolonged by pressing again.
  if (!bMoveing || OwnerDead() || currentState == MoveState::Rolling) return;
  currentState = MoveState::Rolling;
  // UpdateProgress multiplies this by 0.9 per step until it is no more than the normal speed. With
  // an unchanged speed that takes 16 steps, as 5 * 0.9^15 is about 1.03 and 5 * 0.9^16 about 0.93.
  RollingSpeed = 5.0f * Speed();
  SendAnimation("Roll");
  engine::Log::Info(fmt::format("OnRollingDash {}", "Roll"));
}

void MoveControl::InitParkourJoyData() {
  m_ParkourJoyData.name = "MoveJoy";
  m_ParkourJoyData.direction = Vector3(1, 0, 0);
  m_ParkourJoyData._moveDirection = Vector3();
  // 90 degrees is the heading of +x, so angle and direction must be changed together.
  m_ParkourJoyData.angle = 90;
  m_ParkourJoyData.length = 0;
  m_ParkourJoyData.type = 0;
  m_ParkourJoyData.action = "Run";
}

// ---- The per-step motion ----------------------------------------------------------------------

void MoveControl::UpdateProgress() {
  // 1. Nothing for a body gone or dead
  if (m_Entity == nullptr || m_Entity->gameObject() == nullptr || OwnerDead()) return;
  // 2, 3. Knocked back, or held by a skill
  if (m_Entity->m_State == EntityState::Hitted) MoveDirection = m_Entity->HittedDirection * m_Entity->HittedV;
  // A zero direction also skips the whole move below, so a dash neither advances nor decays while
  // a skill holds the body.
  if (m_Entity->m_State == EntityState::Skill) MoveDirection = Vector3();
  const bool hero = IsHero();
  const float speed = Speed();
  // 4. Parkour runs
  if (hero && m_Entity->isParkourMode) {
    if (m_Entity->m_AniCtrl && !m_Entity->m_AniCtrl->IsCurrentState("Run")) m_Entity->m_AniCtrl->SendEvent("Run");
    // Only x is forced, so the z set from the stick still steers the runner sideways.
    MoveDirection.x = 1.5f * speed;
    if (AttackControl* aim = Aim()) aim->RotateHero(90);
  }
  // 5. The move itself
  if (GameLogic::Release() != nullptr && !IsZero(MoveDirection) && Finite(MoveDirection)) {
    const Vector3 pos = m_Entity->position();
    std::vector<engine::Collider*> own;
    Vector3 step;
    if (currentState == MoveState::Rolling) {
      // 5.1: the decay comes first, so the first dash step is at 4.5 x speed.
      RollingSpeed *= 0.9f;
      // Read anew at each step, so the stick can bend a dash under way.
      Rolling_dir = m_JoyData.MoveDirection() * RollingSpeed;
      step = Rolling_dir * engine::Time::deltaTime();
      const float len = step.Magnitude();
      if (len > 0) {
        // The ray starts inside the entity's own colliders, which it does not see.
        m_Entity->gameObject()->GetComponents(own);
        engine::RaycastHit hit;
        // A hit within the step's length cancels the step instead of shortening it, but the dash
        // speed has already decayed, so a blocked dash still comes to its end.
        if (engine::Physics::Raycast(pos, Rolling_dir, hit, len, engine::Physics::kAllLayers,
                                     engine::QueryTriggerInteraction::UseGlobal, own))
          step = Vector3();
      }
      if (RollingSpeed <= speed) {
        currentState = MoveState::Normal;
        SendAnimation("Run");
      }
    } else {
      // 5.2. By the frame's time
      step = MoveDirection * engine::Time::deltaTime();
    }
    // 5.3. The hero by the smoothed time
    if (hero) {
      // A dash step is left as computed above; replacing it would lose both its speed and the
      // ray's cancellation.
      if (currentState == MoveState::Normal) step = MoveDirection * engine::Time::smoothDeltaTime();
      const int32_t mask = EntityHitCtrl::AllWallsMask();
      // Clips one axis at a time, so a hero pushing diagonally into a wall loses the blocked part
      // and slides along with the other.
      auto clip = [&](Vector3 axis) {
        if (IsZero(axis)) return axis;
        const Vector3 unit = axis.Normalized();
        engine::RaycastHit hit;
        // The line reaches kWallGap past the step, so the hero stops that far from the wall. With
        // a wall 2 units ahead the longest step is 2 - kWallGap; from closer than the gap the
        // result points backward and moves the hero out again.
        if (engine::Physics::Linecast(pos, pos + axis + unit * kWallGap, hit, mask))
          return hit.point - pos - unit * kWallGap;
        return axis;
      };
      const Vector3 x = clip(Vector3(step.x, 0, 0));
      const Vector3 z = clip(Vector3(0, 0, step.z));
      // Any vertical part of the step is dropped here, for the hero only.
      step = x + z;
    }
    // 5.4. Moved
    Update_Speed = step;
    m_Entity->SelfMoveBy(step);
    // The draw order follows the body's depth after every step.
    if (auto* body = dynamic_cast<BodyMask*>(m_Entity->m_Body.Get())) body->SetOrder();
  }
  // 6. The hero's aim
  if (hero) UpdateAttackTreeProperty();
}

void MoveControl::UpdateAttackTreeProperty() {
  AttackControl* aim = Aim();
  const bool attacking = aim != nullptr && aim->GetAttacking();
  if (!m_Entity->m_AniCtrl) return;
  m_Entity->m_AniCtrl->SetAnimatorBool("isAttack", attacking);
  m_Entity->m_AniCtrl->SetAnimatorBool("isMoving", bMoveing);
  // Outside an attack the two blend values keep their last setting; only the flags above are
  // refreshed.
  if (!attacking) return;
  engine::GameObject* body = m_Entity->child.Get();
  engine::Transform* frame = body != nullptr ? body->transform() : m_Entity->transform();
  // Expressed in the body's own frame, so the blend depends on the facing: with body and stick
  // both toward +x the result is (0, 0, 1), straight ahead, and with the stick toward -x it is (0,
  // 0, -1), walking backward.
  const Vector3 v = frame->InverseTransformDirection(joyDataDir).Normalized();
  m_Entity->m_AniCtrl->SetAnimatorFloat("attackX", v.x);
  m_Entity->m_AniCtrl->SetAnimatorFloat("attackZ", v.z);
}
