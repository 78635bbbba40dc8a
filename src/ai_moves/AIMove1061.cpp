// Moves 1061 and 1071: the body-hit charge and the blink.
#include "ai_moves/AIMove1061.h"
#include "ai_moves/AIMoveRegistry.h"

#include <algorithm>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/links/SideModeLink.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entity_view/AttackControl.h"
#include "framework/util/Utils.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

using engine::Vector3;

namespace {

// Carries out a charge that moves the entity by its own offsets instead of through the controller,
// and a blink that reuses the charge's start and end. StartRun records start point, target point
// and clock; RandomNextMoveLoop turns them into a direction and alldis, the distance budget that
// OnUpdate spends after the wind-up. AIMove1071 replaces the planning and the frame and jumps in
// OnEnd, before the charge's own OnEnd resets the animation and move target.
void Send(EntityBase* e, const char* event) {
  if (e != nullptr && e->m_AniCtrl) e->m_AniCtrl->SendEvent(event);
}

}  // namespace

AIMove1061::AIMove1061(EntityBase* entity, int32_t steplen, float speedrate, std::string className)
    : AIMoveBase(entity, std::move(className)), stepLen(steplen), speedRate(speedrate) {
  target = Hero();
  targetRef_ = target;
}

void AIMove1061::StartRun() {
  startPos = Position();
  EntityBase* t = LiveTarget();
  targetPos = t != nullptr ? t->position() : startPos;
  startTime = Now();
  movedis = 0;
}

void AIMove1061::OnInitBase() {
  StartRun();
  EntityBase* e = Entity();
  Send(e, "Skill");
  Send(e, "AttackPrev");
  RandomNextMoveLoop();
}

void AIMove1061::UpdateDirection() { AimAtMoveTarget(targetPos); }

// Two lengths come out of this: alldis is how far the charge goes, dis what the marker shows. With
// the hero at 3, stepLen 8 and no wall, the marker gets 3 but the charge runs 8, past the hero.
void AIMove1061::RandomNextMoveLoop() {
  UpdateDirection();
  alldis = static_cast<float>(stepLen);
  EntityBase* e = Entity();
  if (e == nullptr) return;
  // OnUpdate keeps using this direction without aiming again, so the charge stays straight when
  // the hero moves.
  const Vector3 u = m_MoveData.direction;
  // The cast starts 0.1 behind the entity so that a wall it already touches is still ahead of the
  // sphere. The same 0.1 comes off the hit: 4.1 leaves 4.0 to travel.
  engine::RaycastHit hit;
  // Standing on the target point there is no way to look along.
  if (u != Vector3() &&
      engine::Physics::SphereCast(e->position() - u * 0.1f, e->GetCollidersSize() * 0.999f, u, hit, alldis + 0.1f,
                                  engine::LayerMask::GetMask({"Stone", "Waters", "MapOutWall"})))
    alldis = hit.distance - 0.1f;
  EntityBase* t = LiveTarget();
  dis = t != nullptr ? (t->position() - e->position()).Magnitude() : 0.0f;
  dis = std::min(dis, alldis);
}

void AIMove1061::OnUpdate() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  const float elapsed = Now() - startTime;
  // With the default times nothing shows for the first 0.2 s, then the marker until 0.6 s, then
  // the charge begins.
  if (elapsed < prevWaitTime) {
    if (elapsed > waitTime) e->updateTargetDistence(true, dis, Vector3());
    return;
  }
  e->updateTargetDistence(false, 1, Vector3());
  if (e->m_EntityData) e->m_EntityData->setEnableBodyHitRate(true);
  const float speed = e->m_EntityData ? e->m_EntityData->GetSpeed() : 0.0f;
  float step = speed * speedRate * Delta();
  // The last step is cut to what is left of the budget: at 4.9 of 5.0, a step of 0.3 becomes 0.1.
  if (movedis + step > alldis) step = alldis - movedis;
  movedis += step;
  e->SetPositionBy(m_MoveData.direction * step);
  if (movedis >= alldis) {
    if (e->m_EntityData) e->m_EntityData->setEnableBodyHitRate(false);
    End();
  }
}

void AIMove1061::OnEnd() {
  EntityBase* e = Entity();
  Send(e, "Run");
  Send(e, "Idle");
  if (e != nullptr) e->move_target = Vector3();
}

// ---- AIMove1071 ----------------------------------------------------------------------------

void AIMove1071::OnInitBase() {
  StartRun();
  alldis = 0;
  EntityBase* e = Entity();
  // The blink goes by the hatred target, not by the hero the charge took at construction.
  EntityBase* hatred = e != nullptr ? e->m_HatredTarget() : nullptr;
  // Without a hatred target (or a room) the blink lands where it stands.
  endpos = Vector3(startPos.x, 0, startPos.z);
  MapCreator* map = Map();
  if (hatred == nullptr || map == nullptr) return;
  if (GameLogic::BattleData().IsEnterParkourMode()) {
    const float startX = SideModeLink::Get().ParkourRoomStartX();
    Vector3 around = hatred->position();
    // The room's start is taken off x for the call and put back after: with a start of 40, a
    // target at x 43 is passed as 3.
    around.x -= startX;
    Vector3 p = map->GetRandomPositionInsideRoom(around, 8, 0, false);
    p.x += startX;
    endpos = Vector3(p.x, 0, p.z);
    return;
  }
  // Preset to the start point, which stands if the call writes nothing.
  float x = startPos.x, z = startPos.z;
  map->RandomItemSide(hatred->gameObject(), stepLen, x, z);
  endpos = Vector3(x, 0, z);
}

void AIMove1071::OnUpdate() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  // The charge's frame with a budget of nothing: the rate is on for no step.
  if (e->m_EntityData) {
    e->m_EntityData->setEnableBodyHitRate(true);
    e->m_EntityData->setEnableBodyHitRate(false);
  }
  End();
}

void AIMove1071::OnEnd() {
  GameLogic::PlayEffect(3100008, endpos);
  GameLogic::PlayEffect(3000029, endpos);
  // Done here and not in OnUpdate, so a blink ended from outside still arrives.
  if (EntityBase* e = Entity()) e->SetPosition(Vector3(endpos.x, 0, endpos.z));
  AIMove1061::OnEnd();
}

AI_MOVE_REGISTER(AIMove1061, int32_t, float);
AI_MOVE_REGISTER(AIMove1071, int32_t, float);
