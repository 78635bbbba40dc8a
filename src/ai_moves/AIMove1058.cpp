// Move 1058: the flat hop to just short of the hero.
#include "ai_moves/AIMove1058.h"
#include "ai_moves/AIMoveRegistry.h"

#include "entities/EntityBase.h"

using engine::Vector3;

namespace {
// Hops flat toward the hero and ends on landing. Without a hero the end point is the start point.
constexpr float kShort = 0.5f;
}  // namespace

AIMove1058::AIMove1058(EntityBase* entity) : AIMoveTimedArc(entity, "AIMove1058", 0.15f, 0.6f, 0, 20, false) {}

Vector3 AIMove1058::getVecTagetPos(Vector3 hero, Vector3 from, float distance) {
  const float d = (hero - from).Magnitude();
  // Also covers the two points coinciding, where d would be a zero divisor.
  if (distance >= d) return from;
  // From 0 to a hero at 10 with distance 0.5: 10 - 10 * 0.05 = 9.5.
  return hero - (hero - from) * (distance / d);
}

void AIMove1058::OnInitBase() {
  BeginArc();
  target = Hero();
  const Vector3 end = target != nullptr ? getVecTagetPos(target->position(), startpos, kShort) : startpos;
  SetEnd(end.x, end.z);
  TurnToEnd();
  SendEvent("Skill");
  SendEvent("AttackPrev");
}

void AIMove1058::OnLanding() {
  LandWhereItIs();
  End();
}

AI_MOVE_REGISTER(AIMove1058);
