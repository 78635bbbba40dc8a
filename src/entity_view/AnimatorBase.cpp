// The animation facade: the controller choice per entity kind, the binding
// of the body's clip player and animator, the survivor filter and the
// forwarding operations. Every entity makes its own at its initialisation.
#include "entity_view/AnimatorBase.h"

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entity_view/AnimationCtrlBoss.h"
#include "entity_view/AnimationCtrlMonster.h"
#include "entity_view/AnimationCtrlMonsterAdvance.h"
#include "entity_view/AnimationCtrlSurvivorMonster.h"
#include "entity_view/BodyMask.h"
#include "entity_view/HitEdit.h"
#include "platform/anim/Animator.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/ResetRegistry.h"

// Picks one state controller for the entity's kind and forwards the battle's animation calls to
// it; while there is no controller, those calls do nothing or return a default. Init has to run
// first: it stores the entity and the mode flags, builds the controller, finds the clip player and
// animator on the body, binds them and sends Idle. SendEvent later uses the same flags to filter
// soldiers in survivor runs. A controller gets DeInit before it is freed, both here and when Init
// replaces it.
AnimatorBase::~AnimatorBase() {
  if (mAniCtrlBase) mAniCtrlBase->DeInit();
}

AnimationCtrlBase* AnimatorBase::Ctrl(EntityBase* entity) {
  if (entity == nullptr || !entity->m_AniCtrl) return nullptr;
  // The entity may hold another kind of EntityAnimator; the cast then gives null and the caller
  // gets no controller.
  auto* facade = dynamic_cast<AnimatorBase*>(entity->m_AniCtrl.get());
  return facade != nullptr ? facade->mAniCtrlBase.get() : nullptr;
}

// The loop-attack flag is tested before the survivor rules, so a soldier that has it gets the
// advance controller even in a survivor run.
std::unique_ptr<AnimationCtrlBase> AnimatorBase::MakeController(EntityBase& entity, bool survivor, bool goldDungeon) {
  switch (entity.m_Type) {
    case EntityType::Boss:
      if (entity.isUseLoopAttackAnimation) return std::make_unique<AnimationCtrlMonsterAdvance>();
      return std::make_unique<AnimationCtrlBoss>();
    case EntityType::Soldier:
      if (entity.isUseLoopAttackAnimation) return std::make_unique<AnimationCtrlMonsterAdvance>();
      // The inert controller needs a survivor run outside the gold dungeon and a soldier that is
      // neither marked to use its animator nor elite. An elite in the same run still gets the
      // ordinary monster controller.
      if (survivor && !goldDungeon && !entity.IsUseAnimatorInSurvivor) {
        if (entity.IsSurvivorElite()) return std::make_unique<AnimationCtrlMonster>();
        return std::make_unique<AnimationCtrlSurvivorMonster>();
      }
      return std::make_unique<AnimationCtrlMonster>();
    default:
      return std::make_unique<AnimationCtrlHero>();
  }
}

void AnimatorBase::Init(EntityBase& entity) {
  // 1. Its entity and mode
  m_Entity = &entity;
  // The mode is read once here; SendEvent filters by these copies until the next Init.
  survivor_ = GameLogic::BattleData().isEnterSurvivor();
  goldDungeon_ = GameLogic::BattleData().IsEnterGoldDungeon();
  // 2. The old controller goes
  if (mAniCtrlBase) {
    mAniCtrlBase->DeInit();
    mAniCtrlBase.reset();
  }
  // 3. A controller for the mode
  mAniCtrlBase = MakeController(entity, survivor_, goldDungeon_);
  // 4. The body's animation
  if (entity.m_Body != nullptr) {
    engine::GameObject* node = entity.m_Body->gameObject();
    // A BodyMask body names a separate node for its animation. If that node is unset, both
    // component pointers become null; the body's own object is not tried instead.
    if (auto* body = dynamic_cast<BodyMask*>(entity.m_Body.Get()))
      node = body->AnimatorBodyNode != nullptr ? body->AnimatorBodyNode->gameObject() : nullptr;
    m_AnimationBase = node != nullptr ? node->GetComponent<engine::LegacyAnimation>() : nullptr;
    m_AnimatorBase = node != nullptr ? node->GetComponent<engine::Animator>() : nullptr;
  }
  // 5, 6. Started and bound
  mAniCtrlBase->OnStart();
  // The survivor controller copies m_Entity from the facade in this call, so m_Entity must already
  // be set.
  mAniCtrlBase->SetAnimatorBase(this);
  if (m_AnimationBase != nullptr) mAniCtrlBase->SetAnimation(m_AnimationBase);
  if (m_AnimatorBase != nullptr) mAniCtrlBase->SetAnimator(m_AnimatorBase);
  // 7. The hit look's flash
  if (auto* hit = dynamic_cast<HitEdit*>(entity.m_HitEdit.Get())) {
    // The callback outlives this function, so it holds a Ref and tests it before each use.
    engine::Ref<HitEdit> ref(hit);
    mAniCtrlBase->SetHittedCallBack([ref] {
      if (ref != nullptr) ref->HittedAnimationCallBack();
    });
  }
  // 8, 9. Idle to begin
  if (m_AnimationBase != nullptr) m_AnimationBase->SetEnabled(true);
  // This passes through the survivor filter as well, so a filtered soldier does not receive the
  // opening Idle.
  SendEvent(AnimationCtrlBase::Idle, true);
}

void AnimatorBase::DeInit() {
  // The controller is shut down but kept, so HasStateController stays true, and the destructor or
  // the next Init calls its DeInit again.
  if (mAniCtrlBase) mAniCtrlBase->DeInit();
}

void AnimatorBase::SendEvent(std::string_view event, bool force) {
  if (!mAniCtrlBase) return;
  // Force does not get an event past this filter. For a soldier caught by it, only an elite's Run
  // goes on to the controller: an elite's AttackPrev is dropped, and so is a plain soldier's Run.
  if (survivor_ && !goldDungeon_ && m_Entity != nullptr && m_Entity->m_Type == EntityType::Soldier &&
      !m_Entity->IsUseAnimatorInSurvivor && !m_Entity->IsSurvivorAnimation) {
    if (!(event == AnimationCtrlBase::Run && m_Entity->IsSurvivorElite())) return;
  }
  mAniCtrlBase->SendEvent(event, force);
}

void AnimatorBase::Reborn() {
  if (mAniCtrlBase) mAniCtrlBase->Reborn();
}

float AnimatorBase::GetAnimationTime(std::string_view state) const {
  return mAniCtrlBase ? mAniCtrlBase->GetAnimationTime(state) : 1.0f;
}

std::string AnimatorBase::GetAnimationValue(std::string_view state) const {
  return mAniCtrlBase ? mAniCtrlBase->GetAnimationValue(state) : std::string();
}

std::string AnimatorBase::GetString(std::string_view state) const {
  // With no controller this returns the state name itself, where GetAnimationValue returns an
  // empty string.
  return mAniCtrlBase ? mAniCtrlBase->GetAnimationValue(state) : std::string(state);
}

void AnimatorBase::SetString(std::string_view state, std::string_view clip) {
  if (mAniCtrlBase) mAniCtrlBase->SetAnimationValue(state, clip);
}

void AnimatorBase::ClearString(std::string_view state) {
  if (mAniCtrlBase) mAniCtrlBase->SetAnimationClear(state);
}

void AnimatorBase::SetBool(std::string_view name, bool value) {
  if (mAniCtrlBase) mAniCtrlBase->SetBool(name, value);
}

void AnimatorBase::DeadDown() {
  if (m_Entity == nullptr) return;
  if (auto* body = dynamic_cast<BodyMask*>(m_Entity->m_Body.Get())) body->DeadDown();
}

void AnimatorBase::PlayAnimationDirectly(const std::string& clip) {
  // Goes straight to the clip player, past both the survivor filter and the controller, which is
  // not told of the change.
  if (m_AnimationBase != nullptr) m_AnimationBase->Play(clip);
}

void AnimatorBase::PlayAnimationDirectly2(const std::string& state) {
  if (m_AnimatorBase != nullptr) m_AnimatorBase->Play(state);
}

void AnimatorBase::DizzyEnd() {
  if (mAniCtrlBase) mAniCtrlBase->DizzyEnd();
}

void AnimatorBase::UpdateAttackSpeed(float speed) {
  if (!mAniCtrlBase) return;
  // Both halves of an attack get the same speed, so the wind-up and the follow-through stay in
  // proportion.
  mAniCtrlBase->UpdateAnimationSpeed(AnimationCtrlBase::AttackPrev, speed);
  mAniCtrlBase->UpdateAnimationSpeed(AnimationCtrlBase::AttackEnd, speed);
}

void AnimatorBase::UpdateWeaponSpeed(float speed) {
  if (mAniCtrlBase) mAniCtrlBase->UpdateWeaponSpeed(speed);
}

void AnimatorBase::SetAllSpeed(float speed) {
  if (mAniCtrlBase) mAniCtrlBase->SetAllSpeed(speed);
}

bool AnimatorBase::IsCurrentState(std::string_view state) const {
  return mAniCtrlBase && mAniCtrlBase->IsCurrentState(state);
}

void AnimatorBase::SetAnimatorBool(std::string_view name, bool value) {
  if (mAniCtrlBase) mAniCtrlBase->SetAnimatorBool(name, value);
}

void AnimatorBase::SetAnimatorFloat(std::string_view name, float value) {
  if (mAniCtrlBase) mAniCtrlBase->SetAnimatorFloat(name, value);
}

void AnimatorBase::SetPlaySkillAction(bool playing) {
  if (mAniCtrlBase) mAniCtrlBase->SetSkillLock(playing);
}
