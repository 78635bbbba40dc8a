// RedNodeOneCtrl: the red-dot badge itself, made from the shared template: a
// dot, an icon over it, a number or text, and a bounce animation on its
// moving part. Its type picks the look; its value the number.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "ui/widgets/RedNodeType.h"

namespace engine {
class Image;
class LegacyAnimation;
class RectTransform;
class Text;
}  // namespace engine

class RedNodeOneCtrl : public engine::Component {
 public:
  static constexpr const char* kTemplate = "UIPanel/ACommon/RedNodeOne";

  void Awake() override;
  // The number; empty below 1.
  void SetValue(int32_t value);
  // Writes the number text, for the count types only.
  void SetText(const std::string& value);
  bool CanSetText() const { return mType == RedNodeType::eRedCount || mType == RedNodeType::eGreenCount; }
  // The same type again changes nothing.
  void SetType(RedNodeType type);
  // Off also puts the moving part back at (0, 0).
  void SetAniEnable(bool value);

  engine::RectTransform* child = nullptr;
  engine::Text* text_count = nullptr;
  engine::Image* image = nullptr;
  engine::Image* image_icon = nullptr;
  engine::LegacyAnimation* ani = nullptr;
  int32_t count = 0;
  RedNodeType mType = RedNodeType::eInvalid;
};
