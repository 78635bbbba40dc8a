// The looping attack: wind-up, the weapon's loop, the shot, the
// follow-through.
#include "entity_view/AnimationCtrlMonsterAdvance.h"

#include "entities/EntityBase.h"
#include "framework/startup/GameDebugger.h"
#include "platform/anim/Animator.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/GameObject.h"

namespace {

// The two attack handlers here build a cycle of wind-up, optional weapon loop, shot and
// follow-through. The stages after the clip starts are steps on the state's own queue, so clearing
// AttackPrev drops the loop and the shot together. Steps look up the entity and weapon again when
// they run.
std::string ObjectName(const EntityBase* e) {
  return e != nullptr && e->gameObject() != nullptr ? e->gameObject()->name() : std::string();
}

}  // namespace

void AnimationCtrlMonsterAdvance::Event_AttackPrevI(AniClass& state) {
  WeaponNotice(&EntityWeapon::OnAttackStartStartAction);
  ClearQueue(AttackPrev);
  UpdateAnimationSpeed(state);
  if (aniCtr != nullptr) {
    GameDebugger::Log("aniCtr start " + (aniCtr->controller() ? aniCtr->controller()->name() : std::string()));
    aniCtr->Play(PlayedName(state));
    GameDebugger::Log("AniState start AniState," + ObjectName(m_Entity));
  } else if (ani != nullptr) {
    Play(state, true);
  }
  ActionBasic* queue = AnimationCtrlBase::Queue(AttackPrev);
  if (queue == nullptr) return;
  queue->AddActionWait(Duration(state));
  // Whether to loop is decided now, at queuing. With a 0.5 s wind-up and a weapon that needs 2 s
  // to finish, the shot follows after about 2.5 s.
  if (EntityExists() && m_Entity->m_Weapon && m_Entity->m_Weapon->UseLoopAnimation()) {
    queue->AddActionDelegate([this] {
      if (EntityExists() && m_Entity->m_Weapon) m_Entity->m_Weapon->BeforeLoopAttack();
    });
    // A dead entity or absent weapon counts as not finished here.
    queue->AddAction(std::make_shared<ActionBasic::ActionUntil>(
        [this] { return EntityExists() && m_Entity->m_Weapon && m_Entity->m_Weapon->IsFinished(); }));
  }
  queue->AddActionDelegate([this] { FireStep(); });
}

void AnimationCtrlMonsterAdvance::Event_AttackEndI(AniClass& state) {
  UpdateAnimationSpeed(state);
  if (aniCtr != nullptr) {
    GameDebugger::Log("AniState end AniState," + ObjectName(m_Entity));
    aniCtr->Play(PlayedName(state));
  } else if (ani != nullptr) {
    Play(state, true);
  }
  // Taken before the notice, so a speed change made by the weapon's callback does not alter this
  // wait.
  const float d = Duration(state);
  WeaponNotice(&EntityWeapon::OnAttackEndStartAction);
  ActionBasic* queue = AnimationCtrlBase::Queue(AttackEnd);
  if (queue == nullptr) return;
  queue->AddActionWait(d);
  queue->AddActionDelegate([this] {
    OnAttackEnd();
    // Marks the attack as complete while UpdateTouch may enter Run, which keeps Event_RunI from
    // reporting an interruption.
    attackCompleted_ = true;
    UpdateTouch();
    attackCompleted_ = false;
  });
}
