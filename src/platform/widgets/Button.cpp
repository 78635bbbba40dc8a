/*
 * Turns a left click or a submit on the button into one onClick call through a shared gate: the
 * button must be active, enabled and interactable.
 */
#include "platform/widgets/Button.h"
#include "platform/widgets/WidgetFields.h"

namespace engine {

// The state is tested on every press, so a disabled button stays silent even if an event reaches
// it.
void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerEventData::InputButton::Left) return;
  Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

namespace {
const bool kButtonRegistered = [] {
  auto type = ComponentTypes::Register<Button>("Button");
  SelectableFields(type);
  return true;
}();
}  // namespace

}  // namespace engine
