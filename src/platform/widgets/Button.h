// A selectable that raises onClick when clicked (or submitted) while
// interactable.
#pragma once

#include "platform/widgets/Selectable.h"
#include "platform/widgets/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  UIEvent<>& onClick() { return onClick_; }

  void OnPointerClick(PointerEventData& data) override;
  void OnSubmit(BaseEventData& data) override;

 private:
  void Press();
  UIEvent<> onClick_;
};

}  // namespace engine
