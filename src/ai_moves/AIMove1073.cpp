// Moves 1073 and 1074: the dives that break out facing the hero.
#include "ai_moves/AIMove1073.h"

#include "ai/AIGroundBase.h"
#include "ai_moves/AIMoveSchedule.h"
#include "ai_moves/AIMoveSteps.h"
#include "entities/EntityBase.h"
#include "entity_view/AttackControl.h"
#include "framework/actions/ActionBattle.h"
#include "framework/util/Utils.h"
#include "framework/visual/OutlineDrawer.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"

using engine::Vector3;

namespace {

// The entity turns toward the hero.
void FaceHero(AttackControl* aim, const EntityBase* e, const EntityBase* hero) {
  // Without an aim, an entity or a hero the entity keeps its heading.
  if (aim == nullptr || e == nullptr || hero == nullptr) return;
  const Vector3 d = hero->position() - e->position();
  aim->RotateHero(Zek::Util::Utils::getAngle(d.x, d.z));
}

}  // namespace

AIMove1073::AIMove1073(EntityBase* entity, int32_t range_) : AIMoveDiveBase(entity, range_, "AIMove1073") {
  name = "1073move";
}

// Picks the cell to break out at, then queues the dive. Without the ground AI the move ends at
// once and nothing is queued.
void AIMove1073::OnInitBase() {
  EntityBase* e = Entity();
  obj = e != nullptr ? e->gameObject() : nullptr;
  outlinable = engine::Ref<OutlineDrawer>(obj != nullptr ? obj->GetComponentInChildren<OutlineDrawer>(true) : nullptr);
  if (m_AIGroiund == nullptr) {
    End();
    return;
  }
  target = Hero();
  // The search starts from the entity's own position, so without a map the dive comes up where it
  // went down.
  float x = Position().x, z = Position().z;
  if (MapCreator* map = Map()) map->RandomItem(obj, range, x, z);
  endpos = Vector3(x, 0, z);
  SetAnimation();
}

void AIMove1073::Outline(bool on) {
  if (OutlineDrawer* o = outlinable.Get()) o->SetEnabled(on);
}

// Brings back the outline that SetAnimation() switched off.
void AIMove1073::OnHPShown() { Outline(true); }

// Queues the whole dive up front. Each delay counts from the step before it: with t = 1.0 the
// steps fall at 0.8, 0.9, 2.4, 2.7, 2.9 and 4.2 s.
void AIMove1073::SetAnimation() {
  EntityBase* e = Entity();
  AIMoveSteps::SetClip(e, "Call", "");
  AIMoveSteps::Anim(e, "Call");
  // Taken before BeginQueue(), so the outline follows the flag as it stood when the move began.
  const bool hides = !bMissHP;
  BeginQueue();
  // BeginQueue() has to run first, since the schedule is built on *action.
  AIMoveSchedule steps(*action, Entity());
  if (hides) Outline(false);
  const float t = AIMoveSteps::AnimTime(e, "Skill");
  steps.After(t - 0.2f, [this] {
    if (m_AIGroiund != nullptr) m_AIGroiund->GroundShow(false);
    Call(onDown);
  });
  steps.After(0.1f, [this] {
    ColliderOff();
    PutAtHeight(-5);
  });
  steps.After(1.5f, [this] {
    EntityBase* me = Entity();
    // The controller is stopped before the entity is placed, so that it does not carry the entity
    // on from endpos.
    StopCtrl();
    if (me != nullptr) me->SetPosition(Vector3(endpos.x, 0, endpos.z));
    if (m_AIGroiund != nullptr) m_AIGroiund->GroundShow(true);
    AIMoveSteps::SetRevert(me, "Skill", false);
    AIMoveSteps::SetClip(me, "Skill", "");
    AIMoveSteps::Anim(me, "Skill");
    ShowHPAgain();
  });
  steps.After(0.3f, [this] { Call(onUp); });
  steps.After(0.2f, [this] {
    EntityBase* me = Entity();
    // The stored target is only compared here and is used only while it is still the current hero;
    // otherwise the entity does not turn.
    FaceHero(Aim(), me, target == Hero() ? target : nullptr);
    AIMoveSteps::Anim(me, "AttackPrev");
    ColliderOn();
  });
  steps.After(1.3f, [this] { End(); });
}

AIMove1074::AIMove1074(EntityBase* entity, int32_t range_) : AIMoveDiveBase(entity, range_, "AIMove1074") {}

// Works like 1073 but needs no ground AI, and picks its cell with RandomItemSide(), falling back
// to the entity's own position.
void AIMove1074::OnInitBase() {
  target = Hero();
  float x = Position().x, z = Position().z;
  EntityBase* e = Entity();
  if (MapCreator* map = Map(); map != nullptr && e != nullptr) map->RandomItemSide(e->gameObject(), range, x, z);
  endpos = Vector3(x, 0, z);
  SetAnimation();
}

// The delays add up here too: the steps fall at 0.8, 0.9, 2.4, 2.7, 4.1 and 5.1 s.
void AIMove1074::SetAnimation() {
  BeginQueue();
  AIMoveSchedule steps(*action, Entity());
  steps.After(0.8f, [this] { Call(onDown); });
  steps.After(0.1f, [this] {
    ColliderOff();
    PutAtHeight(-5);
  });
  steps.After(1.5f, [this] {
    StopCtrl();
    if (EntityBase* me = Entity()) me->SetPosition(Vector3(endpos.x, 0, endpos.z));
    ShowHPAgain();
  });
  steps.After(0.3f, [this] { Call(onUp); });
  steps.After(1.4f, [this] {
    EntityBase* me = Entity();
    FaceHero(Aim(), me, target == Hero() ? target : nullptr);
    AIMoveSteps::Anim(me, "AttackPrev02");
  });
  steps.After(1.0f, [this] {
    // The collider comes back only with the end, 2.7 s after the entity is set at endpos; in 1073
    // that gap is 0.5 s.
    ColliderOn();
    End();
  });
}

AI_MOVE_REGISTER(AIMove1073, int32_t);
AI_MOVE_REGISTER(AIMove1074, int32_t);
// A second entry under the same class name, which builds the move through MakeWithCalls.
static const AIMoveRegistry::Entry kMoveForm1073Calls("AIMove1073", &AIMoveDiveBase::MakeWithCalls<AIMove1073>);
static const AIMoveRegistry::Entry kMoveForm1074Calls("AIMove1074", &AIMoveDiveBase::MakeWithCalls<AIMove1074>);
