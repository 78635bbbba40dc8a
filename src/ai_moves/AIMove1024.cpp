// Move 1024: the low hop over obstacles.
#include "ai_moves/AIMove1024.h"
#include "ai_moves/AIMoveRegistry.h"

#include "entities/EntityBase.h"
#include "entity_view/AttackControl.h"
#include "framework/util/Utils.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"

using engine::Vector3;

namespace {
// The hop is timed against Now(), not by adding up ticks: a short wait, an arc of alltime seconds
// and a stand. The obstacle collider is switched off for the crossing, and OnEnd switches it back
// on however the move ends. The landing point is drawn once at the start and also gives the
// facing.
constexpr float kTakeOff = 0.15f;
constexpr float kStand = 0.8f;
}  // namespace

AIMove1024::AIMove1024(EntityBase* entity, int32_t range_) : AIMoveBase(entity, "AIMove1024"), range(range_) {}

void AIMove1024::OnInitBase() {
  EntityBase* e = Entity();
  delaytime = Now() + kTakeOff;
  starttime = Now();
  halftime = alltime / 2;
  startpos = Position();
  target = Hero();
  if (target == nullptr) {
    End();
    return;
  }
  endx = startpos.x;
  endz = startpos.z;
  if (MapCreator* map = Map()) map->RandomItemSide(e->gameObject(), range, endx, endz);
  perendx = endx - startpos.x;
  perendz = endz - startpos.z;
  // This stays below the check for a hero, so a move that ends there has not touched the collider.
  e->SetObstacleCollider(false);
  if (e->m_AniCtrl) e->m_AniCtrl->SendEvent("Skill");
  UpdateDirection();
}

void AIMove1024::UpdateDirection() {
  dir = Vector3(perendx, 0, perendz);
  if (AttackControl* aim = Aim()) aim->RotateHero(Zek::Util::Utils::getAngle(dir.x, dir.z));
}

void AIMove1024::MoveNormal() {
  const float now = Now();
  if (now < delaytime) return;
  // With alltime 0.35, a time 0.175 s after take-off gives t = 0.5, the top of the arc.
  const float t = (now - delaytime) / alltime;
  if (t < 1) {
    OnFly(t);
    return;
  }
  // Landed where the last step put it; a short stand before the end.
  if (now > delaytime + alltime + kStand) End();
}

void AIMove1024::OnFly(float t) {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  // With g = 0.5 the peak is half a unit above the start; at t = 0.1 the height is 0.36 * 0.5 =
  // 0.18.
  const float y = startpos.y + g * (1 - 4 * (t - 0.5f) * (t - 0.5f));
  e->SetPosition(Vector3(startpos.x + t * (endx - startpos.x), y, startpos.z + t * (endz - startpos.z)));
}

void AIMove1024::OnEnd() {
  if (EntityBase* e = Entity()) e->SetObstacleCollider(true);
}

AI_MOVE_REGISTER(AIMove1024, int32_t);
