// Moves 1082 and 1085: the leap beside the target and the line walk.
#include "ai_moves/AIMove1082.h"

#include "ai_moves/AIMoveRegistry.h"
#include "ai_moves/AIMoveSteps.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entity_view/AttackControl.h"
#include "framework/util/Utils.h"
#include "maps/FindPath.h"
#include "maps/MapCreator.h"

using engine::Vector3;

namespace {
constexpr int32_t kLandingBullet1082 = 1219;
constexpr float kReach1082 = 0.5f;
}  // namespace

// Fixes the leap's end once, at the start: a cell around the hatred target, or around the entity
// itself when it has none. Without a map the offsets stay 0 and the leap goes straight up and
// down.
void AIMove1082::OnInitBase() {
  starttime = 0;
  // 1.3 * 0.23 = 0.299 s of wind-up, so landing comes about 1.6 s after the start.
  delaytime = alltime * 0.23f;
  startpos = Position();
  EntityBase* e = Entity();
  endx = startpos.x;
  endz = startpos.z;
  if (MapCreator* map = Map(); map != nullptr && e != nullptr) {
    EntityBase* hatred = e->m_HatredTarget();
    if (hatred != nullptr) {
      map->RandomItem(hatred->gameObject(), 1, endx, endz);
    } else {
      map->RandomItem(startpos, 1, endx, endz);
    }
  }
  perendx = endx - startpos.x;
  perendz = endz - startpos.z;
  AIMoveSteps::Anim(e, "Skill");
  // The entity faces along its leap, not toward the target beside which it lands.
  if (AttackControl* aim = Aim()) aim->RotateHero(Zek::Util::Utils::getAngle(perendx, perendz));
}

void AIMove1082::OnUpdate() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  starttime += Delta();
  if (starttime < delaytime) return;
  if (starttime < delaytime + alltime) {
    // t runs from 0 to 1 over the flight. With g = 10 the height above the start is 7.5 at t =
    // 0.25, 10 at t = 0.5 and 0 again at t = 1.
    const float t = (starttime - delaytime) / alltime;
    e->SetPosition(
        Vector3(startpos.x + t * perendx, startpos.y + g - 4 * g * (t - 0.5f) * (t - 0.5f), startpos.z + t * perendz));
    return;
  }
  const Vector3 p = e->position();
  e->SetPosition(Vector3(p.x, 0, p.z));
  End();
}

// A leap cut short also fires its bullet, from the position it had reached.
void AIMove1082::OnEnd() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  AIMoveSteps::Bullet(e, kLandingBullet1082, e->position(), 0);
  AIMoveSteps::Anim(e, "Idle");
}

// ---- 1085 -------------------------------------------------------------------------------

AIMove1085::AIMove1085(EntityBase* entity, int32_t steplen, int32_t status)
    : AIMoveBase(entity, "AIMove1085"),
      initStepLen(steplen),
      initNeedRandomStep(status % 10 == 1),
      initNeedBack(status / 10 % 10 == 1),
      stepLen(steplen) {}

// In this class Aim() points the walk at targetPos, while in move 1082 Aim() yields an
// AttackControl.
void AIMove1085::Aim() { AimAtMoveTarget(targetPos); }

void AIMove1085::OnInitBase() {
  // Drawn anew for each run from the unchanged initStepLen. The upper bound is left out, so 4
  // draws 1 to 3.
  if (initNeedRandomStep) stepLen = GameLogic::Random(1, initStepLen);
  needBack = initNeedBack;
  startPos = Position();
  FindPath* finder = Path();
  MapCreator* map = Map();
  std::vector<Node> line;
  // Tries the wanted length first and then one cell less each time, down to 1, until a line is
  // found.
  for (int len = stepLen; finder != nullptr && len >= 1 && line.empty(); --len)
    line = finder->FindRandomLinePath(startPos, len, true);
  // With no line at any length the move ends at once, and needBack is cleared so that no way back
  // is left pending.
  if (line.empty() || map == nullptr) {
    needBack = false;
    targetPos = startPos;
    End();
    return;
  }
  targetPos = NodePoint(line.back(), false);
}

void AIMove1085::OnUpdate() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  // Farther than 0.5 from the target, the entity aims again and then steers the running walk or
  // starts a new one.
  if ((e->position() - targetPos).Magnitude() > kReach1082) {
    Aim();
    if (CtrlMoving()) {
      SteerCtrl();
    } else {
      StartCtrl();
    }
    return;
  }
  // The first arrival of a two-way walk only swaps the target for the start; the walk back begins
  // on the next tick, and the second arrival ends the move.
  if (needBack) {
    needBack = false;
    targetPos = startPos;
    return;
  }
  targetPos = startPos;
  Aim();
  StopCtrl();
  End();
}

void AIMove1085::OnEnd() {
  if (EntityBase* e = Entity()) e->move_target = Vector3();
  // An end from outside stops the walk too.
  if (CtrlMoving()) StopCtrl();
}

AI_MOVE_REGISTER(AIMove1082);
AI_MOVE_REGISTER(AIMove1085, int32_t, int32_t);
