/*
 * Ties the chest "box" and the strip "strip" together: Init resets the one and starts the other,
 * and PlayScrollShow scales the strip. Either child may be absent.
 */
#include "screens/chest/BoxOpenBoxCtrl.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Tweens.h"
#include "screens/chest/BoxOpenBoxAniCtrl.h"
#include "screens/chest/BoxOpenScrollCtrl.h"
#include "screens/hub/HubParts.h"

void BoxOpenBoxCtrl::Awake() {
  mBoxCtrl = hubparts::Part<BoxOpenBoxAniCtrl>(transform(), "box");
  mScrollCtrl = hubparts::Part<BoxOpenScrollCtrl>(transform(), "strip");
}

void BoxOpenBoxCtrl::Init() {
  if (mBoxCtrl != nullptr) mBoxCtrl->Init();
  if (mScrollCtrl != nullptr) mScrollCtrl->Init();
}

// Without `show` the strip stays at scale 0 and the caller still gets a sequence, an empty one;
// null comes back only when there is no strip.
engine::SequencePtr BoxOpenBoxCtrl::PlayScrollShow(bool show) {
  if (mScrollCtrl == nullptr) return nullptr;
  engine::Transform* strip = mScrollCtrl->transform();
  strip->SetLocalScale({0, 0, 1});
  seq = engine::Tweens::NewSequence();
  seq->SetUpdate(true);
  if (show) seq->Append(engine::Tweens::Scale(strip, 1.0f, kScrollShowSeconds));
  return seq;
}

namespace {
const bool kBoxOpenBoxCtrlRegistered = [] {
  engine::ComponentTypes::Register<BoxOpenBoxCtrl>("BoxOpenBoxCtrl");
  return true;
}();
}  // namespace
