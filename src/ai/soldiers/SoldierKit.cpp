// The short forms of the numbered AIs.
#include "ai/soldiers/SoldierKit.h"

#include <cmath>

#include "ai/ActionCommand.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "platform/core/Transform.h"
#include "tables/Character_Char.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace soldierkit {

// Wraps the action classes in short builders, so that a numbered AI can write its list as one
// nested expression. The builders only assemble steps; conditions are stored and tested later,
// when the action runs. The other helpers read the AI's entity afresh on each call and check it
// for null before using it.
Ptr Seq(std::initializer_list<Ptr> children) {
  auto s = std::make_shared<AIBase::ActionSequence>();
  s->name = "actionseq";
  for (const Ptr& c : children) s->AddAction(c);
  return s;
}

Ptr Once(std::initializer_list<Ptr> children) {
  auto s = std::make_shared<AIBase::ActionSequenceDoOnce>();
  for (const Ptr& c : children) s->AddAction(c);
  return s;
}

Ptr If(std::function<bool()> condition, Ptr yes, Ptr no) {
  auto c = std::make_shared<AIBase::ActionChoose>();
  c->Condition = std::move(condition);
  c->ResultTrue = std::move(yes);
  c->ResultFalse = std::move(no);
  return c;
}

Ptr Together(Ptr a, Ptr b) {
  auto p = std::make_shared<ActionBasic::ActionParallel>();
  p->Add(std::move(a));
  p->Add(std::move(b));
  return p;
}

Ptr RandomOne(int32_t weight, Ptr child) {
  auto r = std::make_shared<AIBase::ActionChooseRandom>();
  r->AddAction(weight, std::move(child));
  return r;
}

Ptr AliveOnly(AIBase& ai, Ptr step) {
  // Replaces any condition the step already had, and returns the same step so that calls can be
  // nested. The AI is held by reference and must outlive the step.
  step->ConditionBase = [&ai] { return ai.GetIsAlive(); };
  return step;
}

int32_t Weapon(const AIBase& ai) {
  const EntityBase* e = ai.GetEntity();
  return e != nullptr && e->m_Data != nullptr ? e->m_Data->WeaponID : 0;
}

float TargetDistance(const AIBase& ai) {
  EntityBase* e = ai.GetEntity();
  EntityBase* t = e != nullptr ? e->m_HatredTarget() : nullptr;
  // A real distance is never negative, so -1 is unmistakable. Test for it before comparing, since
  // -1 also passes any "closer than" check.
  if (t == nullptr) return -1;
  const engine::Vector3 d = t->position() - e->position();
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

bool Within(const AIBase& ai, float d) {
  EntityBase* e = ai.GetEntity();
  return Commands::BehaviorTree::ActionCommand::GetDistanceLessCondition(
      e, e != nullptr ? e->m_HatredTarget() : nullptr, d);
}

void WallRebounds(AIBase& ai, int32_t n) {
  EntityBase* e = ai.GetEntity();
  if (e == nullptr || !e->m_EntityData) return;
  // The value and its two bounds move by the same amount, so the bounds keep their spacing around
  // it.
  for (const char* name : {"ReboundWall", "ReboundWallMin", "ReboundWallMax"})
    e->m_EntityData->ExcuteAttributes(name, n);
}

void BulletFromHead(AIBase& ai, int32_t bulletId, float heading) {
  EntityBase* e = ai.GetEntity();
  if (e == nullptr) return;
  // Without a body the bullet leaves from the entity's own position instead.
  const engine::Vector3 at = e->m_Body ? e->m_Body->HeadMask()->position() : e->position();
  BulletPools::Bullet().CreateBullet(e, bulletId, at, heading);
}

void BulletFromHere(AIBase& ai, int32_t bulletId, float heading) {
  EntityBase* e = ai.GetEntity();
  if (e == nullptr) return;
  BulletPools::Bullet().CreateBullet(e, bulletId, e->position(), heading);
}

void AttackSpeeds(AIBase& ai, float prev, float end) { ai.ChangeAttackSpeeds(prev, end); }

}  // namespace soldierkit
