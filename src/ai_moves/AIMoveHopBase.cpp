// The parabolic hop's flight step and the battle-clock hop.
#include "ai_moves/AIMoveHopBase.h"

#include "entities/EntityBase.h"
#include "entity_view/AttackControl.h"
#include "framework/util/Utils.h"

using engine::Vector3;

// Computes a hop from progress t, so the position depends on elapsed time and not on frame count.
// StartOnClock must come before SetLanding and MoveOnClock, as both work from the start values it
// records.
void AIMoveHopBase::OnFly(float t) {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  // The bracket is 0 at t = 0 and t = 1, 0.75 at t = 0.25 and 1 at t = 0.5.
  const float y = startpos.y + g * (1 - 4 * (t - 0.5f) * (t - 0.5f));
  e->SetPosition(Vector3(startpos.x + t * (endx - startpos.x), y, startpos.z + t * (endz - startpos.z)));
}

void AIMoveHopBase::Land() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  const Vector3 p = e->position();
  e->SetPosition(Vector3(p.x, 0, p.z));
}

void AIMoveHopBase::SetLanding(float x, float z) {
  endx = x;
  endz = z;
  perendx = endx - startpos.x;
  perendz = endz - startpos.z;
  if (AttackControl* aim = Aim()) aim->RotateHero(Zek::Util::Utils::getAngle(perendx, perendz));
}

void AIMoveHopBase::StartOnClock() {
  delaytime = Now() + 0.15f;
  starttime = Now();
  halftime = alltime / 2;
  startpos = Position();
  target = Hero();
}

void AIMoveHopBase::MoveOnClock() {
  const float now = Now();
  if (now < delaytime) return;
  const float t = (now - delaytime) / alltime;
  if (t < 1) {
    OnFly(t);
    return;
  }
  // Land changes the height alone; x and z stay from the last flight step.
  Land();
  End();
}
