// The parts of an entity that other subsystems make: the animation facade,
// the move and aim controllers and the weapon. The entity owns them through
// these narrow faces and calls only what its life cycle needs; the
// subsystems that build them derive from these classes.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"

class EntityBase;
namespace TableTool {
class Skill_skill;
}

// The animation front end: initialised with the entity when its body exists,
// torn down with the body.
class EntityAnimator {
 public:
  virtual ~EntityAnimator() = default;
  virtual void Init(EntityBase& entity) = 0;
  virtual void DeInit() = 0;
  // Changes the animation state ("Idle", "Run", "Dizzy", ...).
  virtual void SendEvent(std::string_view /*state*/) {}
  // The animation state controller ends a stun.
  virtual void DizzyEnd() {}
  // State speeds: the attack states' speed, the weapon speed factor, every
  // state's speed. Without an animation state controller these return false
  // and change nothing.
  virtual bool HasStateController() const { return false; }
  virtual void UpdateAttackSpeed(float /*speed*/) {}
  virtual void UpdateWeaponSpeed(float /*speed*/) {}
  virtual void SetAllSpeed(float /*speed*/) {}
  // The death pose, and the length of a state's clip in seconds.
  virtual void DeadDown() {}
  virtual float GetAnimationTime(std::string_view /*state*/) const { return 0; }
  // The animation state controller's current state and its parameters;
  // without one no state is current and parameters are dropped.
  virtual bool IsCurrentState(std::string_view /*state*/) const { return false; }
  virtual void SetAnimatorBool(std::string_view /*name*/, bool /*value*/) {}
  virtual void SetAnimatorFloat(std::string_view /*name*/, float /*value*/) {}
  // Changes the state even when it is the current one.
  virtual void SendEventForced(std::string_view state) { SendEvent(state); }
  // The animation state controller's skill-playing flag.
  virtual void SetPlaySkillAction(bool /*playing*/) {}
  // A text parameter of the controller (the state a hit plays, "Hitted").
  virtual void SetString(std::string_view /*name*/, std::string_view /*value*/) {}
};

// The move controller and the aim and attack controller of a moving entity.
class EntityMoveControl {
 public:
  virtual ~EntityMoveControl() = default;
  virtual void Start() = 0;
  virtual void DeInit() = 0;
  virtual void ResetRigidBody() {}
  // One physics step of the motion, and whether the entity walks now.
  virtual void StepMove() {}
  virtual bool IsMoving() const { return false; }
};

class EntityAttackControl {
 public:
  virtual ~EntityAttackControl() = default;
  virtual void Start() = 0;
  virtual void DeInit() = 0;
  // Sets the wanted facing toward `target`; an entity steered by crowd
  // avoidance also turns its model there at once.
  virtual void RotateHero(EntityBase* /*target*/) {}
  // Faces the yaw in degrees at once.
  virtual void SetRotate(float /*angle*/) {}
  // One step of the aim.
  virtual void StepAim() {}
};

// The installed weapon.
class EntityWeapon {
 public:
  virtual ~EntityWeapon() = default;
  // Binds the weapon to its entity, loads its row and installs it.
  virtual void Init(EntityBase& /*entity*/, int32_t /*weaponId*/) {}
  virtual void UnInstall() = 0;
  // Removes the weapon and puts it back in the state of a new object of its
  // class, keeping its storage, so that Init binds it again; false, changing
  // nothing, when the class cannot tell what new means for it.
  virtual bool Rearm() { return false; }
  // Fires one volley.
  virtual void Attack() {}
  // The weapon id it was installed with.
  int32_t m_WeaponID = 0;

  // The attack stick pressed and released on the owner; nothing by default.
  virtual void AttackJoyTouchDown() {}
  virtual void AttackJoyTouchUp() {}
  // The body's draw order; nothing by default.
  virtual void SetOrder(int32_t /*order*/) {}
  // A looping attack: whether the weapon plays one, the step before its
  // loop starts and whether the loop has ended.
  virtual bool UseLoopAnimation() const { return false; }
  virtual void BeforeLoopAttack() {}
  virtual bool IsFinished() const { return true; }
  // The entity the next volley aims at, set by the aim controller. A weak
  // handle: shots, tweens and clip steps queued at it may run after it has
  // been destroyed and freed, and then read null instead of the freed enemy.
  engine::Ref<EntityBase> Target;
  // Notices of the attack cycle, each called only when set: the wind-up
  // starts and ends, the follow-through starts and ends, the attack is cut
  // short by movement or a stun.
  std::function<void()> OnAttackStartStartAction;
  std::function<void()> OnAttackStartEndAction;
  std::function<void()> OnAttackEndStartAction;
  std::function<void()> OnAttackEndEndAction;
  std::function<void()> OnAttackInterruptAction;
};

// The arguments a skill is installed with.
using SkillArgs = std::vector<std::any>;

// One installed skill, run by the skills subsystem; the plain one does
// nothing.
class EntitySkill {
 public:
  virtual ~EntitySkill() = default;
  virtual void Install(EntityBase& /*entity*/, const TableTool::Skill_skill& /*row*/, const SkillArgs& /*args*/) {}
  virtual void Uninstall() {}
};
