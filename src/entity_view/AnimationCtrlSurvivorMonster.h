// AnimationCtrlSurvivorMonster: the inert controller of plain soldiers in
// survivor runs: an empty state table, no queues, every event ignored, so
// that large waves cost nothing per frame.
#pragma once

#include "entity_view/AnimationCtrlHero.h"

class AnimationCtrlSurvivorMonster : public AnimationCtrlHero {
 public:
  AnimationCtrlSurvivorMonster();

  void ExcuteInit() override {}
  void OnStart() override {}
  void SetAnimator(engine::Animator* /*animator*/) override {}
  void SetAnimation(engine::LegacyAnimation* /*player*/) override {}
  void SetAnimationValue(std::string_view /*state*/, std::string_view /*clip*/) override {}
  void UpdateAnimationSpeed(std::string_view /*state*/, float /*s*/) override {}
  void SetHittedCallBack(std::function<void()> /*callback*/) override {}
  void SendEvent(std::string_view /*event*/, bool /*force*/ = false) override {}
  void AttackInterrupt() override {}
  void OnAttackEnd() override {}
  float GetAnimationTime(std::string_view /*state*/) override { return 1; }
  void SetAnimatorBase(AnimatorBase* facade) override;
  void Event_AttackPrevI(AniClass& /*state*/) override {}
  void Event_AttackEndI(AniClass& /*state*/) override {}
  void Event_CallI(AniClass& /*state*/) override {}
  void Event_SkillI(AniClass& /*state*/) override {}
  void Event_ContinuousI(AniClass& /*state*/) override {}
  void Event_SkillEndI(AniClass& /*state*/) override {}
  void Event_DizzyI(AniClass& /*state*/) override {}
  void Event_DeadI(AniClass& /*state*/) override {}
  void Event_IdleI(AniClass& /*state*/) override {}
  void Event_RunI(AniClass& /*state*/) override {}
  void Event_RollI(AniClass& /*state*/) override {}
  void Event_HittedZI(AniClass& /*state*/) override {}
};
