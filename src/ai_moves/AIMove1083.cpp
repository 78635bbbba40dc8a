// Moves 1083, 1087, 1204, 1205 and 1122: the straight body-hit charges.
#include "ai_moves/AIMove1083.h"

#include <cmath>
#include <limits>

#include "ai_moves/AIMoveRegistry.h"
#include "ai_moves/AIMoveSteps.h"
#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entity_view/AttackControl.h"
#include "framework/data/SoundManager.h"
#include "framework/util/Utils.h"
#include "platform/core/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using engine::Vector3;

namespace {
constexpr int32_t kChargeBuff1087 = 2083;
constexpr int32_t kChargeSound1087 = 2001091;
constexpr int32_t kBurstBullet1122 = 1305;
constexpr int kBurstShots = 16;
constexpr float kBurstGap = 0.04f;
constexpr float kMinCharge = 5;

void Send1083(EntityBase* e, const char* event, bool force = false) { AIMoveSteps::Anim(e, event, force); }

void MapClip(EntityBase* e, const char* state, const char* clip) {
  if (e != nullptr && e->m_AniCtrl) e->m_AniCtrl->SetString(state, clip);
}

void PlaySound(int32_t id, Vector3 at) {
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayBulletCreate(id, at);
}
}  // namespace

// The target is taken once, when the move is made, and serves all its runs; the runs themselves
// read it through LiveTarget().
AIMove1083::AIMove1083(EntityBase* entity, int32_t steplen, float speedrate, const char* className)
    : AIMoveBase(entity, className), stepLen(steplen), speedRate(speedrate) {
  target = Hero();
  targetRef_ = target;
}

// Resets what a charge measures itself by. Without a live target the target point is the start.
void AIMove1083::StartRun() {
  startPos = Position();
  EntityBase* t = LiveTarget();
  targetPos = t != nullptr ? t->position() : startPos;
  startTime = Now();
  movedis = 0;
}

void AIMove1083::Aim() { AimAtMoveTarget(targetPos); }

// Cuts the budget at the first wall on the way. Aim() and alldis must be set before, since the
// cast uses both; with a zero direction the budget stays as it is.
void AIMove1083::ShortenAtWalls(float radius) {
  EntityBase* e = Entity();
  const Vector3 u = m_MoveData.direction;
  if (e == nullptr || u == Vector3()) return;
  engine::RaycastHit hit;
  // The cast starts 0.1 behind the entity and is 0.1 longer, so that 0.1 is taken off the hit
  // again: a hit at 4.1 leaves a budget of 4.0.
  if (engine::Physics::SphereCast(e->position() - u * 0.1f, radius, u, hit, alldis + 0.1f,
                                  engine::LayerMask::GetMask({"Stone", "Waters", "MapOutWall"})))
    alldis = hit.distance - 0.1f;
}

void AIMove1083::BodyHit(bool on) {
  if (EntityBase* e = Entity(); e != nullptr && e->m_EntityData) e->m_EntityData->setEnableBodyHitRate(on);
}

// Moves one tick along the fixed direction and returns whether the budget is used up. The caller
// must have checked the entity. Contact damage is raised on each step, so callers drop it when the
// charge is over.
bool AIMove1083::ChargeStep() {
  EntityBase* e = Entity();
  BodyHit(true);
  const float speed = e->m_EntityData ? e->m_EntityData->GetSpeed() : 0.0f;
  float step = speed * speedRate * Delta();
  // The last step is trimmed to land exactly on the budget: with 4.9 of 5 covered, a step of 0.3
  // becomes 0.1. Once the budget is covered, further steps are 0.
  if (movedis + step > alldis) step = alldis - movedis;
  movedis += step;
  e->SetPositionBy(m_MoveData.direction * step);
  return movedis >= alldis;
}

void AIMove1083::OnInitBase() {
  EntityBase* e = Entity();
  // The obstacle collider is off for the whole run, wind-up included; OnEnd() switches it on
  // again.
  if (e != nullptr) e->SetObstacleCollider(false);
  StartRun();
  Send1083(e, "Skill");
  Send1083(e, "AttackPrev");
  Aim();
  alldis = static_cast<float>(stepLen);
}

void AIMove1083::OnUpdate() {
  if (Entity() == nullptr) return;
  // The wind-up is measured by Now(), while the charge's steps are scaled by Delta().
  if (Now() - startTime < prevWaitTime) return;
  if (ChargeStep()) {
    BodyHit(false);
    End();
  }
}

void AIMove1083::OnEnd() {
  EntityBase* e = Entity();
  // The raised contact damage belongs to the charge alone, also when the
  // charge is cut short by a stun or the AI.
  BodyHit(false);
  if (e != nullptr) e->SetObstacleCollider(true);
  Send1083(e, "Run");
  Send1083(e, "Idle");
  if (e != nullptr) e->move_target = Vector3();
}

// ---- 1087 -------------------------------------------------------------------------------

void AIMove1087::OnInitBase() {
  EntityBase* e = Entity();
  StartRun();
  Send1083(e, "Call");
  Aim();
  alldis = static_cast<float>(stepLen);
  // Comes after Aim() and the full budget, both of which the wall check needs.
  if (e != nullptr) ShortenAtWalls(e->GetCollidersSize() * 0.999f);
  EntityBase* t = LiveTarget();
  // The marker reaches to the target but not past the budget: a target 8 away with a budget of 5
  // shows 5. A target 3 away shows 3, though the charge still runs the full 5. Without a live
  // target it is 0.
  dis = t != nullptr && e != nullptr ? (t->position() - e->position()).Magnitude() : 0.0f;
  if (alldis < dis) dis = alldis;
  if (e != nullptr) GameLogic::SendBuff(e, e->m_HatredTarget(), kChargeBuff1087, {});
  timer = 0;
}

void AIMove1087::OnUpdate() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  const float elapsed = Now() - startTime;
  if (elapsed < prevWaitTime) {
    // The marker shows only between waitTime and prevWaitTime; after that it is switched off on
    // each tick of the charge.
    if (elapsed > waitTime) e->updateTargetDistence(true, dis, Vector3());
    return;
  }
  e->updateTargetDistence(false, 1, Vector3());
  timer += Delta();
  if (timer > timeAudioDelay) {
    PlaySound(kChargeSound1087, e->position());
    // Adding a delta to minus infinity leaves it there, so the sound plays once per run.
    // OnInitBase() sets the timer back to 0.
    timer = -std::numeric_limits<float>::infinity();
  }
  if (ChargeStep()) {
    BodyHit(false);
    End();
  }
}

// Also clears up after a charge cut short in its wind-up, when the marker may still be showing.
void AIMove1087::OnEnd() {
  BodyHit(false);
  if (EntityBase* e = Entity()) {
    e->updateTargetDistence(false, 1, Vector3());
    e->move_target = Vector3();
  }
}

// ---- 1204, 1205 -------------------------------------------------------------------------

void AIMove1204::StartClip() {
  EntityBase* e = Entity();
  // The clip is mapped before the event is sent, so that the event finds the new mapping.
  MapClip(e, "Skill", "Skill");
  Send1083(e, "Skill");
}

void AIMove1205::StartClip() {
  EntityBase* e = Entity();
  MapClip(e, "Run", "RunOpen");
  Send1083(e, "Run");
}

// Has no wind-up: the charge moves from the first tick.
void AIMove1204::OnInitBase() {
  StartRun();
  StartClip();
  Aim();
  alldis = static_cast<float>(stepLen);
  if (EntityBase* e = Entity()) {
    ShortenAtWalls(e->GetCollidersSize());
    // Applied after the wall check, so a budget cut to 2 becomes 5 again. As the closing animation
    // starts 3.2 before the end, at least 1.8 is run before it.
    if (alldis < kMinCharge) alldis = kMinCharge;
  }
}

void AIMove1204::OnUpdate() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  // Ends within 0.2 of the budget, tested before the step. ChargeStep()'s result can therefore be
  // ignored: a step that covers the rest is noticed on the next tick.
  if (std::fabs(movedis - alldis) <= 0.2f) {
    BodyHit(false);
    End();
    return;
  }
  // With a budget of 10 the closing clip starts at 6.8 covered. It is mapped onto the same "Skill"
  // state, so the event is forced; endPos keeps later ticks from sending it again.
  if (!endPos && std::fabs(movedis - alldis) <= 3.2f) {
    endPos = true;
    MapClip(e, "Skill", "SkillEnd");
    Send1083(e, "Skill", true);
  }
  ChargeStep();
}

void AIMove1204::OnEnd() {
  BodyHit(false);
  if (EntityBase* e = Entity()) e->move_target = Vector3();
}

// ---- 1122 -------------------------------------------------------------------------------

void AIMove1122::OnInitBase() {
  EntityBase* e = Entity();
  shootCount = 0;
  startPos = Position();
  EntityBase* hero = LiveTarget();
  const Vector3 toHero = hero != nullptr ? hero->position() - startPos : Vector3();
  // Only the direction to the hero matters: the aim point lies 10 units along it, however near the
  // hero is. A hero on the same spot leaves the aim point at the start.
  targetPos = startPos + (toHero.Magnitude() > 0 ? toHero.Normalized() * 10.0f : Vector3());
  startTime = Now();
  movedis = 0;
  Send1083(e, "Skill");
  Send1083(e, "AttackPrev");
  Aim();
  alldis = static_cast<float>(stepLen);
  dis = alldis;
  // flying_ records that both fly counts were raised, so OnEnd() takes back exactly what was added
  // and a second start without an end adds nothing.
  if (e != nullptr && e->m_EntityData && !flying_) {
    e->m_EntityData->Modify_FlyStone(1);
    e->m_EntityData->Modify_FlyWater(1);
    flying_ = true;
  }
  soundPending_ = true;
  soundWait_ = shootAudioDelayTime;
}

void AIMove1122::shootBullet() {
  EntityBase* e = Entity();
  if (shootCount > kBurstShots - 1) return;
  engine::Transform* from = e->m_Body != nullptr ? e->m_Body->LeftBullet() : e->transform();
  // Each shot turns 22.5 degrees further, so 16 shots make a full circle: the first goes at the
  // charge's angle plus 20, the last at plus 357.5.
  const float heading = static_cast<float>(shootCount) * 22.5f + m_MoveData.angle + 20.0f;
  BulletPools::Bullet().CreateBullet(e, kBurstBullet1122, from->position(), heading);
  shootCount += 1;
}

void AIMove1122::OnUpdate() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  // Counted before the wind-up check, so the sound's delay runs from the start of the move.
  if (soundPending_) {
    soundWait_ -= Delta();
    if (soundWait_ <= 0) {
      soundPending_ = false;
      PlaySound(clipId, e->position());
    }
  }
  const float elapsed = Now() - startTime;
  if (elapsed < prevWaitTime) {
    if (elapsed > waitTime) e->updateTargetDistence(true, dis, Vector3());
    return;
  }
  e->updateTargetDistence(false, 1, Vector3());
  // The step comes before the shot, so a bullet leaves from the new position.
  const bool covered = ChargeStep();
  // One shot at most per tick, once more than 0.04 s has passed: at 60 ticks a second that is each
  // third tick.
  if (Now() - shootTime > kBurstGap) {
    shootTime = Now();
    shootBullet();
  }
  // Both the distance and the 16 shots must be done. When the distance is covered first, the
  // entity stands, its steps now 0, and fires the rest with contact damage still raised.
  if (covered && shootCount > kBurstShots - 1) {
    BodyHit(false);
    End();
  }
}

void AIMove1122::OnEnd() {
  EntityBase* e = Entity();
  shootCount = 0;
  BodyHit(false);
  // Lowers the counts only if this run raised them, so an end without a start does not push them
  // below their old value.
  if (e != nullptr && e->m_EntityData && flying_) {
    e->m_EntityData->Modify_FlyStone(-1);
    e->m_EntityData->Modify_FlyWater(-1);
  }
  flying_ = false;
  Send1083(e, "Run");
  Send1083(e, "Idle");
  if (e != nullptr) {
    e->updateTargetDistence(false, 1, Vector3());
    e->move_target = Vector3();
  }
  soundPending_ = false;
}

AI_MOVE_REGISTER(AIMove1083, int32_t, float);
AI_MOVE_REGISTER(AIMove1087, int32_t, float);
AI_MOVE_REGISTER(AIMove1204, int32_t, float);
AI_MOVE_REGISTER(AIMove1205, int32_t, float);
AI_MOVE_REGISTER(AIMove1122, int32_t, float);
