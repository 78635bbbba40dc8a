// AttackControl: the aim and attack controller of every entity that turns or
// attacks. It keeps the wanted yaw set by whoever wants the entity to face
// somewhere and turns the model toward it each step at the entity's turn
// speed; it relays the attack stick to the animation and the weapon, tells
// whether the entity is attacking, and runs the bomb layer of the
// bomb-laying challenge.
#pragma once

#include <map>
#include <memory>

#include "entities/EntityParts.h"
#include "entity_view/JoyData.h"
#include "entity_view/MoveControl.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

class EntityBase;
class AttackCtrl_Bomberman;
namespace engine {
class GameObject;
}

class AttackControl : public EntityAttackControl {
 public:
  // Keys of the keyboard arrows, as the desktop names them.
  enum class ArrowKey { Up = 0, Down = 1, Left = 2, Right = 3 };
  static const std::map<ArrowKey, MoveControl::EMoveDirection>& m_KeyDic();
  static const std::map<MoveControl::EMoveDirection, engine::Vector2>& m_DirDic();

  AttackControl();
  ~AttackControl() override;
  AttackControl(const AttackControl&) = delete;
  AttackControl& operator=(const AttackControl&) = delete;

  // Binds the owner (and its hero form), names the stick record "AttackJoy"
  // and takes the owner's model node.
  void Init(EntityBase* entity);
  // Stick events, the bomb layer in the bomb challenge, then OnStart.
  void Start() override;
  // Stick events off, then OnDestroys.
  void DeInit() override;
  void RegisterJoyEvent();
  void RemoveJoyEvent();

  // The attack stick: press, drag (nothing) and release.
  void OnMoveStart(JoyData data);
  void OnMoving(JoyData data);
  void OnMoveEnd(JoyData data);
  void OnMoveEnd() { OnMoveEnd(m_JoyData); }

  // Sets the wanted heading in degrees; the model turns toward it each step.
  virtual void RotateHero(float angle);
  // Faces another entity; a crowd-steered owner turns its model at once.
  void RotateHero(EntityBase* other) override;
  void RotateHerePos(engine::Vector3 pos);
  // Faces a target while the owner stands / in any case.
  void RotateUpdate(EntityBase* target);
  void RotateUpdateAnyway(EntityBase* target);
  // Whether the turn is finished (plain difference below 1 degree); snaps
  // the model onto the wanted direction when it is.
  bool RotateOver();
  // Turns at once.
  void SetRotate(float angle) override;
  float GetHeroRotate() const { return RotateAngle; }
  float GetCurrentAngle() const { return updateangley; }
  // A stepping function: from currenty toward the heading of (endx, endy)
  // by at most framepery degrees along the shorter arc.
  static float GetHeroRotate(float currenty, float endx, float endy, float framepery);
  bool CanRotate() const { return bCanRotateP; }
  void SetCanRotate(bool can) { bCanRotateP = can; }
  float AliveTime() const { return pAliveTime; }

  // Virtual operations, in slot order.
  virtual void OnStart() {}
  virtual void OnDestroys();
  virtual void Reset() {}
  // True while the animation is in the wind-up or the follow-through.
  virtual bool GetAttacking() const;
  // The turning step, each entity step.
  virtual void UpdateProgress();
  void StepAim() override { UpdateProgress(); }
  // A move ended (the hero drops its target here).
  virtual void MoveEndCallBack() {}

  EntityBase* m_EntityHero = nullptr;
  // The owner when it is an object of the hero class, else none.
  EntityBase* m_EntitySelf = nullptr;
  JoyData m_JoyData;
  float pAliveTime = 0;
  engine::Ref<engine::GameObject> child;
  float RotateAngle = 270;  // wanted yaw in degrees
  // The wanted yaw under the name the move controllers use.
  float& wantedAngle = RotateAngle;
  engine::Vector3 Direction{0, 0, -1};
  float updateangley = 0;  // the model's current yaw in degrees
  bool bRegister = false;
  std::unique_ptr<AttackCtrl_Bomberman> mBomberman;
  bool bCanRotateP = true;

 private:
  void FaceTarget(EntityBase* target);
  void ApplyModelYaw();
};
