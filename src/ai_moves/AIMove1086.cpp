// Moves 1086, 1305, 1306, 1310 and 1311: the near-stopping path chases.
#include "ai_moves/AIMove1086.h"

#include "ai_moves/AIMoveRegistry.h"
#include "ai_moves/AIMoveSteps.h"
#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entity_view/AnimatorBase.h"
#include "platform/core/Transform.h"
#include "weapons/BulletHelper.h"

namespace {
constexpr float kAIMove1086Reach = 0.5f;
constexpr float kNearDelay1086 = 0.2f;
constexpr int32_t kRunEffect1310 = 6000010;

// The speed bonus as a share of the current speed in ten-thousandths, cut to a whole number: an
// add of 0.5 on a speed of 2 gives 2500. A speed of 0 or less gives 0 and avoids the division.
int64_t SpeedRate(const EntityBase* entity, float speedAdd) {
  const float speed = AIMoveSteps::Speed(entity);
  return speed > 0 ? static_cast<int64_t>(speedAdd / speed * 10000.0f) : 0;
}

// Changes which clip the "Run" key stands for, so code that sends "Run" need not know the chase's
// own clip.
void MapRun(EntityBase* e, const char* clip) {
  if (e != nullptr && e->m_AniCtrl) e->m_AniCtrl->SetString("Run", clip);
}
}  // namespace

AIMove1086::AIMove1086(EntityBase* entity, float nearpos, bool isfly, const char* className)
    : AIMoveBase(entity, className), isFly(isfly), NearPos(nearpos) {}

EntityBase* AIMove1086::LiveTarget() const {
  EntityBase* hero = Hero();
  return hero != nullptr && hero == target && hero->IsAlive() ? hero : nullptr;
}

// Replaces the path and aims at its first node. With no path found, nextpos and the steering
// record stay as they were, and NextPoint then heads straight for the hero.
void AIMove1086::Find(bool parkour) {
  EntityBase* t = LiveTarget();
  if (t == nullptr) return;
  FindPathTo(t->position(), findpath);
  if (findpath.empty()) return;
  nextpos = NodePoint(findpath.front(), parkour);
  SteerPoint(nextpos);
}

void AIMove1086::NextPoint(bool parkour) {
  EntityBase* t = LiveTarget();
  // Without the hero the chase keeps its last record.
  if (t == nullptr) return;
  // An empty path, whether none was found or its nodes are used up, means the straight line to the
  // hero, so the chase goes on between finds.
  nextpos = findpath.empty() ? t->position() : NodePoint(findpath.front(), parkour);
  SteerPoint(nextpos);
  if (!findpath.empty() && (Position() - nextpos).Magnitude() < kAIMove1086Reach) findpath.erase(findpath.begin());
}

// The target must be set before Find, because LiveTarget accepts the hero only while it equals
// target. bNear and the settle time are reset here since the same object can run again.
void AIMove1086::ChaseStart(float delayMin, float delayMax, bool parkour) {
  target = Hero();
  neardelaytime = kNearDelay1086;
  bNear = false;
  findpath.clear();
  findDelay = GameLogic::Random(delayMin, delayMax);
  Find(parkour);
  findTime = Now();
  NextPoint(parkour);
  StartCtrl();
}

void AIMove1086::SteerTick(bool parkour) {
  // The path ages while the hero moves, so it is found anew after findDelay; between finds the
  // nodes of the old path are used up one by one.
  if (LiveTarget() != nullptr && Now() - findTime > findDelay) {
    findTime = Now();
    Find(parkour);
  }
  NextPoint(parkour);
  SteerCtrl();
}

bool AIMove1086::IsNear() { return IsNearTarget(LiveTarget(), NearPos, isFly, &dir); }

bool AIMove1086::Settled() {
  neardelaytime -= Delta();
  return neardelaytime <= 0;
}

void AIMove1086::NearStop() {
  StopCtrl();
  AIMoveSteps::Anim(Entity(), "Idle");
}

void AIMove1086::OnInitBase() { ChaseStart(0.5f, 0.7f); }

// Near is a one-way switch: the first near tick stops the walk, later ticks only count the settle
// time down, and a hero who steps away again does not restart the chase.
void AIMove1086::OnUpdate() {
  if (bNear) {
    if (Settled()) End();
    return;
  }
  if (!IsNear()) {
    SteerTick();
    return;
  }
  NearStop();
  bNear = true;
}

void AIMove1086::OnEnd() {
  // NearStop may have stopped the controller already, so it is stopped here only if it still
  // moves.
  if (CtrlMoving()) StopCtrl();
}

// ---- 1305 -------------------------------------------------------------------------------

AIMove1305::AIMove1305(EntityBase* entity, float speedadd, float nearpos, bool isfly)
    : AIMove1086(entity, nearpos, isfly, "AIMove1305"), speedAdd(speedadd), speedRate(SpeedRate(entity, speedadd)) {}

void AIMove1305::OnInitBase() {
  if (EntityBase* e = Entity(); e != nullptr && e->m_EntityData) e->m_EntityData->Modify_AllSpeed(speedRate);
  AIMove1086::OnInitBase();
}

void AIMove1305::NearStop() {
  StopCtrl();
  // Takes off the stored rate that OnInitBase added, not one worked out from the present speed,
  // which the bonus itself has changed.
  if (EntityBase* e = Entity(); e != nullptr && e->m_EntityData) e->m_EntityData->Modify_AllSpeed(-speedRate);
}

// ---- 1306 -------------------------------------------------------------------------------

AIMove1306::AIMove1306(EntityBase* entity, float nearpos, int32_t maxtime, bool isfly)
    : AIMove1086(entity, nearpos, isfly, "AIMove1306"), updatetime(static_cast<float>(maxtime) / 1000.0f) {}

void AIMove1306::OnInitBase() {
  ChaseStart(0.5f, 0.7f);
  starttime = Now();
}

void AIMove1306::OnUpdate() {
  // The limit is checked before the chase step, so it also cuts the settle time short. A maxtime
  // of 1500 gives 1.5 s; 0 ends the move on its first tick.
  if (Now() - starttime >= updatetime) {
    StopCtrl();
    bNear = true;
    End();
    return;
  }
  AIMove1086::OnUpdate();
}

// ---- 1310, 1311 -------------------------------------------------------------------------

AIMove1310::AIMove1310(EntityBase* entity, float nearpos, bool isfly, const char* className)
    : AIMove1086(entity, nearpos, isfly, className) {}

void AIMove1310::OnInitBase() {
  ChaseStart(0.2f, 0.3f);
  EntityBase* e = Entity();
  if (e == nullptr) return;
  // The effect needs a sixth point in the body's list; a body with fewer points, or an empty entry
  // there, runs without it.
  if (ShowsStartEffect() && e->m_Body != nullptr && e->m_Body->BulletList.size() > 5 &&
      e->m_Body->BulletList[5] != nullptr) {
    engine::Transform* point = e->m_Body->BulletList[5];
    BulletHelper::CreateBulletFxWithRotation(e, kRunEffect1310, point->position(), point->rotation());
  }
  MapRun(e, RunClip());
}

void AIMove1310::OnEnd() {
  AIMove1086::OnEnd();
  // Points "Run" back at its own clip, also after an end from outside; otherwise later moves would
  // run with the skill clip.
  MapRun(Entity(), "Run");
}

AI_MOVE_REGISTER(AIMove1086, float, bool);
AI_MOVE_REGISTER(AIMove1305, float, float, bool);
AI_MOVE_REGISTER(AIMove1306, float, int32_t, bool);
AI_MOVE_REGISTER(AIMove1310, float, bool);
AI_MOVE_REGISTER(AIMove1311, float, bool);
