// MoveControl: turns stick records (the player's stick, AI moves) into the
// move animation, the entity's velocity and, once per entity step, its
// motion: knock-back, dash, the parkour auto-run and, for the hero and its
// partner, per-axis clipping against walls. Facing goes to the aim
// controller. MoveControlHero and MoveControlHeroAI derive from it.
#pragma once

#include <string>
#include <string_view>

#include "entities/EntityParts.h"
#include "entity_view/JoyData.h"
#include "platform/core/MathTypes.h"

class EntityBase;
class AttackControl;

class MoveControl : public EntityMoveControl {
 public:
  enum class MoveState { Normal = 0, Rolling = 1, Stop = 2 };
  enum class EMoveDirection { Down = 0, Up = 1, Left = 2, Right = 3 };
  // How far the hero keeps from walls on each axis.
  static constexpr float kWallGap = 0.6f;

  MoveControl() = default;
  ~MoveControl() override;

  void Init(EntityBase* entity);
  void Start() override { RegisterJoyEvent(); }
  void DeInit() override;
  void RegisterJoyEvent();
  void RemoveJoyEvent();

  // The player's stick (and the partner's and auto-pilot's moves).
  void OnHeroMoveStart(JoyData data);
  void OnHeroMoving(JoyData data);
  void OnHeroMoveEnd(JoyData data);
  void OnRollingDash();

  // AI moves.
  void AIMoveStart(const JoyData& data);
  void AIMoving(const JoyData& data);
  void AIMoveEnd(const JoyData& data);
  void OnMoveStart(const JoyData& data);
  void OnMoving(const JoyData& data);
  void OnMoveEnd(const JoyData& data);
  void OnMoveEnd() { OnMoveEnd(m_JoyData); }

  void MoveStart(std::string_view action);
  void MoveEnd();
  void HeroMoveEndForce();
  void ResetRigidBody() override { MoveDirection = engine::Vector3(); }
  // The entity's physics step: one step of the motion.
  void StepMove() override { UpdateProgress(); }
  bool IsMoving() const override { return bMoveing; }
  void SetMoving(bool moving);
  void SetMovingInternal(bool moving) { bMoveing = moving; }
  bool GetMoving() const { return bMoveing; }
  bool IsHero() const;
  // The per-step motion; called from the entity's physics-step hook.
  void UpdateProgress();
  void InitParkourJoyData();

  // Virtual operations, in slot order.
  virtual void OnInit() {}
  virtual void OnMoveSpeedUpdate();
  virtual void MoveStartVirtual() {}
  virtual void MoveEndVirtual() {}
  virtual void MovingVirtual(const JoyData& /*data*/) {}

  EntityBase* m_Entity = nullptr;
  bool bMoveing = false;
  bool bTouchMove = false;
  JoyData m_JoyData;
  JoyData m_ParkourJoyData;
  bool bRegister = false;
  engine::Vector3 MoveDirection;
  float Moving_angle = 0;
  engine::Vector3 Moving_dir;
  engine::Vector3 Update_Speed;
  MoveState currentState = MoveState::Normal;
  float RollingSpeed = 0;
  engine::Vector3 Rolling_dir;
  engine::Vector3 joyDataDir;

 protected:
  AttackControl* Aim() const;
  bool OwnerDead() const;
  float Speed() const;
  void SendAnimation(std::string_view state);
  void SetAnimatorBool(std::string_view name, bool value);
  void Moving(const JoyData& data);
  void UpdateAttackTreeProperty();
  // A record whose directions or heading are not finite numbers counts as a
  // resting stick.
  static JoyData Sanitised(JoyData data);

 private:
  // The run is running once the hero moves; its walking sound follows.
  static void SetRunning();
  static void PlayWalk();
  static void StopWalk();
  void OnSpeedAttributeChanged() { OnMoveSpeedUpdate(); }
  void UnsubscribeSpeed();
  EntityBase* subscribedAttributeOwner_ = nullptr;
};
