/*
 * Every change of the on state, from a click, a submit or a setter, runs through Set, which may
 * refuse it for the group's sake, then stores it, shows or hides the graphic and tells the group
 * and the listeners.
 */
#include "platform/widgets/Toggle.h"

#include "platform/widgets/ToggleGroup.h"
#include "platform/widgets/WidgetFields.h"

namespace engine {

void Toggle::SetGraphic(Graphic* g) {
  graphic_ = g;
  ShowGraphic();
}

// Registers before it notifies, so a toggle that joins while on turns the others in the new group
// off.
void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
  group_ = group;
  if (group) {
    group->RegisterToggle(this);
    if (isOn_) group->NotifyToggleOn(this);
  }
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic_.Get()) g->SetEnabled(isOn_);
}

void Toggle::Set(bool on, bool notify) {
  ToggleGroup* g = group_.Get();
  // The last toggle on in a group that needs one stays on.
  if (!on && isOn_ && g && !g->allowSwitchOff() && g->isActiveAndEnabled()) {
    bool another = false;
    for (Toggle* t : g->ActiveToggles()) another = another || t != this;
    if (!another) return;
  }
  if (on == isOn_) return;
  // Stored before the group hears of it: turning toggle B on makes the group switch A off, and A
  // may go off only because ActiveToggles already lists B.
  isOn_ = on;
  ShowGraphic();
  if (on && g) g->NotifyToggleOn(this);
  if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerEventData::InputButton::Left) return;
  if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnSubmit(BaseEventData&) {
  if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

namespace {
const bool kToggleRegistered = [] {
  auto type = ComponentTypes::Register<Toggle>("Toggle");
  // Setting isOn through this table raises no event on the toggle itself.
  SelectableFields(type)
      .Field("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify)
      .Field("graphic", &Toggle::graphic, &Toggle::SetGraphic)
      .Field("group", &Toggle::group, &Toggle::SetGroup);
  return true;
}();
}  // namespace

}  // namespace engine
