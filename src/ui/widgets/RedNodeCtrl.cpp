/*
 * Stands between a button and its badge: the last value and type are kept here, while the drawing
 * goes to a RedNodeOneCtrl. The setters reach the badge through mRedCtrl, so one lost with its
 * object is made anew on the next use.
 */
#include "ui/widgets/RedNodeCtrl.h"

#include "framework/scene/GameTools.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "ui/widgets/RedNodeOneCtrl.h"
#include "ui/window/UIResourceCreator.h"

void RedNodeCtrl::Awake() {
  if (engine::Transform* t = transform()->Find("child")) child = t->gameObject();
}

RedNodeOneCtrl* RedNodeCtrl::mRedCtrl() {
  if (!_redctrl && child != nullptr)
    _redctrl = UIResourceCreator::Instance().Get<RedNodeOneCtrl>(RedNodeOneCtrl::kTemplate, child);
  return _redctrl.Get();
}

void RedNodeCtrl::SetValue(int32_t value) {
  value_ = value;
  if (child == nullptr) return;
  // Returns before mRedCtrl, so hiding a node never creates a badge just to hide it.
  if (value < 1) {
    child->SetActive(false);
    return;
  }
  child->SetActive(true);
  if (RedNodeOneCtrl* badge = mRedCtrl()) badge->SetValue(value);
}

void RedNodeCtrl::SetType(RedNodeType type) {
  type_ = type;
  if (RedNodeOneCtrl* badge = mRedCtrl()) badge->SetType(type);
}

void RedNodeCtrl::SetText(const std::string& value) {
  if (RedNodeOneCtrl* badge = mRedCtrl()) badge->SetText(value);
}

// The value is tested too, since child may be active before the first SetValue. activeSelf covers
// child's own flag, not that of its parents.
bool RedNodeCtrl::shown() const { return child != nullptr && child->activeSelf() && value_ >= 1; }

void RedNodeCtrl::DestroyChild() {
  if (!_redctrl) return;
  engine::DestroyImmediate(_redctrl->gameObject());
  _redctrl = nullptr;
}

namespace {
const bool kRedNodeCtrlRegistered = [] {
  engine::ComponentTypes::Register<RedNodeCtrl>("RedNodeCtrl");
  return true;
}();
}  // namespace
