// The parts of an entity that other subsystems make: the animation facade,
// the move and aim controllers and the weapon. The entity owns them through
// these narrow faces and calls only what its life cycle needs; the
// subsystems that build them derive from these classes.
#pragma once

#include <string_view>

class EntityBase;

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
};

// The move controller and the aim and attack controller of a moving entity.
class EntityMoveControl {
 public:
  virtual ~EntityMoveControl() = default;
  virtual void Start() = 0;
  virtual void DeInit() = 0;
  virtual void ResetRigidBody() {}
};

class EntityAttackControl {
 public:
  virtual ~EntityAttackControl() = default;
  virtual void Start() = 0;
  virtual void DeInit() = 0;
};

// The installed weapon.
class EntityWeapon {
 public:
  virtual ~EntityWeapon() = default;
  virtual void UnInstall() = 0;
};
