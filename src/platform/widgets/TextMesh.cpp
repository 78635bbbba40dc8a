/*
 * Measures a world text and keeps the list of enabled ones that drawing walks. Sizes come from
 * font pixels times the character size, with lines broken only at newlines.
 */
#include "platform/widgets/TextMesh.h"

#include "platform/res/ComponentTypes.h"
#include "platform/widgets/RichText.h"
#include "platform/widgets/TextMetrics.h"

namespace engine {

Vector2 TextMesh::size() const {
  std::string plain = RichText::Parse(text_, color_).plain;
  return TextMetrics::PreferredSize(plain, fontSize_, 0) * characterSize_;
}

Rect TextMesh::localBounds() const {
  // Puts the anchor point at the origin: a 4 by 2 text gives x -2, y -1 when centred, and x 0, y
  // -2 when anchored upper left.
  Vector2 s = size();
  return Rect{-s.x * AnchorX(anchor_), -s.y * AnchorY(anchor_), s.x, s.y};
}

ComponentList<TextMesh>& TextMesh::enabledTexts() {
  // Built on first use, so it does not depend on the order in which other statics are initialised.
  static ComponentList<TextMesh> texts;
  return texts;
}

void TextMesh::OnEnable() { enabledTexts().Add(this); }
void TextMesh::OnDisable() { enabledTexts().Remove(this); }

namespace {
const bool kTextMeshRegistered = [] {
  ComponentTypes::Register<TextMesh>("TextMesh")
      .Field("text", &TextMesh::text, &TextMesh::SetText)
      .Field("fontSize", &TextMesh::fontSize, &TextMesh::SetFontSize)
      .Field("characterSize", &TextMesh::characterSize, &TextMesh::SetCharacterSize)
      .Field("color", &TextMesh::color, &TextMesh::SetColor)
      .Field("anchor", &TextMesh::anchor, &TextMesh::SetAnchor);
  return true;
}();
}  // namespace

}  // namespace engine
