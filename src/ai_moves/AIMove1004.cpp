// Move 1004: the random dash.
#include "ai_moves/AIMove1004.h"
#include "ai_moves/AIMoveRegistry.h"

#include <algorithm>

#include "ai_moves/AIMoveSteps.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entity_view/AttackControl.h"
#include "framework/util/MathZek.h"
#include "framework/util/Utils.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

using engine::Vector3;

namespace {
// The sweep starts this far behind the entity. The same length is added to its range and taken off
// its hit distance, so alldis stays measured from the entity itself.
constexpr float kBack = 0.1f;
constexpr float kShortest = 2;
}  // namespace

void AIMove1004::OnInitBase() {
  movedis = 0;
  // Allows five redraws: an entity boxed in on every side takes its sixth draw, however short, so
  // the loop in Draw cannot run forever.
  randomcount = 5;
  AIMoveSteps::Anim(Entity(), "Run");
  Draw();
}

void AIMove1004::Draw() {
  EntityBase* e = Entity();
  const float radius = e->GetCollidersSize();
  const int mask = engine::LayerMask::GetMask({"Stone", "Waters", "MapOutWall"});
  while (true) {
    const float a = GameLogic::Random(0.0f, 360.0f);
    const Vector3 d(Zek::Util::MathZek::Sin(a), 0, Zek::Util::MathZek::Cos(a));
    m_MoveData.direction = d.Magnitude() > 0 ? d.Normalized() : Vector3();
    alldis = GameLogic::Random(5.0f, 7.0f);
    engine::RaycastHit hit;
    const Vector3 origin = e->position() - m_MoveData.direction * kBack;
    if (engine::Physics::SphereCast(origin, radius, m_MoveData.direction, hit, alldis + kBack, mask)) {
      alldis = hit.distance - kBack;
      if (alldis < kShortest && randomcount > 0) {
        --randomcount;
        continue;
      }
    }
    break;
  }
  // A hit nearer than kBack gives a negative length. Raised to zero, it makes the first tick move
  // nothing and end the dash.
  alldis = std::max(alldis, 0.0f);
  if (AttackControl* aim = Aim())
    aim->RotateHero(Zek::Util::Utils::getAngle(m_MoveData.direction.x, m_MoveData.direction.z));
}

void AIMove1004::OnUpdate() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  // The last step is cut to what remains, so the dash stops where the sweep said it could: with
  // alldis 5, movedis 4.8 and a frame's step of 0.3, it moves 0.2.
  const float step = std::min(AIMoveSteps::Speed(e) * Delta(), alldis - movedis);
  movedis += step;
  e->SetPositionBy(m_MoveData.direction * step);
  AIMoveSteps::Anim(e, "Run");
  if (movedis >= alldis) End();
}

void AIMove1004::OnEnd() { AIMoveSteps::Anim(Entity(), "Idle"); }

AI_MOVE_REGISTER(AIMove1004);
