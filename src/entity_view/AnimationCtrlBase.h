// AnimationCtrlBase: an entity's animation state controller. It turns named
// animation events into state changes by a table of allowed next states,
// plays the matching clip on the body's clip player or animator, keeps the
// per-state speeds (design, attack, weapon, slow and haste) and schedules
// what follows a clip through one timed action queue per state. The
// handlers of the subclasses say what each state plays and how it ends.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/actions/ActionBasic.h"
#include "platform/anim/AnimationClip.h"

class EntityBase;
class AnimatorBase;
namespace engine {
class LegacyAnimation;
class Animator;
}  // namespace engine

class AnimationCtrlBase {
 public:
  // One state: its clip, direction, speeds, allowed next states and entry hook.
  class AniClass {
   public:
    AniClass(std::string name, std::string clip, std::vector<std::string> allowed);
    void InitSpeedInit(float s) {
      speedinit = s;
      UpdateSpeed();
    }
    void UpdateSpeedOut(float s) {
      speed_out = s;
      UpdateSpeed();
    }
    void UpdateSpeedIn(float s) {
      speed_in += s;
      UpdateSpeed();
    }
    void UpdateSpeedWeapon(float s) {
      Speed_Weapon *= s;
      UpdateSpeed();
    }
    void UpdateSpeed() { Speed = speedinit * speed_out * speed_in * Speed_Weapon; }
    float GetSpeed() const { return Speed; }
    void AddAction(const std::string& next);
    bool HaveEvent(std::string_view next) const;

    float speedinit = 1;
    std::string name;
    std::string value;
    bool revert = false;
    float speed_out = 1;
    float Speed_Weapon = 1;
    float speed_in = 1;
    float Speed = 1;
    std::vector<std::string> action_list;
    std::function<void()> eventCmd;
  };

  // The state names.
  static constexpr const char* Idle = "Idle";
  static constexpr const char* Run = "Run";
  static constexpr const char* Roll = "Roll";
  static constexpr const char* Hitted = "Hitted";
  static constexpr const char* AttackPrev = "AttackPrev";
  static constexpr const char* AttackEnd = "AttackEnd";
  static constexpr const char* Dead = "Dead";
  static constexpr const char* Call = "Call";
  static constexpr const char* Skill = "Skill";
  static constexpr const char* SkillEnd = "SkillEnd";
  static constexpr const char* Continuous = "Continuous";
  static constexpr const char* Dizzy = "Dizzy";
  static constexpr const char* Reset = "Reset";
  static constexpr const char* AttackPrev_d = "AttackPrev_d";
  static constexpr const char* AttackEnd_d = "AttackEnd_d";
  // The design row must hold this many action speeds.
  static constexpr size_t kActionSpeedCount = 12;

  AnimationCtrlBase();
  virtual ~AnimationCtrlBase();
  AnimationCtrlBase(const AnimationCtrlBase&) = delete;
  AnimationCtrlBase& operator=(const AnimationCtrlBase&) = delete;

  // ---- Virtual operations, in slot order ------------------------------------
  // Builds the state table (the constructor's last step).
  virtual void ExcuteInit();
  // "Idle" current (nothing played), the entry hooks bound, the 14 queues made and started.
  virtual void OnStart();
  // Clears and stops every queue.
  virtual void DeInit();
  virtual void SetAnimatorFloat(std::string_view parameter, float value);
  // Takes the animator when it plays a clip on layer 0.
  virtual void SetAnimator(engine::Animator* animator);
  virtual void SetAnimation(engine::LegacyAnimation* player);
  virtual void SetAnimationValue(std::string_view state, std::string_view clip);
  virtual float GetAnimationTime(std::string_view state);
  // Inner speed term of a state += s.
  virtual void UpdateAnimationSpeed(std::string_view state, float s);
  virtual void SetAnimatorBase(AnimatorBase* facade);
  virtual void SetHittedCallBack(std::function<void()> callback);
  virtual void SendEvent(std::string_view event, bool force = false);
  virtual void Event_AttackPrevI(AniClass& /*state*/) {}
  virtual void Event_AttackEndI(AniClass& /*state*/) {}
  virtual void Event_CallI(AniClass& /*state*/) {}
  virtual void Event_SkillI(AniClass& /*state*/) {}
  virtual void Event_ContinuousI(AniClass& /*state*/) {}
  virtual void Event_SkillEndI(AniClass& /*state*/) {}
  virtual void AttackInterrupt() {}
  virtual void Event_DizzyI(AniClass& /*state*/) {}
  virtual void Event_DeadI(AniClass& /*state*/) {}
  virtual void Event_IdleI(AniClass& /*state*/) {}
  virtual void Event_RunI(AniClass& /*state*/) {}
  virtual void Event_RollI(AniClass& /*state*/) {}
  virtual void Event_HittedZI(AniClass& /*state*/) {}

  // ---- Events ------------------------------------------------------------------
  // Enters the state when the body can play its clip; true when entered.
  bool ChangeState(AniClass& state);
  // Enters "Idle" bypassing the rules and locks.
  void Reborn();
  bool IsCurrentState(std::string_view name) const;
  // Back to the neutral state ("Reset") for a Hero-type entity, else "Run"
  // or "Idle" by the move flag, forced.
  void UpdateTouch();
  void DizzyEnd() { UpdateTouch(); }
  void ResetCurrentState();
  void ResetPrevState();
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetSkillLock(bool locked) { bPlaySkillAction = locked; }
  void SetDontPlayHittedAction() { bPlayHittedAction = false; }
  void PlayHittedAction(bool playing);
  bool GetPlayHittedCallback() const { return bHittedCallback; }
  void StopAllActions();

  // ---- Clip names and directions ------------------------------------------------
  std::string GetAnimationValue(std::string_view state) const;
  void SetAnimationClear(std::string_view state);
  void SetAnimationRevert(std::string_view state, bool revert);
  bool GetAnimationRevert(std::string_view state) const;

  // ---- Speeds ----------------------------------------------------------------------
  // Applies the state's speed to the body.
  void UpdateAnimationSpeed(AniClass& state);
  void UpdateSpeedOut(float s);
  void InitWeaponSpeed(float x);
  void UpdateWeaponSpeed(float s);
  void SetAllSpeed(float s);
  void UpdateAttackPrevSpeed(float /*s*/) {}
  float GetAnimationSpeed(std::string_view state) const;

  // ---- Animator pass-through ----------------------------------------------------
  void SetAnimatorBool(std::string_view parameter, bool value);
  bool GetAnimatorBool(std::string_view parameter) const;
  float GetAnimatorSpeed() const;
  void SetAnimatorSpeed(float s);
  int getIndexByName(std::string_view clip) const;
  void SetHeroPlayMakerColtrol(const void* /*control*/) {}

  // The state record of a name, or null.
  AniClass* Find(std::string_view name);
  const AniClass* Find(std::string_view name) const;
  // The queue of a state, or null ("Reset" has none).
  ActionBasic* Queue(std::string_view name);
  void ClearQueue(std::string_view name);

  std::vector<const engine::AnimationClip*> allClips;
  std::vector<std::string> allAnimationName;
  std::map<std::string, std::unique_ptr<AniClass>, std::less<>> mAniStringList;
  std::map<std::string, bool, std::less<>> mAniBoolList;
  bool bPlayHittedAction = true;
  bool bPlaySkillAction = false;
  std::vector<std::string> mGlobalActList;
  std::function<void()> mActionHitted;
  AniClass* PrevState = nullptr;
  AniClass* CurrentState = nullptr;
  engine::LegacyAnimation* ani = nullptr;
  engine::Animator* aniCtr = nullptr;
  AnimatorBase* mAniBase = nullptr;
  EntityBase* m_Entity = nullptr;
  bool bHittedCallback = false;
  std::map<std::string, std::unique_ptr<ActionBasic>, std::less<>> mActionList;

 protected:
  // The table's states in the order they were added.
  void AddState(const char* name, std::vector<std::string> allowed);
  // The entry hooks: clear what the state's queue held, then the handler.
  void Event_Idle();
  void Event_Run();
  void Event_Roll();
  void Event_Hitted();
  void Event_AttackPrev();
  void Event_AttackEnd();
  void Event_Call();
  void Event_Skill();
  void Event_Continuous();
  void Event_SkillEnd();
  void Event_Dizzy();
  void Event_Dead();
  // A clip the body lacks is reported once per name.
  void ReportMissingClip(const std::string& state, const std::string& clip) const;

  std::vector<AniClass*> order_;

 private:
  bool CanPlay(const AniClass& state) const;
  void Hook(const char* name, void (AnimationCtrlBase::*hook)());
};
