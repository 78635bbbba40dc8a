// The part bodies' action lists.
#include "ai/soldiers/AIPartBodies.h"

#include "ai/soldiers/SoldierKit.h"
#include "entities/EntityBase.h"
#include "entities/EntityCallBase.h"

using soldierkit::Ptr;
using soldierkit::Seq;
using soldierkit::Weapon;

// The target condition sits on the attack alone, not on the wait that follows it in the sequence.
// Special() picks the kind of attack, and AI1804 overrides it to get the plain one.
void AI1801::OnInit() {
  Ptr attack = Special() ? GetActionAttackSpecial("attack", Weapon(*this), true)
                         : GetActionAttack("attack", Weapon(*this), true);
  attack->ConditionBase = [this] { return GetHaveHatred(); };
  Ptr seq = Seq({attack, GetActionWaitRandom("actionwait", 500, 500)});
  seq->name = "actionseq";
  AddAction(seq);
}

// Here the condition guards the sequence, and the wait is added outside it, so the wait does not
// depend on a target.
void AI1805::OnInit() {
  Ptr seq = Seq({GetActionAttack("actionattack2", Weapon(*this), true)});
  seq->name = "actionseq2";
  seq->ConditionBase = [this] { return GetHaveHatred(); };
  AddAction(seq);
  AddAction(GetActionWaitRandom(WaitLabel(), 400, 600));
}

void AI1802::OnInit() {
  // The cast gives null when the entity is of another type.
  callentity = dynamic_cast<EntityCallBase*>(m_Entity);
  AddAction(GetMove("AIMove1003", {}));
  AddAction(GetMove("AIMove1005", {}));
}

void AI1803::OnInit() {
  callentity = dynamic_cast<EntityCallBase*>(m_Entity);
  // Only the first list holds the wait and the step that turns the collider on. The counter then
  // rises, so later lists consist of the two moves alone.
  if (rerandomcount == 0) {
    AddAction(GetActionWait("actionwait", 1000));
    AddAction(GetActionDelegate([this] {
      if (m_Entity != nullptr) m_Entity->SetCollider(true);
    }));
    bReRandom = true;
  }
  ++rerandomcount;
  AddAction(GetMove("AIMove1017", {600, 1000}));
  AddAction(GetMove("AIMove1012", {}));
}

AI_REGISTER(AI1801, "AI1801")
AI_REGISTER(AI1802, "AI1802")
AI_REGISTER(AI1803, "AI1803")
AI_REGISTER(AI1804, "AI1804")
AI_REGISTER(AI1805, "AI1805")
AI_REGISTER(AI1806, "AI1806")
AI_REGISTER(AI1807, "AI1807")
