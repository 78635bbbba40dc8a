// AnimatorBase: an entity's animation facade. It finds the animation
// components on the entity's body, picks and binds the state controller for
// the entity's kind, and is the entry through which the battle sends
// animation events and changes the clip of a state; it drops the events of
// plain soldiers in survivor runs.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "entities/EntityParts.h"
#include "entity_view/AnimationCtrlBase.h"

class EntityBase;
namespace engine {
class LegacyAnimation;
class Animator;
}  // namespace engine

class AnimatorBase : public EntityAnimator {
 public:
  AnimatorBase() = default;
  ~AnimatorBase() override;

  // Binds the entity's body and a new controller; called each time its
  // model is made.
  void Init(EntityBase& entity) override;
  void DeInit() override;
  // The survivor filter, then the controller's event rules.
  void SendEvent(std::string_view event, bool force);
  void SendEvent(std::string_view event) override { SendEvent(event, false); }
  void SendEventForced(std::string_view event) override { SendEvent(event, true); }
  void Reborn();
  float GetAnimationTime(std::string_view state) const override;
  std::string GetAnimationValue(std::string_view state) const;
  std::string GetString(std::string_view state) const;
  void SetString(std::string_view state, std::string_view clip) override;
  void ClearString(std::string_view state);
  void SetBool(std::string_view name, bool value);
  void SetTouchMoveJoy(bool value) { SetBool("TouchMoveJoy", value); }
  void DeadDown() override;
  void PlayAnimationDirectly(const std::string& clip);
  void PlayAnimationDirectly2(const std::string& state);

  // The entity's face onto the controller.
  void DizzyEnd() override;
  bool HasStateController() const override { return mAniCtrlBase != nullptr; }
  void UpdateAttackSpeed(float speed) override;
  void UpdateWeaponSpeed(float speed) override;
  void SetAllSpeed(float speed) override;
  bool IsCurrentState(std::string_view state) const override;
  void SetAnimatorBool(std::string_view name, bool value) override;
  void SetAnimatorFloat(std::string_view name, float value) override;
  void SetPlaySkillAction(bool playing) override;

  // The controller of the entity's kind (the entity's state controller).
  static std::unique_ptr<AnimationCtrlBase> MakeController(EntityBase& entity, bool survivor, bool goldDungeon);
  // The controller of an entity's facade, or none.
  static AnimationCtrlBase* Ctrl(EntityBase* entity);

  EntityBase* m_Entity = nullptr;
  engine::LegacyAnimation* m_AnimationBase = nullptr;
  engine::Animator* m_AnimatorBase = nullptr;
  // The state controller; replaced at each Init.
  std::unique_ptr<AnimationCtrlBase> mAniCtrlBase;

 private:
  bool survivor_ = false;
  bool goldDungeon_ = false;
};
