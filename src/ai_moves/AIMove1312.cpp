// Moves 1312, 1313 and 1314: the sprint chases.
#include "ai_moves/AIMove1312.h"

#include "ai_moves/AIMoveRegistry.h"
#include "ai_moves/AIMoveSteps.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entity_view/AttackControl.h"
#include "entity_view/BodyMask.h"
#include "framework/util/Utils.h"
#include "maps/RayCastManager.h"
#include "platform/core/BlockPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/tween/Tweens.h"
#include "weapons/BulletHelper.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/FollowingBullet.h"

using engine::Vector3;

namespace {
constexpr float kFindDelay = 0.7f;
// Seconds the entity still waits after its sprint clip has played out, before the run ends.
constexpr float kEndWait = 2;

// The bonus in ten-thousandths of the current speed: a speedAdd of 2 at a speed of 4 gives 5000.
// It is computed once at construction, so StagesStart and SprintStop add and remove the same
// amount.
int64_t AIMove1312SpeedRate(const EntityBase* entity, float speedAdd) {
  const float speed = AIMoveSteps::Speed(entity);
  return speed > 0 ? static_cast<int64_t>(speedAdd / speed * 10000.0f) : 0;
}

void AIMove1312MapClip(EntityBase* e, const char* state, const char* clip) {
  if (e != nullptr && e->m_AniCtrl) e->m_AniCtrl->SetString(state, clip);
}
}  // namespace

AIMove1312::AIMove1312(EntityBase* entity, float speedadd, float nearpos, bool isfly, const char* className)
    : AIMove1086(entity, nearpos, isfly, className),
      speedAdd(speedadd),
      speedRate(AIMove1312SpeedRate(entity, speedadd)) {}

// The tween moves the entity and its completion callback captures this object, so it must not run
// on after the move is gone.
AIMove1312::~AIMove1312() {
  if (moveTween) moveTween->Kill();
}

// Null when the current target is not a hero. AISprint then returns without a sprint and the chase
// simply settles and ends.
EntityHero* AIMove1312::HatredHero() const {
  EntityBase* e = Entity();
  return e != nullptr ? dynamic_cast<EntityHero*>(e->m_HatredTarget()) : nullptr;
}

// Falls back to the entity's own transform when the body has no such point, so a bullet still has
// a place to start from.
engine::Transform* AIMove1312::BulletPoint(size_t index) const {
  EntityBase* e = Entity();
  if (e == nullptr) return nullptr;
  if (e->m_Body != nullptr && index < e->m_Body->BulletList.size() && e->m_Body->BulletList[index] != nullptr)
    return e->m_Body->BulletList[index];
  return e->transform();
}

void AIMove1312::Bind(const char* event, void (AIMove1312::*op)()) {
  EntityBase* e = Entity();
  auto* body = e != nullptr ? dynamic_cast<BodyMask*>(e->m_Body.Get()) : nullptr;
  if (body == nullptr) return;
  // A body without the event only reports it: nothing to bind.
  if (!body->HasAnimatorEvent(event)) {
    body->AddAnimatorEvents(event, {});
    return;
  }
  // The callback stays on the body after the run, so it holds only a weak link to the run's token.
  // Once the token is false, or gone along with the move, it returns before touching this object.
  std::weak_ptr<bool> run = run_;
  body->AddAnimatorEvents(event, [this, run, op] {
    if (auto live = run.lock(); live && *live) (this->*op)();
  });
}

// Clears what an earlier run left, then applies the speed bonus and starts the chase. The old
// token is set false before it is replaced, which silences that run's animator events; the new
// serial does the same for its tween.
void AIMove1312::StagesStart(bool parkour) {
  // A run still marked by the last one's late tween starts afresh.
  if (moveTween) moveTween->Kill();
  moveTween.reset();
  isTimer01Start = false;
  timer01 = 0;
  sprinted_ = false;
  if (run_) *run_ = false;
  run_ = engine::MakePooledShared<bool>(true);
  ++runSerial_;
  runLive_ = true;
  // bonusOn_ keeps the bonus from stacking if a run starts while the last one still holds it.
  if (EntityBase* e = Entity(); e != nullptr && e->m_EntityData && !bonusOn_) {
    e->m_EntityData->Modify_AllSpeed(speedRate);
    bonusOn_ = true;
  }
  target = Hero();
  bNear = false;
  neardelaytime = 0.2f;
  findDelay = kFindDelay;
  findpath.clear();
  Find(parkour);
  findTime = Now();
  NextPoint(parkour);
  StartCtrl();
}

void AIMove1312::OnInitBase() {
  StagesStart(true);
  AIMove1312MapClip(Entity(), "Idle", "Idle");
  Bind("Attack02_1", &AIMove1312::MyAttack2_1);
  Bind("Attack02_2", &AIMove1312::MyAttack2_2);
}

// Drives the run: chase until near, one try at a sprint, then a wait. The sprint time passed in
// has to be the one given to SprintTween, as the end wait is worked out from it.
void AIMove1312::StagesTick(const char* clip, float sprintTime, bool parkour) {
  if (bNear) {
    // Without a sprint there is no end wait: the chase settles and ends.
    if (Settled() && !sprinted_) {
      End();
      return;
    }
  } else if (IsNear()) {
    AISprint();
    // No sprint came about, so the chase is stopped and the bonus returned here; a real sprint has
    // done both itself.
    if (!sprinted_) SprintStop();
    bNear = true;
  } else {
    SteerTick(parkour);
  }
  if (isTimer01Start) {
    timer01 += Delta();
    // The clip starts together with the sprint but this timer starts when the sprint is over, so
    // the sprint time is taken off. A 1.5 s clip with a 0.5 s sprint waits 1.5 - 0.5 + 2 = 3 s.
    if (timer01 > AIMoveSteps::AnimTime(Entity(), clip) - sprintTime + kEndWait) {
      isTimer01Start = false;
      End();
    }
  }
}

void AIMove1312::OnUpdate() { StagesTick("Skill02_03", dur, true); }

// May be called several times in a run: the bonus is taken back only while bonusOn_ is set.
void AIMove1312::SprintStop() {
  StopCtrl();
  if (EntityBase* e = Entity(); e != nullptr && e->m_EntityData && bonusOn_) {
    e->m_EntityData->Modify_AllSpeed(-speedRate);
    bonusOn_ = false;
  }
}

void AIMove1312::SprintTween(Vector3 end, float seconds, std::function<void()> done) {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  // Set only once a tween is certain to start. StagesTick reads it to choose between the end wait
  // and plain settling.
  sprinted_ = true;
  sprintDone_ = std::move(done);
  moveTween = engine::Tweens::Move(e->transform(), end, seconds);
  moveTween->OnComplete([this, serial = runSerial_] {
    // A completion that arrives after its run is over is dropped. A tween started under serial 1
    // does nothing once serial 2 has begun, so it cannot start the new run's end wait.
    if (serial != runSerial_ || !runLive_) return;
    isTimer01Start = true;
    if (sprintDone_) sprintDone_();
  });
}

void AIMove1312::AISprint() {
  EntityHero* hero = HatredHero();
  EntityBase* e = Entity();
  if (hero == nullptr || e == nullptr) return;
  // Steering stops before the tween takes over, otherwise both would move the entity.
  SprintStop();
  AIMove1312MapClip(e, "Run", "Run");
  const Vector3 p = hero->GetPassbyPoint(0);
  const Vector3 pos = e->position();
  const Vector3 d = p - pos;
  const Vector3 v = d.Magnitude() > 0 ? d.Normalized() : Vector3();
  const float dist = d.Magnitude();
  float h = 0;
  Vector3 q;
  engine::Collider* hit = nullptr;
  RayCastManager::CastMinDistance(pos, v, engine::LayerMask::GetMask({"Stone"}), h, q, hit);
  // The sprint stops at the first stone in its way or at the hero's point, whichever is nearer.
  // With the point 6 away and a stone at 4 it ends at the stone; with the point 3 away it covers
  // the full 3.
  const Vector3 endPoint = dist > h ? q : pos + v * dist;
  if (AttackControl* aim = Aim()) aim->RotateHero(Zek::Util::Utils::getAngle(v.x, v.z));
  SprintTween(endPoint, dur);
  // The clip is mapped before Skill is played, and it must be the same clip that OnUpdate names
  // for the end wait.
  AIMove1312MapClip(e, "Skill", "Skill02_03");
  AIMoveSteps::Anim(e, "Skill", true);
}

// fx is the caller's own slot: the effect it still holds goes back to the cache before the new one
// replaces it, and OnEnd returns the last one. The bullet is then tied to its body point if it is
// a following one.
void AIMove1312::Attack(int32_t fxId, engine::GameObject*& fx, int32_t bulletId, size_t index) {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  const engine::Transform* body = e->m_Body != nullptr ? e->m_Body->transform() : e->transform();
  if (fx != nullptr) GameLogic::EffectCache(fx);
  fx = BulletHelper::CreateBulletFxWithRotation(e, fxId, e->position(), body->rotation());
  engine::Transform* point = BulletPoint(index);
  BulletBase* bullet = BulletPools::Bullet().CreateBullet(e, bulletId, point->position(), 0);
  SetBullet(bullet, point);
}

void AIMove1312::MyAttack2_1() { Attack(6000022, fx01, 5326, 1); }
void AIMove1312::MyAttack2_2() { Attack(6000023, fx02, 5326, 2); }

void AIMove1312::SetBullet(BulletBase* bullet, engine::Transform* point) {
  if (bullet != nullptr) GameFunctional::FunctionalBullets::FollowingBullet::FollowIfFollowing(bullet, point);
}

void AIMove1312::OnEnd() {
  if (fx01 != nullptr) GameLogic::EffectCache(fx01);
  if (fx02 != nullptr) GameLogic::EffectCache(fx02);
  fx01 = fx02 = nullptr;
  isTimer01Start = false;
  timer01 = 0;
  // A run ended from outside: the sprint no longer drags the entity, its
  // events no longer fire and the bonus goes back once.
  if (moveTween) moveTween->Kill();
  moveTween.reset();
  if (run_) *run_ = false;
  runLive_ = false;
  if (CtrlMoving()) StopCtrl();
  // Returns the bonus of a run that ended before it ever came near the hero.
  SprintStop();
}

// ---- 1313 -------------------------------------------------------------------------------

AIMove1313::AIMove1313(EntityBase* entity, float speedadd, float nearpos, bool isfly, std::function<void()> onstart,
                       std::function<void()> onfinished)
    : AIMove1312(entity, speedadd, nearpos, isfly, "AIMove1313"),
      onSprintStart(std::move(onstart)),
      onSprintFinished(std::move(onfinished)) {}

void AIMove1313::OnInitBase() {
  StagesStart(true);
  AIMove1312MapClip(Entity(), "Idle", "Idle");
  // The cast to a base method pointer is valid because Bind calls it on this object, which is an
  // AIMove1313.
  Bind("Attack01_1", static_cast<void (AIMove1312::*)()>(&AIMove1313::MyAttack1_1));
  // Called here as the chase begins and again in AISprint as the sprint begins, so the callback
  // has to cope with two calls in one run. The test matters because calling an empty std::function
  // throws.
  if (onSprintStart) onSprintStart();
}

void AIMove1313::OnUpdate() { StagesTick("Skill01_03", sprintTime, true); }

void AIMove1313::AISprint() {
  EntityHero* hero = HatredHero();
  EntityBase* e = Entity();
  if (hero == nullptr || e == nullptr) return;
  SprintStop();
  AIMove1312MapClip(e, "Run", "Run");
  const Vector3 pos = e->position();
  const Vector3 d = hero->GetPassbyPoint(0) - pos;
  const Vector3 v = d.Magnitude() > 0 ? d.Normalized() : Vector3();
  const Vector3 flat(v.x, 0, v.z);
  if (AttackControl* aim = Aim()) aim->RotateHero(Zek::Util::Utils::getAngle(flat.x, flat.z));
  float h = 0;
  Vector3 q;
  engine::Collider* hit = nullptr;
  RayCastManager::CastMinDistance(pos, flat, engine::LayerMask::GetMask({"Stone", "MapOutWall"}), h, q, hit);
  if (onSprintStart) onSprintStart();
  // The length does not depend on how far the hero is, so the sprint can carry on past him. Only
  // an obstacle shortens it: a hit at 4 with a sprintDistance of 6 gives 4.
  const float m = std::min(h, sprintDistance);
  // The end point keeps the entity's height. onSprintFinished runs through the completion check in
  // SprintTween, so a run that is already over does not report a finish.
  SprintTween(pos + Vector3(v.x * m, 0, v.z * m), sprintTime, [this] {
    if (onSprintFinished) onSprintFinished();
  });
  AIMove1312MapClip(e, "Skill", "Skill01_03");
  AIMoveSteps::Anim(e, "Skill");
}

void AIMove1313::MyAttack1_1() {  // NOLINT(bugprone-virtual-near-miss): a step of its own
  EntityBase* e = Entity();
  if (e == nullptr) return;
  // Uses the first body point and no effect, so there is nothing for OnEnd to hand back.
  engine::Transform* point = BulletPoint(0);
  SetBullet(BulletPools::Bullet().CreateBullet(e, 5323, point->position(), 0), point);
}

// ---- 1314 -------------------------------------------------------------------------------

void AIMove1314::AISprint() {
  EntityHero* hero = HatredHero();
  EntityBase* e = Entity();
  if (hero == nullptr || e == nullptr) return;
  SprintStop();
  AIMove1312MapClip(e, "Run", "Run");
  const Vector3 p = hero->GetPassbyPoint(0);
  const Vector3 d = p - e->position();
  if (AttackControl* aim = Aim()) aim->RotateHero(Zek::Util::Utils::getAngle(d.x, d.z));
  // Goes straight to the hero's point without a ray cast, so unlike in 1312 and 1313 stones do not
  // shorten the sprint.
  SprintTween(p, sprintTime);
  AIMove1312MapClip(e, "Skill", "Skill02_03");
  AIMoveSteps::Anim(e, "Skill", true);
}

// Both attacks keep their effects in the slots 1312 uses, so its OnEnd returns them as well.
void AIMove1314::MyAttack2_1() { Attack(6000020, fx01, 5324, 1); }
void AIMove1314::MyAttack2_2() { Attack(6000021, fx02, 5324, 2); }

AI_MOVE_REGISTER(AIMove1312, float, float, bool);
AI_MOVE_REGISTER(AIMove1313, float, float, bool);
AI_MOVE_REGISTER(AIMove1314, float, float, bool);
