// The full controller's handlers: playing a state, its duration and its
// completion, the attack cycle with its notices, the hero's layer rule and
// alternative clips.
#include "entity_view/AnimationCtrlHero.h"

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entity_view/MoveControl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/LegacyAnimation.h"
#include "tables/generated/Equip_Type.h"
#include "tables/generated/Equip_TypeModel.h"
#include "tables/generated/LocalModels.h"

// Each handler runs as its state is entered: it plays the state's clip on the animator or, without
// one, on the clip player, and may put what follows on that state's queue. The wind-up queues the
// shot, and the follow-through queues UpdateTouch, which leaves the attack. Entering Run from an
// attack state drops those pending steps and tells the weapon. The table rows gathered here let
// Idle switch the alternative clips on or off, and later states keep that choice.
AnimationCtrlHero::AnimationCtrlHero() {
  if (TableTool::Equip_TypeModel* model = TableTool::LocalModelManager::Instance().Equip_type()) {
    for (const auto& row : model->GetAllBeans()) goods.emplace_back(row->EquipID, row->Type);
  }
}

bool AnimationCtrlHero::EntityExists() const { return m_Entity != nullptr && m_Entity->IsAlive(); }

// The member pointer picks which weapon callback to run, so one guard serves every notice; an
// unset callback is skipped.
void AnimationCtrlHero::WeaponNotice(std::function<void()> EntityWeapon::*notice) const {
  if (!EntityExists() || !m_Entity->m_Weapon) return;
  // A copy: the notice may replace itself.
  std::function<void()> call = (*m_Entity->m_Weapon).*notice;
  if (call) call();
}

std::string AnimationCtrlHero::PlayedName(const AniClass& state) const {
  if (flag && m_Entity != nullptr && m_Entity->m_Type == EntityType::Hero) return state.value + "_d";
  return state.value;
}

void AnimationCtrlHero::Play(AniClass& state, bool timeReset, bool attack) {
  UpdateAnimationSpeed(state);
  const std::string name = PlayedName(state);
  if (aniCtr != nullptr) {
    // A moving hero attacks on layer 1 at speed 1, which replaces the state speed set above.
    // Standing still, the attack goes to layer 0 at the state's own speed.
    if (attack && m_Entity != nullptr && m_Entity->m_Type == EntityType::Hero) {
      auto* move = dynamic_cast<MoveControl*>(m_Entity->m_MoveCtrl.get());
      if (move != nullptr && move->bMoveing) {
        aniCtr->SetSpeed(1);
        aniCtr->Play(name, 1);
      } else {
        UpdateAnimationSpeed(state);
        aniCtr->Play(name, 0);
      }
      return;
    }
    aniCtr->Play(name);
    return;
  }
  if (ani == nullptr) return;
  if (!ani->HasClip(name)) {
    ReportMissingClip(state.name, name);
    return;
  }
  ani->Play(name);
  if (timeReset) {
    // A reverted state starts from the clip's last moment: a 0.8 s clip begins at 0.8, otherwise
    // at 0.
    if (engine::LegacyClipState* cs = ani->GetState(name)) cs->time = state.revert ? cs->length() : 0.0f;
  }
}

float AnimationCtrlHero::Duration(const AniClass& state) const {
  float length = 0;
  if (aniCtr != nullptr) {
    length = aniCtr->GetClipLength(state.value);
  } else if (ani != nullptr && ani->HasClip(state.value)) {
    if (auto clip = ani->GetClip(state.value)) length = clip->length();
  }
  // A 1.2 s clip at Speed 1.5 gives 0.8 s. With no player, or a clip player lacking the clip, the
  // length stays 0.
  return length / state.Speed;
}

// The least wait is not tested here: the attack handlers fold it into `wait`, while the other
// callers pass true and queue even a zero wait.
void AnimationCtrlHero::Queue(const AniClass& state, float duration, bool wait, std::function<void()> completion) {
  ActionBasic* queue = AnimationCtrlBase::Queue(state.name);
  if (queue == nullptr) return;
  if (wait) queue->AddActionWait(duration);
  queue->AddActionDelegate(std::move(completion));
}

void AnimationCtrlHero::FireStep() {
  // This runs from the queue after the wind-up, so the entity may have died since; it is tested
  // again below because the attack and the notice run other code in between.
  if (!EntityExists()) return;
  // The shot leaves some frames after the attack began; the target taken
  // then may be gone, so the weapon aims at the hero's target of now.
  if (m_Entity->m_Weapon) m_Entity->m_Weapon->Target = m_Entity->m_HatredTarget();
  m_Entity->PlayAttack();
  WeaponNotice(&EntityWeapon::OnAttackStartEndAction);
  if (EntityExists()) m_Entity->Event_OnAttack.Invoke();
}

void AnimationCtrlHero::OnAttackEnd() { WeaponNotice(&EntityWeapon::OnAttackEndEndAction); }

void AnimationCtrlHero::AttackInterrupt() { OnAttackEnd(); }

// ---- Handlers ------------------------------------------------------------------------------

void AnimationCtrlHero::Event_AttackPrevI(AniClass& state) {
  WeaponNotice(&EntityWeapon::OnAttackStartStartAction);
  ClearQueue(AttackPrev);
  Play(state, true, true);
  const float d = Duration(state);
  const bool drone = aniCtr != nullptr && m_Entity != nullptr && m_Entity->ClassID == kWeaponDroneId;
  // The drone on an animator, or a clip of no length, gets no wait step, so FireStep is the first
  // thing queued.
  Queue(state, d, !drone && d > kLeastWait, [this] { FireStep(); });
}

void AnimationCtrlHero::Event_AttackEndI(AniClass& state) {
  Play(state, true, true);
  WeaponNotice(&EntityWeapon::OnAttackEndStartAction);
  const float d = Duration(state);
  const bool drone = aniCtr != nullptr && m_Entity != nullptr && m_Entity->ClassID == kWeaponDroneId;
  Queue(state, d, !drone && d > kLeastWait, [this] {
    OnAttackEnd();
    // The flag is up just while UpdateTouch runs. If that enters Run, PrevState is AttackEnd, and
    // Event_RunI would otherwise treat the finished attack as interrupted and call OnAttackEnd a
    // second time.
    attackCompleted_ = true;
    UpdateTouch();
    attackCompleted_ = false;
  });
}

void AnimationCtrlHero::Event_CallI(AniClass& state) {
  Play(state, false);
  Queue(state, Duration(state), true, [this] { UpdateTouch(); });
}

void AnimationCtrlHero::Event_SkillI(AniClass& state) {
  Play(state, true);
  Queue(state, Duration(state), true, [this] {
    const AniClass* end = Find(SkillEnd);
    // A SkillEnd clip named like the state itself counts as none, and the skill then finishes here
    // through UpdateTouch.
    if (end != nullptr && end->value != SkillEnd) {
      if (EntityExists()) m_Entity->OnSkillActionEnd.Invoke();
      if (EntityExists() && m_Entity->m_AniCtrl) m_Entity->m_AniCtrl->SendEventForced(SkillEnd);
      return;
    }
    UpdateTouch();
    if (EntityExists()) m_Entity->OnSkillActionEnd.Invoke();
  });
}

void AnimationCtrlHero::Event_ContinuousI(AniClass& state) {
  // Nothing is queued, so this state does not end by itself.
  if (aniCtr != nullptr || ani == nullptr) return;
  Play(state, true);
}

void AnimationCtrlHero::Event_SkillEndI(AniClass& state) {
  Play(state, false);
  Queue(state, Duration(state), true, [this] { UpdateTouch(); });
}

void AnimationCtrlHero::Event_HittedZI(AniClass& state) {
  if (state.value.empty()) return;
  PlayHittedAction(true);
  Play(state, false);
  Queue(state, Duration(state), true, [this] {
    PlayHittedAction(false);
    // Another state may have taken over during the wait; the hit mark is still cleared, but that
    // newer state is left alone.
    if (IsCurrentState(Hitted)) UpdateTouch();
  });
}

void AnimationCtrlHero::Event_DizzyI(AniClass& state) { Play(state, false); }

void AnimationCtrlHero::Event_DeadI(AniClass& state) { Play(state, false); }

void AnimationCtrlHero::Event_IdleI(AniClass& state) {
  if (m_Entity != nullptr && m_Entity->m_Type == EntityType::Hero) {
    bool found = false;
    for (const auto& [id, type] : goods) {
      if (id != GameLogic::My_EquipID) continue;
      // The first row for the worn weapon decides: Type 1 turns the "_d" clips on, any other Type
      // turns them off.
      flag = type == 1;
      found = true;
      break;
    }
    // No row for the worn weapon while the alternative clips are on: the
    // hero keeps its pose.
    if (!found && flag) return;
  }
  Play(state, false);
}

void AnimationCtrlHero::Event_RunI(AniClass& state) {
  const std::string prev = PrevState != nullptr ? PrevState->name : std::string();
  // Running off 0.3 s before the shot must cancel it, so both attack queues are emptied. The
  // weapon hears the interruption first and then, through AttackInterrupt, the end.
  if ((prev == AttackEnd || prev == AttackPrev) && !attackCompleted_) {
    WeaponNotice(&EntityWeapon::OnAttackInterruptAction);
    ClearQueue(AttackPrev);
    ClearQueue(AttackEnd);
    AttackInterrupt();
  }
  if (prev == Roll) ClearQueue(Roll);
  Play(state, false);
}

void AnimationCtrlHero::Event_RollI(AniClass& state) {
  if (PrevState != nullptr && PrevState->name == Run) {
    WeaponNotice(&EntityWeapon::OnAttackInterruptAction);
    ClearQueue(Run);
    AttackInterrupt();
  }
  Play(state, false);
}
