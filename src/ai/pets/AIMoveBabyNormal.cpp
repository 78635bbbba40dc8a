/*
 * Moves a pet in single straight legs, each with a direction and a duration fixed when it starts.
 * The start picks the leg: toward the parent if the pet is too far off, otherwise a free draw
 * trimmed to the room. Updates start the movement on the first free frame, steer it until the
 * leg's end time, and then end the move.
 */
#include "ai/pets/AIMoveBabyNormal.h"

#include <cmath>
#include <limits>

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entity_view/AttackControl.h"
#include "framework/util/Utils.h"
#include "maps/MapCreator.h"

using engine::Vector3;

AIMoveBabyNormal::AIMoveBabyNormal(EntityBase* entity, int32_t min_, int32_t max_, float fardis_)
    : AIMoveBase(entity, "AIMoveBabyNormal"), min(min_), max(max_ < min_ ? min_ : max_), fardis(fardis_) {
  mParent = entity != nullptr ? entity->CallParent() : nullptr;
}

void AIMoveBabyNormal::OnInitBase() {
  // The bounds come in milliseconds and are used in seconds: 1500 becomes 1.5.
  Move_NextDurationTimeMin = static_cast<float>(min) / 1000.0f;
  Move_NextDurationTimeMax = static_cast<float>(max) / 1000.0f;
  RandomNextMove();
}

void AIMoveBabyNormal::RandomNextMove() {
  EntityBase* parent = mParent.Get();
  if (parent != nullptr) {
    const Vector3 to = parent->position() - Position();
    if (std::sqrt(to.x * to.x + to.z * to.z) > fardis) {
      Move_NextTime = Now();
      Move_NextDurationTime = Move_NextDurationTimeMax;
      // The heading is spread by up to 15 degrees either way and turned into radians. Sine gives x
      // and cosine gives z, so 0 degrees points along z and 90 along x.
      const float h = (Zek::Util::Utils::getAngle(to.x, to.z) + GameLogic::Random(-15.0f, 15.0f)) * 0.017453292f;
      Move_NextX = std::sin(h);
      Move_NextY = std::cos(h);
      return;
    }
  }
  RandomNextMoveOnce();
}

void AIMoveBabyNormal::RandomNextMoveOnce() {
  Move_NextTime = Now();
  Move_NextDurationTime = GameLogic::Random(Move_NextDurationTimeMin, Move_NextDurationTimeMax);
  DrawUnitDirection(Move_NextX, Move_NextY);
  MapCreator* map = Map();
  if (map == nullptr) return;
  const Vector3 pos = Position();
  const Vector3 end = pos + Vector3(Move_NextX, 0, Move_NextY) * Move_NextDurationTime;
  const Vector3 clamped = map->CheckPosInMap(end, 1);
  // The leg stops where the room's edge cuts it (an axis the leg does not
  // move along sets no bound).
  float duration = std::numeric_limits<float>::max();
  // From x = 2 with direction 0.5 and 4 drawn, the end is 4; an edge at 3 gives (3 - 2) / 0.5 = 2.
  // An axis that is not cut gives back the drawn time, so the smaller value is the right one.
  if (std::fabs(Move_NextX) > 1e-6f) duration = std::min(duration, (clamped.x - pos.x) / Move_NextX);
  if (std::fabs(Move_NextY) > 1e-6f) duration = std::min(duration, (clamped.z - pos.z) / Move_NextY);
  if (duration != std::numeric_limits<float>::max()) Move_NextDurationTime = std::max(0.0f, duration);
}

void AIMoveBabyNormal::OnUpdate() {
  // The leg's end time is not moved back during an attack, so the leg may already be over when the
  // attack stops.
  if (AttackControl* aim = Aim(); aim != nullptr && aim->GetAttacking()) return;
  if (Now() < Move_NextTime + Move_NextDurationTime) {
    if (CtrlMoving()) {
      SteerCtrl();
      return;
    }
    m_MoveData.angle = Zek::Util::Utils::getAngle(Move_NextX, Move_NextY);
    m_MoveData.direction = Vector3(Move_NextX * 0.1f, 0, Move_NextY * 0.1f);
    TurnToAngle();
    StartCtrl();
    return;
  }
  End();
}

void AIMoveBabyNormal::OnEnd() { StopCtrl(); }
