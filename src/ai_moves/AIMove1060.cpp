// Move 1060: the grid-line walk toward the hero.
#include "ai_moves/AIMove1060.h"
#include "ai_moves/AIMoveRegistry.h"

#include "entities/EntityBase.h"
#include "entity_view/AttackControl.h"
#include "framework/util/Utils.h"
#include "maps/FindPath.h"
#include "maps/MapCreator.h"

using engine::Vector3;

namespace {
// Walks a grid line toward the hero. OnInitBase fixes the line from the hero's position at that
// moment, so a hero who moves later is not followed; OnUpdate steers until within kArrival, then
// places the entity and ends the move.
constexpr float kArrival = 0.1f;
}  // namespace

AIMove1060::AIMove1060(EntityBase* entity, int32_t steplen, bool overtarget)
    : AIMoveBase(entity, "AIMove1060"), stepLen(steplen), overTarget(overtarget) {
  target = Hero();
  // Taken once at construction, so repeated runs go for the same entity; OnInitBase reads this
  // reference, not the raw pointer.
  targetRef_ = target;
}

void AIMove1060::OnInitBase() {
  startPos = Position();
  EntityBase* t = targetRef_.Get();
  targetPos = t != nullptr ? t->position() : startPos;
  FindPath* finder = Path();
  MapCreator* map = Map();
  std::vector<Node> line;
  if (t != nullptr && finder != nullptr && map != nullptr)
    line = finder->FindTargetLinePath(startPos, targetPos, stepLen, overTarget);
  // Without a line the target is the start point, so an entity still standing there counts as
  // arrived on the first update.
  targetPos = line.empty() ? startPos : map->GetReverseWorldPosition(line.back().x, line.back().y);
}

void AIMove1060::UpdateDirection() { AimAtMoveTarget(targetPos); }

void AIMove1060::AIMoveEnd() { End(); }

void AIMove1060::OnEnd() {
  if (EntityBase* e = Entity()) e->move_target = Vector3();
  StopCtrl();
}

void AIMove1060::OnUpdate() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  if ((targetPos - e->position()).Magnitude() > kArrival) {
    UpdateDirection();
    if (CtrlMoving()) {
      AIMoving();
    } else {
      AIMoveStart();
    }
    return;
  }
  // Steering may stop up to 0.1 away from the line's end; this closes the gap.
  e->SetPosition(Vector3(targetPos.x, 0, targetPos.z));
  targetPos = startPos;
  UpdateDirection();
  AIMoveEnd();
}

AI_MOVE_REGISTER(AIMove1060, int32_t, bool);
