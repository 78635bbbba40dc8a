// AnimationCtrlHero: the state handlers of every full animation controller:
// what each state plays and how, how long it lasts and what follows it. The
// attack cycle of a shooter rests here: the weapon fires when the wind-up
// clip has played out and hears the start, end and interruption of each
// attack. The hero plays its alternative clips ("_d") with some weapons.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "entities/EntityParts.h"
#include "entity_view/AnimationCtrlBase.h"

class AnimationCtrlHero : public AnimationCtrlBase {
 public:
  // Waits at or below this are not queued.
  static constexpr float kLeastWait = 0.00001f;
  // The hero's weapon drone fires without waiting on an animator.
  static constexpr int32_t kWeaponDroneId = 2030;

  AnimationCtrlHero();

  void Event_AttackPrevI(AniClass& state) override;
  void Event_AttackEndI(AniClass& state) override;
  void Event_CallI(AniClass& state) override;
  void Event_SkillI(AniClass& state) override;
  void Event_ContinuousI(AniClass& state) override;
  void Event_SkillEndI(AniClass& state) override;
  void AttackInterrupt() override;
  void Event_DizzyI(AniClass& state) override;
  void Event_DeadI(AniClass& state) override;
  void Event_IdleI(AniClass& state) override;
  void Event_RunI(AniClass& state) override;
  void Event_RollI(AniClass& state) override;
  void Event_HittedZI(AniClass& state) override;
  // The weapon hears that the attack ended.
  virtual void OnAttackEnd();

  bool flag = false;
  // The rows of "Equip_type" as {EquipID, Type}.
  std::vector<std::pair<int32_t, int32_t>> goods;

 protected:
  // The clip name played for a state: + "_d" for a Hero-type entity with
  // the alternative clips on.
  std::string PlayedName(const AniClass& state) const;
  // Plays the state's clip (time reset on the clip player when asked);
  // `attack` applies the hero's layer rule on an animator.
  void Play(AniClass& state, bool timeReset, bool attack = false);
  // The state's clip length over its speed, from the plain clip.
  float Duration(const AniClass& state) const;
  // A wait of the duration (when asked and above the least wait) and then
  // the completion step on the state's queue.
  void Queue(const AniClass& state, float duration, bool wait, std::function<void()> completion);
  // The fire step after the wind-up.
  void FireStep();
  bool EntityExists() const;
  void WeaponNotice(std::function<void()> EntityWeapon::*notice) const;

  // The follow-through ran to its end: the move that follows is no
  // interruption.
  bool attackCompleted_ = false;
};
