/*
 * A slot either adopts a line object already among its direct children or asks the resource
 * creator for one when a setter first needs it. Every text, font, colour and gap setter goes
 * through One(), which returns null when no line can be had, and the call then does nothing. SetY
 * is the exception: it moves the slot itself and never creates a line.
 */
#include "ui/widgets/UILineCtrl.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/RectTransform.h"
#include "ui/widgets/UILineCtrlOne.h"
#include "ui/window/UIResourceCreator.h"

void UILineCtrl::Awake() {
  rectTransform = gameObject()->GetComponent<engine::RectTransform>();
  // The search stops at the first child that carries the component, so later ones are ignored.
  for (std::size_t i = 0; i < transform()->childCount() && !_one; ++i)
    _one = transform()->GetChild(i)->gameObject()->GetComponent<UILineCtrlOne>();
  if (_one) FitToSlot();
}

void UILineCtrl::FitToSlot() {
  if (rectTransform == nullptr || _one->rectTransform == nullptr) return;
  const engine::Rect r = rectTransform->rect();
  _one->rectTransform->SetSizeDelta({r.width, r.height});
}

UILineCtrlOne* UILineCtrl::One() {
  if (!_one) {
    _one = UIResourceCreator::Instance().GetUILineOne(gameObject());
    // The size is set before the line is handed out, because the line measures its bars from a
    // rectangle that is its own by default; text set first would be laid out at the old width.
    if (_one) FitToSlot();
  }
  return _one.Get();
}

void UILineCtrl::SetText(const std::string& value) {
  if (UILineCtrlOne* one = One()) one->SetText(value);
}
void UILineCtrl::SetFontSize(int size) {
  if (UILineCtrlOne* one = One()) one->SetFontSize(size);
}
void UILineCtrl::SetColor(engine::Color colour) {
  if (UILineCtrlOne* one = One()) one->SetColor(colour);
}
void UILineCtrl::SetInterval(float interval) {
  if (UILineCtrlOne* one = One()) one->SetInterval(interval);
}
void UILineCtrl::SetOutInterval(float outinterval) {
  if (UILineCtrlOne* one = One()) one->SetOutInterval(outinterval);
}
void UILineCtrl::SetY(float y) {
  if (rectTransform != nullptr) rectTransform->SetAnchoredPosition({0, y});
}

namespace {
const bool kUILineCtrlRegistered = [] {
  engine::ComponentTypes::Register<UILineCtrl>("UILineCtrl");
  return true;
}();
}  // namespace
