/*
 * Plays a show or hide animation on a pop-up's object and supplies the canvas group and animator
 * it needs on first use. Play calls Init itself, so callers need no set-up step, and later calls
 * reuse the same components.
 */
#include "ui/window/FrontEventCtrl.h"

#include "framework/resources/ResourceManager1.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerAsset.h"
#include "platform/core/GameObject.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/CanvasGroup.h"
#include "ui/window/WindowReports.h"

void FrontEventCtrl::Init() {
  if (bInit) return;
  bInit = true;
  mCanvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
  if (mCanvasGroup == nullptr) mCanvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
  ani = gameObject()->GetComponent<engine::Animator>();
  // An animator already on the object keeps its own controller and update mode; the set-up below
  // is only for one added here.
  if (ani != nullptr) return;
  ani = gameObject()->AddComponent<engine::Animator>();
  auto controller = ResourceManager1::Load<engine::AnimatorControllerAsset>(kController);
  if (controller) {
    ani->SetController(controller->controller());
  } else {
    WindowReports::Once("frontevent", std::string("pop-up frame animation '") + kController + "' is missing");
  }
  // Unscaled time lets the animation run even while game time is stopped.
  ani->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
}

void FrontEventCtrl::Play(bool show) {
  Init();
  // If the controller failed to load, the animator has none and the call does nothing, so the
  // pop-up appears without its animation.
  if (ani != nullptr && ani->hasController()) ani->Play(show ? "FrontEvent_Show" : "FrontEvent_Hide");
}

namespace {
const bool kFrontEventCtrlRegistered = [] {
  engine::ComponentTypes::Register<FrontEventCtrl>("FrontEventCtrl");
  return true;
}();
}  // namespace
