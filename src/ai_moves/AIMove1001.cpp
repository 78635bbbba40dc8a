// Move 1001: the slowing walk toward the hero's starting side.
#include "ai_moves/AIMove1001.h"
#include "ai_moves/AIMoveRegistry.h"

#include <algorithm>

#include "entities/EntityBase.h"
#include "framework/util/MathZek.h"
#include "framework/util/Utils.h"
#include "platform/core/Transform.h"

using engine::Vector3;
using Zek::Util::MathZek;

void AIMove1001::OnInitBase() {
  EntityBase* e = Entity();
  EntityBase* hero = Hero();
  const Vector3 d = hero != nullptr ? hero->position() - e->position() : Vector3();
  m_MoveData.angle = Zek::Util::Utils::getAngle(d.x, d.z);
  m_MoveData.direction = Vector3(MathZek::Sin(m_MoveData.angle), 0, MathZek::Cos(m_MoveData.angle));
  TurnToAngle();
  StartCtrl();
  startx = e->transform()->localPosition().x;
}

void AIMove1001::OnUpdate() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  SteerCtrl();
  const float x = e->transform()->localPosition().x;
  // Started at or below the stop line there is no way left to go: stand
  // rather than divide by nothing.
  const float f = startx > endx ? (std::max(x, endx) - endx) / (startx - endx) : 0.0f;
  const Vector3 d = m_MoveData.direction;
  m_MoveData.direction = d.Magnitude() > 0 ? d.Normalized() * f : Vector3();
}

AI_MOVE_REGISTER(AIMove1001);
