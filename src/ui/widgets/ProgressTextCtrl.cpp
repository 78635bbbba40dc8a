/*
 * Maps a current and a maximum count onto the inherited fill fraction and writes the same pair as
 * a label. SetCurrent and SetMax go through RedrawCounter, while SetCurrentCount touches only the
 * label, so fill and label can differ until the next full redraw.
 */
#include "ui/widgets/ProgressTextCtrl.h"

#include <algorithm>

#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Text.h"

void ProgressTextCtrl::OnAwake() {
  if (engine::Transform* t = transform()->Find("Slider/Text")) text = t->gameObject()->GetComponent<engine::Text>();
}

void ProgressTextCtrl::SetCurrent(int32_t value) {
  current_ = value;
  RedrawCounter();
  if (OnValueChanged) OnValueChanged(current_, max_);
}

void ProgressTextCtrl::SetCurrentCount(int32_t value) {
  if (value < 0) return;
  current_ = value;
  if (max_ > 0 && text != nullptr) text->SetText(Zek::Util::Utils::FormatString("{0}/{1}", current_, max_));
}

void ProgressTextCtrl::SetMax(int32_t value) {
  // Keeps max_ above 0, which RedrawCounter divides by.
  if (value <= 0) return;
  max_ = value;
  RedrawCounter();
}

void ProgressTextCtrl::SetText(const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

void ProgressTextCtrl::PlayTextScale(float scale, float time) {
  if (text == nullptr) return;
  engine::Tweens::Scale(text->transform(), scale, time)->SetUpdate(true);
}

void ProgressTextCtrl::RedrawCounter() {
  if (max_ < 1) return;
  // The fill is limited to 0..1 but the label shows the raw numbers: 15 of 10 gives a full bar and
  // "15/10".
  value_ = std::clamp(static_cast<float>(std::max(current_, 0)) / static_cast<float>(max_), 0.0f, 1.0f);
  Redraw();
  if (text != nullptr) text->SetText(Zek::Util::Utils::FormatString("{0}/{1}", current_, max_));
}

namespace {
const bool kProgressTextCtrlRegistered = [] {
  engine::ComponentTypes::Register<ProgressTextCtrl>("ProgressTextCtrl");
  return true;
}();
}  // namespace
