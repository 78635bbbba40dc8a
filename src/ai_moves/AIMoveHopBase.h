// AIMoveHopBase: the parabolic hop the leaping moves share: the entity is
// placed by the move itself along the straight line from its start to the
// landing point, raised by g at half time and back at the start height when
// the flight time has run.
#pragma once

#include <string>

#include "ai_moves/AIMoveBase.h"

class AIMoveHopBase : public AIMoveBase {
 public:
  AIMoveHopBase(EntityBase* entity, std::string className, float g, float alltime)
      : AIMoveBase(entity, std::move(className)), g(g), alltime(alltime) {}

  EntityBase* target = nullptr;
  float g = 0;
  float endx = 0, endz = 0;
  float perendx = 0, perendz = 0;
  float delaytime = 0;
  float starttime = 0;
  float alltime = 0;
  float halftime = 0;
  engine::Vector3 startpos;

 protected:
  // One flight step at progress t (0 to 1) of the air time.
  void OnFly(float t);
  // Puts the entity on the ground where it stands.
  void Land();
  // Sets the landing point and turns toward it.
  void SetLanding(float x, float z);
  // The take-off 0.15 s from now on the battle clock, and the per-run
  // fields, for the hops that fly on the battle clock.
  void StartOnClock();
  // One tick of those hops: wait, fly, land (the move ends).
  void MoveOnClock();
};
