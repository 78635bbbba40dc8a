/*
 * Spins, lands and settles the symbols of the skill reels. A column's Init arms its three symbols
 * through AddAction, and each symbol then moves itself in Step, once a frame, through spinning,
 * landing and, in the middle slot only, an overshoot. Results leave through the onLanded and
 * onPicked callbacks. Taps enter through the button component, which passes them to the symbols.
 */
#include "ui/screens/ChooseSkillOneCtrl.h"

#include <string>

#include "framework/data/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace {
void PlayUI(int id) {
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayUI(id);
}
}  // namespace

void ChooseSkillOneCtrl::Awake() {
  rectt = gameObject()->GetComponent<engine::RectTransform>();
  image = gameObject()->GetComponent<engine::Image>();
  if (image == nullptr) image = gameObject()->GetComponentInChildren<engine::Image>(true);
  // std::stoi throws on a name that does not start with a number; such a symbol counts as index 0.
  try {
    index = std::stoi(gameObject()->name());
  } catch (...) {
    index = 0;
  }
}

float ChooseSkillOneCtrl::y() const { return rectt != nullptr ? rectt->anchoredPosition().y : 0; }

void ChooseSkillOneCtrl::SetY(float value) {
  if (rectt == nullptr) return;
  engine::Vector2 p = rectt->anchoredPosition();
  p.y = value;
  rectt->SetAnchoredPosition(p);
}

// Motion is downward, so only the lower end wraps: -200 becomes 340, and a symbol re-enters above
// the others.
float ChooseSkillOneCtrl::Wrap(float value) {
  while (value <= -kStep) value += kStrip;
  return value;
}

// Example: count 10 and index 0 give slot 10 % 3 = 1, the middle, at y = 0. Position and allspeed
// are not reset here, so the caller sets both beforehand.
void ChooseSkillOneCtrl::AddAction(int column, int count, std::function<void()> flicker) {
  mRandomName = std::move(flicker);
  mColumn = column;
  mCount = count;
  endindex = (count + index) % 3;
  endposy = SlotY(endindex);
  bStart = true;
  bLast = bRevert = false;
  mRevertState = 0;
  mEndPosY = 0;
  movetime = 0;
}

void ChooseSkillOneCtrl::Update() { Step(engine::Time::unscaledDeltaTime(), engine::Time::frameCount()); }

void ChooseSkillOneCtrl::Step(float realDelta, int frameCount) {
  // A frame of 1/60 s moves the symbol 30 units.
  const float d = realDelta / kStepSeconds * kStep;
  SetY(Wrap(y()));
  if (bStart) {
    const float before = y();
    const float moved = before - d;
    // The product is zero or negative when this frame reaches or crosses y = 0, so the tick marks
    // a symbol passing the middle.
    if (before * moved <= 0) PlayUI(kTickSound);
    SetY(Wrap(moved));
    allspeed += d;
    // The remainder is carried over: a 0.25 s frame moves 450 units, which counts two steps and
    // leaves 90.
    while (allspeed >= kStep) {
      allspeed -= kStep;
      --mCount;
    }
    if (frameCount % 3 == 0 && mRandomName) mRandomName();
    if (mCount < 1) {
      bStart = false;
      bLast = true;
    }
  }
  if (bLast) {
    bLast = false;
    // Outer symbols snap to their slot. The middle one keeps its position, reports its landing
    // now, and starts the overshoot on the next frame.
    if (endindex != 1) {
      SetY(endposy);
    } else {
      bRevert = true;
      mRevertState = 0;
      PlayUI(kLandSound);
      if (onLanded) onLanded(*this);
    }
    return;
  }
  if (bRevert) {
    if (mRevertState == 0) {
      SetY(y() - d);
      if (y() < endposy - kOvershoot) mRevertState = 1;
    } else {
      const float up = d / 2;
      // The way back up runs at half speed; a frame with almost no time also ends the settling by
      // snapping to the slot.
      if (up < 0.001f || y() + up >= endposy) {
        SetY(endposy);
        bRevert = false;
      } else {
        SetY(y() + up);
      }
    }
  }
}

void ChooseSkillOneCtrl::OnClick() {
  if (endindex != 1 || bStart) return;
  if (onPicked) onPicked(*this);
}

void ChooseSkillColumnCtrl::Awake() {
  for (int i = 0; i < 3; ++i) {
    engine::Transform* t = transform()->Find(std::to_string(i));
    list[static_cast<size_t>(i)] = t != nullptr ? t->gameObject()->GetComponent<ChooseSkillOneCtrl>() : nullptr;
  }
  // The reel's number is the name of its third ancestor ("0", "1", "2").
  engine::Transform* a = transform();
  // The window finds a column at skills/N/fg/child/columnctrl, so three parents up is the node
  // named N.
  for (int up = 0; up < 3 && a != nullptr; ++up) a = a->parent();
  if (a != nullptr) {
    try {
      index = std::stoi(a->gameObject()->name());
    } catch (...) {
      index = 0;
    }
  }
}

// All three symbols get the same count but have different indices, so exactly one ends in the
// middle.
void ChooseSkillColumnCtrl::Init(int count, std::function<void()> flicker) {
  for (ChooseSkillOneCtrl* one : list)
    if (one != nullptr) one->AddAction(index, count, flicker);
}

void ChooseSkillButtonCtrl::Awake() {
  for (int i = 0; i < 3; ++i) {
    engine::Transform* t = transform()->Find("fg/child/columnctrl/" + std::to_string(i));
    list[static_cast<size_t>(i)] = t != nullptr ? t->gameObject()->GetComponent<ChooseSkillOneCtrl>() : nullptr;
  }
}

void ChooseSkillButtonCtrl::OnClick() {
  // No choice is made here: a symbol ignores the tap unless it is the middle one and has stopped
  // spinning.
  for (ChooseSkillOneCtrl* one : list)
    if (one != nullptr) one->OnClick();
}

namespace {
const bool kChooseSkillOneCtrlRegistered = [] {
  engine::ComponentTypes::Register<ChooseSkillOneCtrl>("ChooseSkillOneCtrl");
  engine::ComponentTypes::Register<ChooseSkillColumnCtrl>("ChooseSkillColumnCtrl");
  engine::ComponentTypes::Register<ChooseSkillButtonCtrl>("ChooseSkillButtonCtrl");
  return true;
}();
}  // namespace
