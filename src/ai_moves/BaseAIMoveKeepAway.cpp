// The keep-away moves and the flight to the far corner.
#include "ai_moves/BaseAIMoveKeepAway.h"
#include "ai_moves/AIMoveRegistry.h"

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "framework/util/Utils.h"
#include "maps/MapCreator.h"

using engine::Vector3;

// ---- Corner choice ----------------------------------------------------------------------

bool AIMoveCornerBase::ChooseCorner(bool mirror) {
  // Picks the map corner furthest from the hatred target, not from this entity, and stores it in
  // target. Without a hatred target or a map it returns false and leaves target as it was.
  EntityBase* e = Entity();
  EntityBase* hatred = e != nullptr ? e->m_HatredTarget() : nullptr;
  MapCreator* map = Map();
  if (hatred == nullptr || map == nullptr) return false;
  const Vector3 p = hatred->position();
  // The far corners use width and height themselves, one past the last cell index.
  const int cells[4][2] = {{0, 0}, {0, map->height}, {map->width, 0}, {map->width, map->height}};
  float best = 0;
  for (const auto& c : cells) {
    const Vector3 w = map->GetWorldPosition(c[0], c[1]);
    // World x and z change places here. A cell point of (3, 0, 5) becomes (5, 0, -3) when
    // mirrored, and otherwise (5, 0, 3) before the parkour shift.
    const Vector3 corner = mirror ? Vector3(w.z, w.y, -w.x) : ParkourShift(Vector3(w.z, w.y, w.x));
    const float d = (corner - p).Magnitude();
    // Only a strictly greater distance wins, so the earlier corner is kept on a tie: distances of
    // 8, 12, 12 and 5 choose the second.
    if (d > best) {
      best = d;
      target = corner;
    }
  }
  return true;
}

// Only fills in the move data; nothing walks until CornerWindow. The angle can use the raw
// difference because a heading does not depend on length, while the direction must be a unit
// vector, or zero when already on the corner.
void AIMoveCornerBase::AimAtCorner() {
  const Vector3 d = target - Position();
  m_MoveData.direction = d.Magnitude() > 0 ? d.Normalized() : Vector3();
  m_MoveData.angle = Zek::Util::Utils::getAngle(d.x, d.z);
}

// The callback turns to the stored angle and then starts the controller, so AimAtCorner must have
// filled the move data by then.
void AIMoveCornerBase::CornerWindow(float windowStart, float windowLength) {
  WalkWindow(windowStart, windowLength, [this] {
    TurnToAngle();
    StartCtrl();
  });
}

// ---- Straight keep-away ----------------------------------------------------------------------

BaseAIMoveKeepAway::BaseAIMoveKeepAway(EntityBase* entity, float maxKeepDistance_, float min_, float max_,
                                       std::string className)
    : AIMoveCornerBase(entity, std::move(className)),
      min(min_),
      max(max_ == -1 ? min_ : max_),
      maxKeepDistance(maxKeepDistance_) {}

// A max of -1 was replaced by min in the constructor, so both bounds of the draw are then equal.
void BaseAIMoveKeepAway::OnInitBase() {
  Move_NextDurationTimeMin = min;
  Move_NextDurationTimeMax = max;
  Move_NextTime = Now();
  Move_NextDurationTime = GameLogic::Random(Move_NextDurationTimeMin, Move_NextDurationTimeMax);
  // The corner is chosen and aimed at once per run; OnUpdate does not choose again when the hatred
  // target moves.
  if (ChooseCorner(true)) AimAtCorner();
}

void BaseAIMoveKeepAway::OnUpdate() {
  EntityBase* e = Entity();
  EntityBase* hatred = e != nullptr ? e->m_HatredTarget() : nullptr;
  // Without a hatred target neither the distances nor the time window are looked at in this tick.
  if (hatred == nullptr) return;
  targetDistance = (target - Position()).Magnitude();
  keepDistance = (hatred->position() - Position()).Magnitude();
  // Reaching the corner or gaining enough distance ends the move before its time is up. With a
  // maxKeepDistance of 8, a gap of exactly 8 goes on and 8.1 ends it.
  if (targetDistance < 1 || keepDistance > maxKeepDistance) {
    StopCtrl();
    End();
    return;
  }
  CornerWindow(Move_NextTime, Move_NextDurationTime);
}

// ---- Keep-away along a path ---------------------------------------------------------------------

BaseAIMoveKeepAwayWithFind::BaseAIMoveKeepAwayWithFind(EntityBase* entity, float maxKeepDistance_, float min_,
                                                       float max_, std::string className)
    : AIMoveCornerBase(entity, std::move(className)),
      min(min_),
      max(max_ == -1 ? min_ : max_),
      maxKeepDistance(maxKeepDistance_) {}

void BaseAIMoveKeepAwayWithFind::InitTarget() {
  Move_NextDurationTimeMin = min;
  Move_NextDurationTimeMax = max;
  Move_NextTime = Now();
  Move_NextDurationTime = GameLogic::Random(Move_NextDurationTimeMin, Move_NextDurationTimeMax);
  // The corner is not aimed at here, unlike in the straight keep-away: the direction comes from
  // the path nodes.
  ChooseCorner(true);
}

// InitTarget must come first because Find searches toward the corner it stores. The controller
// starts last, when there is a direction to walk in.
void BaseAIMoveKeepAwayWithFind::OnInitBase() {
  InitTarget();
  findDelay = GameLogic::Random(0.5f, 0.7f);
  Find();
  findTime = Now();
  AIMoveStart();
}

void BaseAIMoveKeepAwayWithFind::Find() {
  // A default vector stands for no corner chosen, as when the first run starts without a hatred
  // target. There is then nothing to search for or steer to.
  if (target == Vector3()) return;
  FindPathTo(target, findpath);
  if (!findpath.empty()) {
    nextpos = NodePoint(findpath.front(), false);
    SteerPoint(nextpos);
  }
}

void BaseAIMoveKeepAwayWithFind::UpdateMoveData() {
  if (target == Vector3()) return;
  // With no path, or once its last node is used up, the walk goes straight for the corner.
  if (findpath.empty()) {
    nextpos = target;
    SteerPoint(nextpos);
    return;
  }
  nextpos = NodePoint(findpath.front(), false);
  SteerPoint(nextpos);
  // Dropped only after steering, so the next node takes effect on the following tick.
  if ((Position() - nextpos).Magnitude() < 0.5f) findpath.erase(findpath.begin());
}

void BaseAIMoveKeepAwayWithFind::AIMoveStart() {
  // Steering comes first so that the turn and the controller start use the current direction, not
  // an older one.
  UpdateMoveData();
  TurnToAngle();
  StartCtrl();
}

void BaseAIMoveKeepAwayWithFind::OnUpdate() {
  EntityBase* e = Entity();
  EntityBase* hatred = e != nullptr ? e->m_HatredTarget() : nullptr;
  // Without a hatred target the move waits: it neither walks nor ends.
  if (hatred == nullptr) return;
  targetDistance = (target - Position()).Magnitude();
  keepDistance = (hatred->position() - Position()).Magnitude();
  if (targetDistance < 1 || keepDistance > maxKeepDistance) {
    StopCtrl();
    End();
    return;
  }
  // With a start of 10 and a length of 2 the walk lasts until 12; the first update from then on
  // stops the controller and ends the move.
  if (Now() < Move_NextTime + Move_NextDurationTime) {
    // A controller that is not moving is started again, and this tick skips the search and
    // steering because AIMoveStart has just steered.
    if (!CtrlMoving()) {
      AIMoveStart();
      return;
    }
    // A search that falls due runs before UpdateMoveData, so the new path already counts in this
    // tick.
    if (Now() - findTime > findDelay) {
      findTime = Now();
      Find();
    }
    UpdateMoveData();
    SteerCtrl();
    return;
  }
  StopCtrl();
  End();
}

// ---- Flight to the far corner -------------------------------------------------------------------

AIMove1315::AIMove1315(EntityBase* entity, int32_t min_, int32_t max_)
    : AIMoveCornerBase(entity, "AIMove1315"), min(min_), max(max_ == -1 ? min_ : max_) {}

void AIMove1315::OnInitBase() {
  // This move takes its bounds in milliseconds: 1500 becomes 1.5 s. The -1 for max was already
  // replaced by min, so it is never divided.
  Move_NextDurationTimeMin = static_cast<float>(min) / 1000.0f;
  Move_NextDurationTimeMax = static_cast<float>(max) / 1000.0f;
  Move_NextTime = Now();
  Move_NextDurationTime = GameLogic::Random(Move_NextDurationTimeMin, Move_NextDurationTimeMax);
  // Uses the unmirrored corner with the parkour shift, where the keep-away moves use the mirrored
  // one.
  if (ChooseCorner(false)) AimAtCorner();
}

void AIMove1315::RandomNextMove() {
  RandomDirectionWithCheck(Move_NextDurationTimeMin, Move_NextDurationTimeMax, Move_NextTime, Move_NextDurationTime,
                           Move_NextX, Move_NextY);
}

void AIMove1315::OnUpdate() {
  EntityBase* e = Entity();
  if (e == nullptr || e->m_HatredTarget() == nullptr) return;
  // Despite its name, this holds the distance still left to the corner, not the distance covered.
  movedDistance = (target - Position()).Magnitude();
  if (movedDistance < 1) {
    StopCtrl();
    End();
    return;
  }
  // No distance to the hatred target ends this move, unlike the keep-aways; short of the corner,
  // everything is left to the time window.
  CornerWindow(Move_NextTime, Move_NextDurationTime);
}

AI_MOVE_REGISTER(AIMoveKeepAway, float, float, float);
AI_MOVE_REGISTER(AIMoveKeepAwayWithFind, float, float, float);
// Integers here because the bounds are in milliseconds; the two keep-away moves take a distance
// and seconds as floats.
AI_MOVE_REGISTER(AIMove1315, int32_t, int32_t);
