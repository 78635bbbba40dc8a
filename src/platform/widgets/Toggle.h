// An on/off selectable: a click flips it (inside a group that does not allow
// switching off, an on toggle stays on), its check graphic shows while on,
// and onValueChanged hears every change.
#pragma once

#include "platform/widgets/Selectable.h"
#include "platform/widgets/UIEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  UIEvent<bool>& onValueChanged() { return onValueChanged_; }

  Graphic* graphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* g);
  ToggleGroup* group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& data) override;
  void OnSubmit(BaseEventData& data) override;
  void OnDestroy() override;

 private:
  void Set(bool on, bool notify);
  void ShowGraphic();
  bool isOn_ = false;
  Ref<Graphic> graphic_;
  Ref<ToggleGroup> group_;
  UIEvent<bool> onValueChanged_;
};

}  // namespace engine
