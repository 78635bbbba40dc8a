// HeroAttackControl: the aim controller of the hero and its partner. Every
// entity step it chooses the nearest enemy in view, keeps the hero facing
// it, presses the attack and releases it once the hero faces the target,
// and shows the target markers: a ring under the target and a red mark on
// its HP bar.
#pragma once

#include <cstdint>

#include "entity_view/AttackControl.h"
#include "platform/core/Ref.h"

class EntityBase;
class ReleaseManager;
class ReleaseModeManager;
namespace engine {
class GameObject;
class LegacyAnimation;
}  // namespace engine

class HeroAttackControl : public AttackControl {
 public:
  HeroAttackControl();
  ~HeroAttackControl() override;

  // Virtual operations, in slot order. The base's Init and Start run after
  // construction (Start ends in OnStart); its DeInit ends in OnDestroys.
  void OnStart() override;
  void OnDestroys() override;
  void Reset() override {}
  bool GetAttacking() const override;
  // The base's turning step, then the automatic attack (not in parkour).
  void UpdateProgress() override;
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
  // The run's room-built event: joined at start, left at destroy, never
  // left on a run that has already gone.
  void JoinRoomEvent();
  void LeaveRoomEvent();
  engine::Ref<ReleaseManager> roomRun_;
  ReleaseModeManager* roomMode_ = nullptr;
  int32_t roomToken_ = 0;
};
