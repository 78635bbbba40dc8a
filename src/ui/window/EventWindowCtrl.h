// The room-event objects. `EventWindowCtrl` stands in an event room (the
// angel, the demon, a shop keeper, a wheel) and opens its window once, on
// the hero's first touch after it has been up for 0.15 s of battle time,
// then plays its disappear clip and goes. `EventNormalWindowCtrl` stays and
// opens its window 0.3 s after every entry of the hero.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/physics/ContactListener.h"
#include "platform/tween/Sequence.h"
#include "ui/window/WindowID.h"

namespace engine {
class Animator;
class GameObject;
class LegacyAnimation;
class SphereCollider;
}  // namespace engine
class GoodsEventEmojiCtrl;

class EventWindowCtrl : public engine::Component, public engine::ContactListener {
 public:
  // How long a new object cannot be touched, in seconds of battle time.
  static constexpr float kArmDelay = 0.15f;

  // The name of the disappear clip; it also plays backwards when the object
  // comes into view.
  virtual std::string MissAction() const { return {}; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  // A contact by `other`: only the first one by the hero's own object counts.
  void Touch(engine::GameObject* other);
  // The hero touched the object: the bubble grows and the window opens in the
  // next update, after which the object is destroyed.
  void OnHeroEnter();

  // Plays `clip` forwards from its start (speed > 0) or backwards from its end
  // (speed < 0); nothing without the animation or the clip.
  static void PlayFrom(engine::LegacyAnimation* animation, const std::string& clip, float speed);

  WindowID windowID = WindowID::WindowID_Invaild;
  int32_t paramType = 1;
  engine::GameObject* shadow = nullptr;
  GoodsEventEmojiCtrl* eMojiCtrl = nullptr;
  engine::SphereCollider* mSphere = nullptr;
  engine::SequencePtr seq;
  engine::LegacyAnimation* ani = nullptr;
  engine::Animator* animator = nullptr;
  bool bEvent = false;
  bool bDelay = false;
  float delaystarttime = 0;
  bool bOpenUI = false;
  float starttime = 0;
  float anispeed = 1;

 private:
  void OpenUI();
};

// The angel figure.
class EventAngelGoodCtrl : public EventWindowCtrl {
 public:
  std::string MissAction() const override { return "Event_Angel_Miss"; }
};

// A wheel machine.
class EventTurnTableCtrl : public EventWindowCtrl {
 public:
  std::string MissAction() const override { return "Event_GameTurnTable_Miss"; }
};

// A figure that stays in its room and opens its window on every entry.
class EventNormalWindowCtrl : public engine::Component, public engine::ContactListener {
 public:
  // How long after an entry the window opens, in seconds of battle time.
  static constexpr float kOpenDelay = 0.3f;

  void Awake() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  std::string MissAction = "Event_Angel_Miss";
  WindowID windowID = WindowID::WindowID_Invaild;
  GoodsEventEmojiCtrl* eMojiCtrl = nullptr;
  engine::LegacyAnimation* ani = nullptr;

 private:
  engine::SequencePtr open_;
};
