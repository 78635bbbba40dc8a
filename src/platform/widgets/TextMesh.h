// A text placed in the world (names over heads, damage numbers): the string,
// a font size, a character size (world units per font pixel), a colour and an
// anchor. It keeps plain fields for the world renderer and tests, and
// measures itself with TextMetrics.
#pragma once

#include "platform/anim/ComponentList.h"

#include <string>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/widgets/TextAnchor.h"

namespace engine {

class TextMesh : public Component {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string t) { text_ = std::move(t); }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int s) { fontSize_ = s < 1 ? 1 : s; }
  float characterSize() const { return characterSize_; }
  void SetCharacterSize(float s) { characterSize_ = s > 0 ? s : characterSize_; }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  TextAnchor anchor() const { return anchor_; }
  void SetAnchor(TextAnchor a) { anchor_ = a; }

  // Size in world units (before the Transform's scale).
  Vector2 size() const;
  // The local rectangle the text covers, placed by its anchor.
  Rect localBounds() const;

  void OnEnable() override;
  void OnDisable() override;
  // The enabled world texts, for drawing.
  static ComponentList<TextMesh>& enabledTexts();

 private:
  std::string text_;
  int fontSize_ = 14;
  float characterSize_ = 0.1f;
  Color color_ = Color::White();
  TextAnchor anchor_ = TextAnchor::MiddleCenter;
};

}  // namespace engine
