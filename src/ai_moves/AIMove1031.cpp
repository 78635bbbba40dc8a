// Move 1031: the weaving chase.
#include "ai_moves/AIMove1031.h"
#include "ai_moves/AIMoveRegistry.h"

#include <cmath>

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "framework/util/MathZek.h"
#include "framework/util/Utils.h"

using engine::Vector3;

// Takes the angle to the hero afresh on each tick and adds offsetangle to it, so the weave swings
// around a line that follows the hero. state holds the side the offset is moving to: 0 adds
// peradd, 1 subtracts it.
void AIMove1031::OnInitBase() {
  state = GameLogic::Random(0, 2);
  startflytime = Now();
  target = Hero();
  UpdateDirection();
  StartCtrl();
}

void AIMove1031::UpdateDirection() {
  EntityBase* hero = Hero();
  const Vector3 d = hero != nullptr && hero == target ? hero->position() - Position() : Vector3();
  const float a = Zek::Util::Utils::getAngle(d.x, d.z);
  offsetangle += state == 0 ? peradd : -peradd;
  // Reaching 50 on the way up flips the state, so the next tick gives 49.
  if (std::fabs(offsetangle) >= maxadd) state = state == 0 ? 1 : 0;
  const float h = a + offsetangle;
  m_MoveData.angle = h;
  m_MoveData.direction = Vector3(Zek::Util::MathZek::Sin(h), 0, Zek::Util::MathZek::Cos(h));
  TurnToAngle();
}

void AIMove1031::OnUpdate() {
  UpdateDirection();
  SteerCtrl();
  if (flytime > 0 && Now() - startflytime > flytime) End();
}

AI_MOVE_REGISTER(AIMove1031, float);
