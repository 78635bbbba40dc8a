// Move 1042: the claw dash.
#include "ai_moves/AIMove1042.h"
#include "ai_moves/AIMoveRegistry.h"

#include <algorithm>

#include "ai_moves/AIMoveSteps.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entity_view/AttackControl.h"
#include "entity_view/BodyMask.h"
#include "framework/scene/GameTools.h"
#include "framework/util/Utils.h"
#include "platform/core/Transform.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/BulletTransmit.h"

using engine::Vector3;

namespace {
constexpr int32_t kClawBullet = 5048;
constexpr int32_t kGroundBullet = 5046;
}  // namespace

AIMove1042::AIMove1042(EntityBase* entity, int32_t range_) : AIMoveBase(entity, "AIMove1042"), range(range_) {}

AIMove1042::~AIMove1042() { Unhook(); }

// The flag pairs each Remove with one earlier Add. OnEnd and the destructor both come here, so a
// move destroyed without a normal end still takes its callback off the entity, and a second call
// does nothing.
void AIMove1042::Unhook() {
  if (!hooked_) return;
  hooked_ = false;
  if (EntityBase* e = Entity()) e->OnSkillActionEnd.Remove(engine::Callback<void()>(this, &AIMove1042::OnSkillEnd));
}

void AIMove1042::OnInitBase() {
  EntityBase* e = Entity();
  // Only the parity matters: AttackGround alternates sides on it, so a random start varies which
  // side gets the first ground bullet.
  bulletindex = GameLogic::Random(0, 2);
  bStartAttack = false;
  moveby = 0;
  starttime = 0;
  percent = 0;
  percentby = 0;
  startpos = Position();
  EntityBase* t = e->m_HatredTarget();
  const Vector3 d = t != nullptr ? t->position() - startpos : Vector3();
  // With no target, or when standing exactly on it, the direction is zero instead of a normalised
  // zero vector. endpos then equals startpos, and the dash runs its full time without moving.
  dir = d.Magnitude() > 0 ? d.Normalized() : Vector3();
  alldis = 15;
  movetime = 0.5f;
  endpos = startpos + dir * alldis;
  // Added to the state's speed, not set, so OnEnd has to add the same 0.35 back. Change both
  // numbers together.
  AIMoveSteps::AddStateSpeed(e, "Skill", -0.35f);
  if (e->m_AniCtrl) e->m_AniCtrl->SetString("Skill", "ClawAttack");
  AIMoveSteps::Anim(e, "Skill");
  if (AttackControl* aim = Aim())
    aim->RotateHero(Zek::Util::Utils::getAngle(endpos.x - startpos.x, endpos.z - startpos.z));
  if (!hooked_) {
    e->OnSkillActionEnd.Add(engine::Callback<void()>(this, &AIMove1042::OnSkillEnd));
    hooked_ = true;
  }
}

void AIMove1042::OnUpdate() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  const float now = Now();
  // The clock starts once the turn requested in OnInitBase is over. If that happens at 10.0, the
  // dash starts at 10.5 and the claw strikes at 10.7, during the dash.
  if (starttime == 0) {
    if (AttackControl* aim = Aim(); aim != nullptr && aim->RotateOver()) {
      starttime = now + 0.5f;
      startattacktime = starttime + 0.2f;
    }
    return;
  }
  // After the dash starttime is -1, so updates do nothing more and the move waits for the skill
  // action callback to end it.
  if (starttime < 0 || now < starttime) return;
  if (!bStartAttack && now >= startattacktime) {
    bStartAttack = true;
    Attack();
  }
  // Distance covered since the last ground bullet. A 0.02 s tick adds 0.02 / 0.5 * 15 = 0.6, so
  // the third tick reaches 1.8, fires one bullet and carries 0.3 over, which keeps the spacing
  // even.
  moveby += Delta() / movetime * alldis;
  if (moveby >= perdis) {
    moveby -= perdis;
    AttackGround();
  }
  // The step is taken to the clamped progress, so the last tick does not
  // carry the entity past the end of the dash.
  const float q = std::clamp((now - starttime) / movetime, 0.0f, 1.0f);
  // Each tick passes on only the newly covered fraction: going from 0.20 to 0.24 of a 15 unit dash
  // is a step of 0.6. The fractions add up to 1.
  percentby = q - percent;
  percent = q;
  e->SetPositionBy((endpos - startpos) * percentby);
  if (percent >= 1) starttime = -1;
}

// The claw's bullet, with a fresh shot record, travels in the left hand.
void AIMove1042::Attack() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  BulletBase* b = BulletPools::Bullet().CreateBullet(e, kClawBullet);
  if (b == nullptr) return;
  b->SetBulletAttribute(BulletTransmit(e, kClawBullet, true, 0));
  auto* body = dynamic_cast<BodyMask*>(e->m_Body.Get());
  engine::Transform* hand = body != nullptr ? body->LeftWeapon : nullptr;
  if (hand != nullptr) GameTools::SetParentNormal(b->transform(), hand);
}

// Relies on OnUpdate having checked the entity. The random spread of 45 degrees around a right
// angle puts each bullet 45 to 135 degrees off the facing, on alternating sides.
void AIMove1042::AttackGround() {
  EntityBase* e = Entity();
  ++bulletindex;
  const float side = bulletindex % 2 == 0 ? 90.0f : -90.0f;
  const float yaw = e->eulerAngles().y + GameLogic::Random(-45.0f, 45.0f) + side;
  AIMoveSteps::Bullet(e, kGroundBullet, e->position() + Vector3(0, 1, 0), yaw);
}

void AIMove1042::OnEnd() {
  AIMoveSteps::AddStateSpeed(Entity(), "Skill", 0.35f);
  Unhook();
}

AI_MOVE_REGISTER(AIMove1042, int32_t);
