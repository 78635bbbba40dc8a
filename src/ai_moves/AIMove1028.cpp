// Move 1028: the charge with three rebounds.
#include "ai_moves/AIMove1028.h"
#include "ai_moves/AIMoveRegistry.h"

#include "ai_moves/AIMoveSteps.h"
#include "entities/EntityBase.h"
#include "entity_view/AttackControl.h"
#include "framework/util/MathZek.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collision.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/SphereCollider.h"

using Zek::Util::MathZek;

namespace {
// Works in two phases: the entity first turns toward the target offset taken once in OnInitBase,
// and when the aim reports the turn done, OnUpdate starts the charge and calls SteerCtrl on each
// later tick. CollisionEnter replaces the heading in Move_NextX and Move_NextY and applies it
// through UpdateMoveData. reboundcount links the parts: it sets the speed, and on reaching
// kRebounds it arms the timer that OnUpdate watches.
constexpr int32_t kRebounds = 3;
}  // namespace

// A leftover lastwall would make a hit on that same wall go unnoticed, so it is cleared here.
// mEndStartTime needs no reset: it is read only at kRebounds, and the hit that reaches this count
// sets it.
void AIMove1028::OnInitBase() {
  bRotateOver = false;
  lastwall = nullptr;
  reboundcount = 0;
  EntityBase* e = Entity();
  EntityBase* t = e->m_HatredTarget();
  const engine::Vector3 d = t != nullptr ? t->position() - e->position() : engine::Vector3();
  Move_NextX = d.x;
  Move_NextY = d.z;
  if (AttackControl* aim = Aim()) aim->RotateHero(Zek::Util::Utils::getAngle(Move_NextX, Move_NextY));
  CreateCollisionCtrl();
}

void AIMove1028::UpdateMoveData() {
  // With 0, 1, 2 and 3 rebounds k is 3, 2.6, 2.2 and 1.8.
  const float k = 3 - 0.4f * static_cast<float>(reboundcount);
  SteerDirection(Move_NextX * k, Move_NextY * k, Turn::AtOnce);
}

void AIMove1028::OnUpdate() {
  if (bRotateOver) {
    SteerCtrl();
  } else if (AttackControl* aim = Aim(); aim != nullptr && aim->RotateOver()) {
    bRotateOver = true;
    // The charge follows the way the body now faces. Sine and cosine also replace the raw offset,
    // whose length grew with the distance to the target, by a unit heading, so k alone scales it.
    const float yaw = Entity()->eulerAngles().y;
    Move_NextX = MathZek::Sin(yaw);
    Move_NextY = MathZek::Cos(yaw);
    AIMoveStart();
    if (EntityBase* e = Entity(); e != nullptr && e->m_AniCtrl) e->m_AniCtrl->SetString("Skill", "Hitted");
    AIMoveSteps::Anim(Entity(), "Skill");
  }
  if (reboundcount == kRebounds && Now() > mEndStartTime) End();
}

void AIMove1028::CollisionEnter(const engine::Collision& collision) {
  EntityBase* e = Entity();
  engine::GameObject* other = collision.gameObject();
  if (e == nullptr || other == nullptr || IsEnd()) return;
  const std::string_view layer = engine::LayerMask::LayerToName(other->layer());
  if (layer != "MapOutWall" && layer != "Stone") return;
  // Repeated contacts with one wall count once and cannot use up the rebounds; that wall counts
  // again after a different one has been hit.
  if (lastwall.Get() == other) return;
  lastwall = other;
  if (reboundcount > kRebounds - 1) {
    End();
    return;
  }
  ++reboundcount;
  engine::Collider* own = e->gameObject()->GetComponent<engine::SphereCollider>();
  const float h =
      Zek::Util::Utils::ExcuteReboundWallSkill(e->eulerAngles().y, collision.point, own, collision.collider);
  Move_NextX = MathZek::Sin(h);
  Move_NextY = MathZek::Cos(h);
  UpdateMoveData();
  if (reboundcount == kRebounds) mEndStartTime = Now() + mEndTime;
}

void AIMove1028::OnEnd() {
  if (EntityBase* e = Entity(); e != nullptr && e->m_AniCtrl) e->m_AniCtrl->SetString("Skill", "Skill");
  BaseAIMoveSymmetric::OnEnd();
}

AI_MOVE_REGISTER(AIMove1028);
