// The room-event objects: the once-only figure that opens its window on the
// hero's first touch and goes, and the figure that opens it on every entry.
#include "ui/window/EventWindowCtrl.h"

#include "battle/links/ServiceLink.h"
#include "entities/EntityManager.h"
#include "framework/driver/Updater.h"
#include "maps/GoodsEventEmojiCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/SphereCollider.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Tweens.h"
#include "ui/window/WindowUI.h"

namespace {
// Gives null both when the path does not exist and when the object there lacks the component;
// callers test the result before use.
template <class T>
T* EventWindowPart(engine::Component* owner, const char* path) {
  engine::Transform* t = owner->transform()->Find(path);
  return t != nullptr ? t->gameObject()->GetComponent<T>() : nullptr;
}

bool EventWindowIsHero(const engine::GameObject* other) {
  EntityManager* entities = EntityManager::Current();
  return entities != nullptr && entities->IsSelfObject(other);
}
}  // namespace

void EventWindowCtrl::PlayFrom(engine::LegacyAnimation* animation, const std::string& clip, float speed) {
  // The base MissAction returns an empty name, so a figure without a clip of its own ends here.
  if (animation == nullptr || clip.empty() || !animation->HasClip(clip)) return;
  animation->Play(clip);
  engine::LegacyClipState* state = animation->GetState(clip);
  state->speed = speed;
  // A backward run has to begin at the clip's end, as from time 0 it would have nothing left to
  // play. A clip of 1.5 s at speed -1.5 starts at 1.5 and takes one second.
  state->time = speed < 0 ? state->length() : 0;
}

void EventWindowCtrl::Awake() {
  if (engine::Transform* t = transform()->Find("child/shadow")) shadow = t->gameObject();
  // This and the next two lookups fill in only what has not been assigned already.
  if (eMojiCtrl == nullptr) eMojiCtrl = EventWindowPart<GoodsEventEmojiCtrl>(this, "child/child/body/Emotion_BG");
  if (ani == nullptr) ani = EventWindowPart<engine::LegacyAnimation>(this, "child");
  if (animator == nullptr) animator = EventWindowPart<engine::Animator>(this, "child/child/effect/car");
  mSphere = gameObject()->GetComponent<engine::SphereCollider>();
  // Not touchable until armed.
  if (mSphere != nullptr) mSphere->SetEnabled(false);
  // The arming delay counts from here, so disabling and enabling the object again does not restart
  // it.
  starttime = Zek::Util::Updater::AliveTime();
  if (windowID == WindowID::WindowID_EventBlackShop) {
    anispeed = 1.5f;
    ServiceLink::Get().send_event_mysteries("APPEAR");
  }
}

void EventWindowCtrl::OnEnable() {
  if (ani != nullptr) ani->SetEnabled(true);
  if (shadow != nullptr) shadow->SetActive(true);
  // The disappear clip run backwards serves as the appearance; OpenUI later plays it forwards at
  // the same pace.
  PlayFrom(ani, MissAction(), -anispeed);
}

void EventWindowCtrl::OnDisable() {
  if (ani != nullptr) ani->SetEnabled(false);
}

void EventWindowCtrl::Update() {
  // After the hero's touch the collider is no longer armed from here.
  if (bEvent) return;
  if (Zek::Util::Updater::AliveTime() - starttime > kArmDelay && mSphere != nullptr && !mSphere->enabled())
    mSphere->SetEnabled(true);
}

void EventWindowCtrl::OnDestroy() {
  // The queued callbacks hold a raw pointer to this object, so they must not outlive it.
  if (seq) seq->Kill();
}

void EventWindowCtrl::OnTriggerEnter(engine::Collider* other) {
  if (other != nullptr) Touch(other->gameObject());
}

void EventWindowCtrl::OnCollisionEnter(const engine::Collision& collision) { Touch(collision.gameObject()); }

void EventWindowCtrl::Touch(engine::GameObject* other) {
  // The flag is tested first and set in OnHeroEnter, so trigger and collision reports of the same
  // contact open the window once.
  if (bEvent || !EventWindowIsHero(other)) return;
  OnHeroEnter();
}

void EventWindowCtrl::OnHeroEnter() {
  bEvent = true;
  bDelay = true;
  delaystarttime = Zek::Util::Updater::AliveTime();
  if (eMojiCtrl != nullptr) eMojiCtrl->Near();
  // OnHeroEnter is public and does not test bEvent itself, so a sequence from an earlier call is
  // dropped before a new one is built.
  if (seq) seq->Kill();
  seq = engine::Tweens::NewSequence();
  // Opening and destroying are queued rather than done inside the contact report, and in this
  // order, because OpenUI still uses the object that the second callback destroys.
  seq->AppendCallback([this] { OpenUI(); });
  seq->AppendCallback([this] { engine::Destroy(gameObject()); });
}

void EventWindowCtrl::OpenUI() {
  if (bOpenUI) return;
  bOpenUI = true;
  // The parameter is handed over before the window is shown, and only for this kind of window.
  if (windowID == WindowID::WindowID_EventBlackShop) WindowUI::setParamType(paramType);
  if (windowID != WindowID::WindowID_Invaild) WindowUI::ShowWindow(windowID);
  if (shadow != nullptr) shadow->SetActive(false);
  PlayFrom(ani, MissAction(), anispeed);
  if (animator != nullptr) animator->SetBool("Disappear", true);
}

// ---- The figure that stays -------------------------------------------------------------

void EventNormalWindowCtrl::Awake() {
  if (eMojiCtrl == nullptr) eMojiCtrl = EventWindowPart<GoodsEventEmojiCtrl>(this, "child/child/body/Emotion_BG");
  if (ani == nullptr) ani = EventWindowPart<engine::LegacyAnimation>(this, "child");
  // Runs the clip backwards once, when the object wakes; unlike the once-only figure, it does not
  // repeat this on each enable.
  EventWindowCtrl::PlayFrom(ani, MissAction, -1);
}

void EventNormalWindowCtrl::OnDestroy() {
  if (open_) open_->Kill();
}

void EventNormalWindowCtrl::OnTriggerEnter(engine::Collider* other) {
  if (other == nullptr || !EventWindowIsHero(other->gameObject())) return;
  if (eMojiCtrl != nullptr) eMojiCtrl->Near();
  // A new entry restarts the wait: entering at 0 s and again at 0.2 s opens the window once, at
  // 0.5 s.
  if (open_) open_->Kill();
  open_ = engine::Tweens::NewSequence();
  // The id is copied so that the delayed callback needs nothing from this object; a change to
  // windowID during the wait does not affect the window already due.
  const WindowID id = windowID;
  open_->AppendInterval(kOpenDelay).AppendCallback([id] {
    if (id != WindowID::WindowID_Invaild) WindowUI::ShowWindow(id);
  });
}

void EventNormalWindowCtrl::OnTriggerExit(engine::Collider* other) {
  if (other == nullptr || !EventWindowIsHero(other->gameObject())) return;
  // Only the bubble reacts to leaving. The pending sequence keeps running, so a hero who steps out
  // after 0.1 s still gets the window.
  if (eMojiCtrl != nullptr) eMojiCtrl->Far();
}

namespace {
const bool kEventWindowCtrlRegistered = [] {
  engine::ComponentTypes::Register<EventWindowCtrl>("EventWindowCtrl")
      .Field("windowID", &EventWindowCtrl::windowID)
      .Field("paramType", &EventWindowCtrl::paramType);
  // The derived figures register the base class's fields under their own type names; they differ
  // from the base only in the clip they name.
  engine::ComponentTypes::Register<EventAngelGoodCtrl>("EventAngelGoodCtrl")
      .Field("windowID", &EventWindowCtrl::windowID)
      .Field("paramType", &EventWindowCtrl::paramType);
  engine::ComponentTypes::Register<EventTurnTableCtrl>("EventTurnTableCtrl")
      .Field("windowID", &EventWindowCtrl::windowID)
      .Field("paramType", &EventWindowCtrl::paramType);
  engine::ComponentTypes::Register<EventNormalWindowCtrl>("EventNormalWindowCtrl")
      .Field("MissAction", &EventNormalWindowCtrl::MissAction)
      .Field("windowID", &EventNormalWindowCtrl::windowID);
  return true;
}();
}  // namespace
