// The timed arc of the leaps, hops and glides.
#include "ai_moves/AIMoveTimedArc.h"

#include <vector>

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entity_view/AttackControl.h"
#include "framework/util/Utils.h"
#include "maps/FindPath.h"
#include "maps/MapCreator.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using engine::Vector3;

// Works out each airborne position from the start point, the offset and the share of air time
// passed, so uneven frames do not bend the arc. BeginArc sets the clock and start point and SetEnd
// the offset; both must run before the first tick, with the entity in the same place, as each
// reads its position anew. MoveNormal waits out the delay, OnFly places the entity until the land
// time, and OnLanding takes over from there.
AIMoveTimedArc::AIMoveTimedArc(EntityBase* entity, std::string className, float delay, float airTime, float height,
                               int32_t flyframe_, bool ownClock)
    : AIMoveBase(entity, std::move(className)), delay_(delay), ownClock_(ownClock) {
  flyframe = flyframe_;
  g = height;
  alltime = airTime;
}

void AIMoveTimedArc::BeginArc() {
  // On its own clock the time starts at 0 and delaytime is a plain length; on the battle clock
  // delaytime is a point in time. LandTime() holds for both because Clock() picks the matching
  // one.
  if (ownClock_) {
    starttime = 0;
    delaytime = delay_;
  } else {
    delaytime = Now() + delay_;
    starttime = Now();
  }
  halftime = alltime * 0.5f;
  startpos = Position();
  inFlight_ = false;
}

void AIMoveTimedArc::SetEnd(float x, float z) {
  endx = x;
  endz = z;
  const Vector3 p = Position();
  // OnFly multiplies by flyframe again, so the step count does not change the path, but it must
  // not be 0. An offset of 10 in 20 steps is kept as 0.5, and halfway OnFly gets 0.5 * 0.5 * 20 =
  // 5.
  perendx = (endx - p.x) / static_cast<float>(flyframe);
  perendz = (endz - p.z) / static_cast<float>(flyframe);
}

void AIMoveTimedArc::TurnToEnd() {
  // The offset per step has the same heading as the whole offset, so SetEnd must come first.
  if (AttackControl* aim = Aim()) aim->RotateHero(Zek::Util::Utils::getAngle(perendx, perendz));
}

void AIMoveTimedArc::MoveNormal() {
  if (ownClock_) {
    starttime += Delta();
    if (starttime >= delaytime) OnFly();
    return;
  }
  if (Now() < delaytime) return;
  OnFly();
}

void AIMoveTimedArc::OnFly() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  const float now = Clock();
  if (now < LandTime()) {
    // t runs from 0 at take-off to 1 at landing. With an air time of 0.8 and 0.6 left, t is 0.25,
    // the lift factor is 1 - 4 * 0.0625 = 0.75, and a peak of 4 lifts by 3. An air time of 0 never
    // gets here from MoveNormal, which keeps the division valid.
    const float t = 1 - (LandTime() - now) / alltime;
    const float steps = static_cast<float>(flyframe);
    const float y = startpos.y + g * (1 - 4 * (t - 0.5f) * (t - 0.5f));
    e->SetPosition(Vector3(startpos.x + t * perendx * steps, y, startpos.z + t * perendz * steps));
    // A flat glide does not count as flight, so ending it early leaves its height alone.
    inFlight_ = g != 0;
    OnAirborne();
    return;
  }
  // Cleared first, so an end called from OnLanding skips the drop in OnEnd1. Nothing is placed
  // here: the entity is still at its last airborne point when OnLanding starts.
  inFlight_ = false;
  OnLanding();
}

void AIMoveTimedArc::OnEnd1() {
  if (inFlight_) LandWhereItIs();
  inFlight_ = false;
  AIMoveBase::OnEnd1();
}

void AIMoveTimedArc::LandWhereItIs() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  const Vector3 p = e->position();
  e->SetPosition(Vector3(p.x, 0, p.z));
}

void AIMoveTimedArc::SendEvent(const char* event) const {
  EntityBase* e = Entity();
  if (e != nullptr && e->m_AniCtrl) e->m_AniCtrl->SendEvent(event);
}

void AIMoveTimedArc::Bullet(int32_t id, Vector3 at, float heading) const {
  if (EntityBase* e = Entity()) BulletPools::Bullet().CreateBullet(e, id, at, heading);
}

void AIMoveTimedArc::PathCellTowardHero(float& x, float& z) const {
  const Vector3 pos = Position();
  // The entity's own place is the answer left standing when there is no map or no free neighbour.
  x = pos.x;
  z = pos.z;
  MapCreator* map = Map();
  if (map == nullptr) return;
  EntityBase* hero = Hero();
  std::vector<Node> path;
  if (hero != nullptr) FindPathTo(hero->position(), path);
  if (!path.empty()) {
    // Path nodes are search cells: their world point is the reverse of the
    // room cell's, as every path walk reads them.
    const Vector3 w = NodePoint(path.front(), false);
    x = w.x;
    z = w.z;
    return;
  }
  const Cell c = map->GetRoomXY(pos);
  std::vector<Cell> free;
  for (const Cell n : {Cell{c.x - 1, c.y}, Cell{c.x + 1, c.y}, Cell{c.x, c.y - 1}, Cell{c.x, c.y + 1}}) {
    if (n.x < 0 || n.x >= map->width || n.y < 0 || n.y >= map->height) continue;
    // Only the four side neighbours inside the map are tried, and a 0 in findpathRect marks a free
    // cell.
    if (map->findpathRect.Get(n.x, n.y) == 0) free.push_back(n);
  }
  if (free.empty()) return;
  const Cell pick = free[static_cast<size_t>(GameLogic::Random(0, static_cast<int32_t>(free.size())))];
  const Vector3 w = map->GetWorldPosition(pick.x, pick.y);
  x = w.x;
  z = w.z;
}
