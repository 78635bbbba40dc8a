/*
 * Measures the text and gives the width left over to two bars of equal length. Awake looks up the
 * parts, Start does the first layout, and each setter that can change a width ends in Redraw. The
 * setters tolerate a missing text, while Redraw does nothing unless both bars and the measuring
 * rectangle exist.
 */
#include "ui/widgets/UILineCtrlOne.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace {
template <class T>
T* UILinePart(engine::Component* root, const char* path) {
  engine::Transform* t = root->transform()->Find(path);
  return t != nullptr ? t->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

void UILineCtrlOne::Awake() {
  rectTransform = gameObject()->GetComponent<engine::RectTransform>();
  // A rectangle assigned beforehand is kept; otherwise the line fills its own width.
  if (mParent == nullptr) mParent = rectTransform;
  text = UILinePart<engine::Text>(this, "Text");
  Image_Left = UILinePart<engine::RectTransform>(this, "Image_Left");
  Image_Right = UILinePart<engine::RectTransform>(this, "Image_Right");
  // Remembers the text already in the object, since the gap setters pass mValue back through
  // SetText and would otherwise blank it.
  if (text != nullptr) mValue = text->text();
}

void UILineCtrlOne::Start() { Redraw(); }

void UILineCtrlOne::SetText(const std::string& value) {
  mValue = value;
  if (text != nullptr) text->SetText(value);
  Redraw();
}

void UILineCtrlOne::SetFontSize(int size) {
  if (text != nullptr) text->SetFontSize(size);
  Redraw();
}

void UILineCtrlOne::SetColor(engine::Color colour) {
  // No Redraw here, as colour does not change the text's width.
  if (text != nullptr) text->SetColor(colour);
}

void UILineCtrlOne::SetInterval(float value) {
  interval = value;
  SetText(mValue);
}

void UILineCtrlOne::SetOutInterval(float value) {
  outinterval = value;
  SetText(mValue);
}

void UILineCtrlOne::SetY(float y) {
  if (rectTransform != nullptr) rectTransform->SetAnchoredPosition({0, y});
}

void UILineCtrlOne::Redraw() {
  if (mParent == nullptr || Image_Left == nullptr || Image_Right == nullptr) return;
  const float w = mParent->rect().width;
  const float t = text != nullptr ? text->preferredWidth() : 0;
  // Both gaps occur on each side, hence the doubling. With w 600, t 100, interval 15 and
  // outinterval 0, each bar is (600 - 100 - 30) / 2 = 235 long.
  const float length = std::max(0.0f, (w - t - 2 * interval - 2 * outinterval) / 2);
  for (engine::RectTransform* bar : {Image_Left, Image_Right}) bar->SetSizeDelta({length, bar->sizeDelta().y});
  // Positions are bar centres measured from the middle of the line. In the same example the left
  // bar sits at -300 + 117.5 = -182.5 and spans -300 to -65, which leaves 15 before the text's
  // edge at -50; the right bar mirrors it at 182.5.
  Image_Left->SetAnchoredPosition({-w / 2 + length / 2 + outinterval, 0});
  Image_Right->SetAnchoredPosition({t / 2 + length / 2 + interval, 0});
}

namespace {
const bool kUILineCtrlOneRegistered = [] {
  engine::ComponentTypes::Register<UILineCtrlOne>("UILineCtrlOne")
      .Field("interval", &UILineCtrlOne::interval)
      .Field("outinterval", &UILineCtrlOne::outinterval);
  return true;
}();
}  // namespace
