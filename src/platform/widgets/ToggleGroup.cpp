/*
 * Holds the toggles that have joined and, when one goes on, turns the others off through their own
 * SetIsOn, so each that changes raises its event.
 */
#include "platform/widgets/ToggleGroup.h"

#include <algorithm>

#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (!toggle) return;
  for (auto& t : toggles_)
    if (t == toggle) return;
  toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  // Entries whose Ref has become null are dropped along the way.
  std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return t == nullptr || t == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
  // Turning a toggle off runs its listeners, which may add or remove toggles, so the loop walks a
  // copy.
  auto copy = toggles_;
  for (auto& t : copy)
    if (t && t != toggle) t->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) {
    Toggle* p = t.Get();
    return p && p->isOn();
  });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (auto& t : toggles_)
    if (Toggle* p = t.Get(); p && p->isOn()) on.push_back(p);
  return on;
}

void ToggleGroup::SetAllTogglesOff() {
  bool keep = allowSwitchOff_;
  // Without this the last toggle on in an active group would refuse to go off.
  allowSwitchOff_ = true;
  auto copy = toggles_;
  for (auto& t : copy)
    if (t) t->SetIsOn(false);
  allowSwitchOff_ = keep;
}

namespace {
const bool kToggleGroupRegistered = [] {
  ComponentTypes::Register<ToggleGroup>("ToggleGroup")
      .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff, &ToggleGroup::SetAllowSwitchOff);
  return true;
}();
}  // namespace

}  // namespace engine
