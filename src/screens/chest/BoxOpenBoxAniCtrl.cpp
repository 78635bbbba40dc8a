/*
 * Drives one chest's animator, lower image and three effect objects. Awake looks up the parts and
 * records where they stand, and Init puts them back there, so one chest object can serve several
 * openings. The typed Play picks the image for the chest type, builds the state name and hands it
 * to the string Play, which does the animator call. Parts that were not found are skipped, so a
 * chest with less art still runs.
 */
#include "screens/chest/BoxOpenBoxAniCtrl.h"

#include "framework/data/SpriteManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "screens/hub/HubParts.h"

namespace {
using hubparts::At;
using hubparts::Part;

const char* StateText(BoxOpenBoxAniCtrl::BoxState state) {
  switch (state) {
    case BoxOpenBoxAniCtrl::BoxState::BoxOpenOpen:
      return "BoxOpenOpen";
    case BoxOpenBoxAniCtrl::BoxState::BoxOpenStand:
      return "BoxOpenStand";
    case BoxOpenBoxAniCtrl::BoxState::BoxOpenShow:
      return "BoxOpenShow";
  }
  return "";
}
}  // namespace

// Joins both halves even when the type is neither chest: BoxOpenOpen with kNormal gives
// "BoxOpenOpen_eNormal", with type 0 it gives "BoxOpenOpen_".
std::string BoxOpenBoxAniCtrl::StateName(BoxState state, int32_t type) {
  const char* suffix = type == kLarge ? "eLarge" : type == kNormal ? "eNormal" : "";
  return std::string(StateText(state)) + "_" + suffix;
}

void BoxOpenBoxAniCtrl::Awake() {
  Image_Down = Part<engine::Image>(transform(), "child_box/Image_Down");
  Ani_Box = gameObject()->GetComponent<engine::Animator>();
  effect_open = At(transform(), "effect_open");
  boxshowing = At(transform(), "boxshowing");
  boxshowone = At(transform(), "boxshowone");
  child_box = Part<engine::RectTransform>(transform(), "child_box");
  child_box2d = Part<engine::RectTransform>(transform(), "child_box2d");
  mRectTransform = gameObject()->GetComponent<engine::RectTransform>();
  // The rest positions are read here, before anything has moved the chest; Init relies on them.
  if (mRectTransform != nullptr) boxstartpos = mRectTransform->anchoredPosition();
  if (child_box != nullptr) child_boxpos = child_box->anchoredPosition();
  if (child_box2d != nullptr) child_box2dpos = child_box2d->anchoredPosition();
}

void BoxOpenBoxAniCtrl::Init() {
  if (mRectTransform != nullptr) mRectTransform->SetAnchoredPosition(boxstartpos);
  if (child_box != nullptr) child_box->SetAnchoredPosition(child_boxpos);
  if (child_box2d != nullptr) child_box2d->SetAnchoredPosition(child_box2dpos);
}

void BoxOpenBoxAniCtrl::Play(BoxState state, int32_t type) {
  // A type that is neither chest keeps the sprite set before.
  if (Image_Down != nullptr && (type == kLarge || type == kNormal))
    Image_Down->SetSprite(SpriteManager::GetUICommon(type == kLarge ? "UICommon_Box01_Down" : "UICommon_Box02_Down"));
  Play(StateName(state, type));
}

void BoxOpenBoxAniCtrl::Play(const std::string& name) {
  // Recorded before the check, so playedState holds the request even when the animator lacks that
  // state.
  playedState = name;
  if (Ani_Box != nullptr && Ani_Box->HasState(0, name)) Ani_Box->Play(name);
}

void BoxOpenBoxAniCtrl::ShowOpenEffect(bool show) {
  if (effect_open != nullptr) effect_open->SetActive(show);
}

void BoxOpenBoxAniCtrl::ShowBoxOpeningEffect(bool show) {
  if (boxshowing != nullptr) boxshowing->SetActive(show);
}

void BoxOpenBoxAniCtrl::ShowBoxOneEffect(bool show) {
  if (boxshowone == nullptr) return;
  boxshowone->SetActive(show);
  // Each call turns it off again after its own delay; the first one wins.
  if (!show) return;
  // The sequence can outlive the component, so the callback holds a Ref and does nothing once that
  // is gone.
  engine::Ref<BoxOpenBoxAniCtrl> self(this);
  auto off = engine::Tweens::NewSequence();
  // With kBurstSeconds at 0.2, a second call 0.1 s after the first is cut short by the first timer
  // and shows for 0.1 s.
  off->AppendInterval(kBurstSeconds);
  off->AppendCallback([self] {
    if (BoxOpenBoxAniCtrl* c = self.Get(); c != nullptr && c->boxshowone != nullptr) c->boxshowone->SetActive(false);
  });
  off->SetUpdate(true);
}

namespace {
// The constant exists for its initialiser, which registers the type by name during start-up.
const bool kBoxOpenBoxAniCtrlRegistered = [] {
  engine::ComponentTypes::Register<BoxOpenBoxAniCtrl>("BoxOpenBoxAniCtrl");
  return true;
}();
}  // namespace
