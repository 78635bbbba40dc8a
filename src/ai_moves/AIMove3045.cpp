// Move 3045: the straight run beside the hero.
#include "ai_moves/AIMove3045.h"

#include <algorithm>
#include <cmath>

#include "ai_moves/AIMoveRegistry.h"
#include "ai_moves/AIMoveSteps.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entity_view/AttackControl.h"
#include "framework/util/Utils.h"

using engine::Vector3;

namespace {
// Fixes a direction and a length at the start, then steps the entity along that line until the
// length or the time is used up, without steering again if the hero moves.
constexpr float kBeside = 1.5f;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}  // namespace

AIMove3045::AIMove3045(EntityBase* entity, float durtime) : AIMoveBase(entity, "AIMove3045"), durTime(durtime) {
  target = Hero();
}

void AIMove3045::OnInitBase() {
  EntityBase* e = Entity();
  startPos = Position();
  const float a = GameLogic::Random(-180.0f, 180.0f) * kDegToRad;
  // target was taken at construction, so it is compared with the current hero before it is read.
  // On a mismatch the start point stands in, alldis becomes 0 and the first tick ends the run.
  const Vector3 hero = target != nullptr && target == Hero() ? target->position() : startPos;
  targetPos = hero + Vector3(kBeside * std::cos(a), 0, kBeside * std::sin(a));
  startTime = Now();
  movedis = 0;
  Vector3 d = targetPos - startPos;
  d.y = 0;
  const float len = d.Magnitude();
  direction = len > 1e-6f ? d / len : Vector3();
  angle = Zek::Util::Utils::getAngle(direction.x, direction.z);
  if (AttackControl* aim = Aim()) aim->RotateHero(angle);
  e->move_target = targetPos;
  alldis = (hero - startPos).Magnitude();
}

void AIMove3045::OnUpdate() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  if (Now() - startTime >= durTime) {
    End();
    return;
  }
  // The last step is cut to what is left: with alldis 5 and movedis 4.9, a step of 0.2 becomes
  // 0.1.
  const float step = std::min(AIMoveSteps::Speed(e) * Delta(), alldis - movedis);
  movedis += step;
  e->SetPositionBy(direction * step);
  if (movedis >= alldis) End();
}

void AIMove3045::OnEnd() {
  if (EntityBase* e = Entity()) e->move_target = Vector3();
}

AI_MOVE_REGISTER(AIMove3045, float);
