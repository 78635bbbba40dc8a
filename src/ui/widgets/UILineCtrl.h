// UILineCtrl: the slot of a title line. It makes the line object from the UI
// object supply on first use, sized to the slot, and forwards the text, font
// size, colour and gaps to it.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace engine {
class RectTransform;
}  // namespace engine

class UILineCtrlOne;

class UILineCtrl : public engine::Component {
 public:
  void Awake() override;
  void SetText(const std::string& value);
  void SetFontSize(int size);
  void SetColor(engine::Color colour);
  void SetInterval(float interval);
  void SetOutInterval(float outinterval);
  // The slot's anchored position becomes (0, y).
  void SetY(float y);
  // The line object, made on first use; null when its template is missing.
  UILineCtrlOne* One();

  engine::Ref<UILineCtrlOne> _one;
  engine::RectTransform* rectTransform = nullptr;

 private:
  void FitToSlot();
};
