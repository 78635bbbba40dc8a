/*
 * Keeps a list of the live chest buttons so that one call to ShowWaiting switches them all. Awake
 * adds a button and OnDestroy takes it out. A click goes the other way: it stops the shaking,
 * tells ModeChest that the chest is taken, and opens the window.
 */
#include "screens/chest/BoxRedAniCtrl.h"

#include <algorithm>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "screens/chest/ModeChest.h"
#include "screens/hub/HubParts.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/WindowUI.h"

namespace {
std::vector<engine::Ref<BoxRedAniCtrl>>& Live() {
  static std::vector<engine::Ref<BoxRedAniCtrl>> live;
  return live;
}
}  // namespace

void BoxRedAniCtrl::Awake() {
  Obj_RedNode = hubparts::At(transform(), "Button_Box/fg/Image_RedNode");
  BoxAni = gameObject()->GetComponent<engine::Animator>();
  Button_Box = hubparts::Part<ButtonCtrl>(transform(), "Button_Box");
  if (Button_Box != nullptr) Button_Box->onClick = [this] { OnClickBox(); };
  Live().push_back(engine::Ref<BoxRedAniCtrl>(this));
  // A button created after the chest was rolled has missed the ShowWaiting call, so it asks for
  // the current state itself.
  Show(ModeChest::Waiting());
}

void BoxRedAniCtrl::OnEnable() {
  if (BoxAni != nullptr) BoxAni->SetEnabled(true);
}

void BoxRedAniCtrl::OnDisable() {
  if (BoxAni != nullptr) BoxAni->SetEnabled(false);
}

void BoxRedAniCtrl::OnDestroy() {
  auto& live = Live();
  // The same pass drops entries whose object is already gone.
  live.erase(
      std::remove_if(live.begin(), live.end(),
                     [this](const engine::Ref<BoxRedAniCtrl>& r) { return r.Get() == nullptr || r.Get() == this; }),
      live.end());
}

void BoxRedAniCtrl::BoxAniPlay(bool play) {
  if (BoxAni == nullptr) return;
  BoxAni->SetEnabled(play);
  if (play || Button_Box == nullptr) return;
  engine::Transform* t = Button_Box->transform();
  // Switching the animator off leaves the button in whatever pose the shake had reached, so
  // rotation and scale are put back by hand.
  t->SetLocalEulerAngles({0, 0, 0});
  t->SetLocalScale({1, 1, 1});
}

void BoxRedAniCtrl::OnClickBox() {
  BoxAniPlay(false);
  // Taken calls back into ShowWaiting(false), so this button is already hidden when the window
  // opens.
  ModeChest::Taken();
  WindowUI::ShowWindow(WindowID::WindowID_BoxOpen);
}

void BoxRedAniCtrl::Show(bool waiting) {
  // With nothing to open the button stays out of the way.
  if (Button_Box != nullptr) Button_Box->gameObject()->SetActive(waiting);
  if (Obj_RedNode != nullptr) Obj_RedNode->SetActive(waiting);
  BoxAniPlay(waiting);
}

void BoxRedAniCtrl::ShowWaiting(bool waiting) {
  for (const auto& ref : Live())
    if (BoxRedAniCtrl* c = ref.Get()) c->Show(waiting);
}

namespace {
const bool kBoxRedAniCtrlRegistered = [] {
  engine::ComponentTypes::Register<BoxRedAniCtrl>("BoxRedAniCtrl");
  return true;
}();
}  // namespace
