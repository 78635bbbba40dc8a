// HeroAttackControl: the aim controller of the hero and its partner. Every
// entity step it chooses the nearest enemy in view, keeps the hero facing
// it, presses the attack and releases it once the hero faces the target,
// and shows the target markers: a ring under the target and a red mark on
// its HP bar.
#pragma once

#include "entity_view/AttackControl.h"
#include "entity_view/JoyData.h"
#include "platform/core/Ref.h"

class EntityBase;
namespace engine {
class GameObject;
class LegacyAnimation;
}  // namespace engine

class HeroAttackControl : public AttackControl {
 public:
  HeroAttackControl();
  ~HeroAttackControl() override;

  // Binds the owner and names the controller's own stick record.
  void Init(EntityBase* owner);
  void Start() override { OnStart(); }
  void DeInit() override { OnDestroys(); }

  // Virtual operations, in slot order.
  virtual void OnStart();
  virtual void OnDestroys();
  virtual void Reset() {}
  bool GetAttacking() const override;
  virtual void UpdateProgress();
  void MoveEndCallBack() override;

  void OnGotoNextRoom();
  void AutoAttackNewMode();
  // The earlier stand-and-shoot variant; nothing calls it.
  void AutoAttackUpdate();
  void ReSearchTarget();
  void FindTarget();
  void SetCurrentTarget();
  void CreateTarget();
  void MissTargetImage();
  void CheckCurrentTarget();
  engine::GameObject* TargetImage();
  engine::GameObject* TargetRed();
  engine::LegacyAnimation* TargetAni();

  // ---- Aim steps -------------------------------------------------------------------------
  // Faces the heading at once (wanted and current yaw, model node).
  void SetRotate(float angle);
  // The model is within 1 degree of the wanted yaw (plain difference); it
  // then snaps to the wanted heading.
  bool RotateOver();
  // Points the wanted yaw and the stick record at the target; RotateUpdate
  // does so only while the owner stands.
  void RotateUpdateAnyway(EntityBase* target);
  void RotateUpdate(EntityBase* target);
  // The turning step toward the wanted yaw at the owner's turn speed.
  void TurnStep();
  // Attack press and release with an "AttackJoy" record.
  void OnMoveStart(const JoyData& data);
  void OnMoveEnd(const JoyData& data);

  EntityBase* m_EntityHero = nullptr;
  JoyData m_JoyData;
  bool bAttackUpdate = true;
  engine::Ref<EntityBase> m_LastTarget;
  float attackinterval = 0;
  float attackEndTime = -1;
  engine::Ref<engine::GameObject> m_TargetImageP;
  engine::Ref<engine::GameObject> m_TargetRedP;
  engine::LegacyAnimation* _TargetAni = nullptr;
  bool showTarget = true;
  bool attackForbiden = false;

 private:
  EntityBase* Target() const;
  bool CanHit(EntityBase* target) const;
  void ShowMarkers(bool show);
  bool subscribed_ = false;
};
