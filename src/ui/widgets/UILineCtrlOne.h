// UILineCtrlOne: a title line: a centred text with a decorative bar on each
// side that fills the rest of the parent's width, `interval` from the text
// and `outinterval` from the outer edges.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class UILineCtrlOne : public engine::Component {
 public:
  static constexpr const char* kTemplate = "UIPanel/ACommon/UILineOne";

  void Awake() override;
  void Start() override;
  void SetText(const std::string& value);
  void SetFontSize(int size);
  void SetColor(engine::Color colour);
  void SetInterval(float value);
  void SetOutInterval(float value);
  void SetY(float y);
  // Lays the bars out around the text; a text too wide for bars gives them
  // length 0.
  void Redraw();

  // The rectangle whose width the line fills (its own unless set).
  engine::RectTransform* mParent = nullptr;
  engine::Text* text = nullptr;
  engine::RectTransform *Image_Left = nullptr, *Image_Right = nullptr;
  engine::RectTransform* rectTransform = nullptr;
  std::string mValue;
  float interval = 15;
  float outinterval = 0;
};
