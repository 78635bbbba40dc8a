// AIMoveTimedArc: the timed arc the leaps, hops and glides share. After a
// delay the move puts its entity itself, every tick, on the straight line
// from its start to an end point, lifted on a parabola of a peak height
// (none for a flat glide), and lands once the air time has passed. The
// clock is the battle clock, or the move's own sum of scaled frame times.
#pragma once

#include <cstdint>
#include <string>

#include "ai_moves/AIMoveBase.h"

class AIMoveTimedArc : public AIMoveBase {
 public:
  EntityBase* target = nullptr;
  engine::Vector3 dir;
  int32_t flyframe = 1;
  float g = 0;
  float endx = 0, endz = 0;
  float perendx = 0, perendz = 0;
  float delaytime = 0;
  float starttime = 0;
  float alltime = 0;
  float halftime = 0;
  engine::Vector3 startpos;

 protected:
  // delay and airTime in seconds; height 0 is a flat glide; flyframe the
  // steps the offset is kept in (1 keeps the whole difference).
  AIMoveTimedArc(EntityBase* entity, std::string className, float delay, float airTime, float height, int32_t flyframe,
                 bool ownClock);

  void OnUpdate() override { MoveNormal(); }
  // After the member's own end: an arc ended in the air (a stun, the AI)
  // comes down where it is instead of hanging at its last height.
  void OnEnd1() override;
  void MoveNormal();
  void OnFly();
  // The clock's start, the delay and the start point.
  void BeginArc();
  // The end point on the ground and the offset toward it.
  void SetEnd(float x, float z);
  // A gradual turn to the heading from the start to the end point.
  void TurnToEnd();
  // The clock the arc runs on.
  float Clock() const { return ownClock_ ? starttime : Now(); }
  float LandTime() const { return delaytime + alltime; }
  // Puts the entity at ground height where it is.
  void LandWhereItIs();
  void SendEvent(const char* event) const;
  void Bullet(int32_t id, engine::Vector3 at, float heading) const;
  // The first cell of a path toward the hero, else a free neighbour cell of
  // the entity's own, else where it stands.
  void PathCellTowardHero(float& x, float& z) const;

  // After each airborne placement.
  virtual void OnAirborne() {}
  // Each tick from the end of the air time on.
  virtual void OnLanding() = 0;

 private:
  bool inFlight_ = false;
  float delay_;
  bool ownClock_;
};
