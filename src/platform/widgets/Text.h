// A UI text: the string (with colour tags when rich text is on), a font size,
// colour and alignment, wrapping or overflowing horizontally, truncating or
// overflowing vertically, optionally shrinking to fit. Its preferred size
// comes from the font metrics (TextMetrics). It draws one quad per coloured
// run of each line, each quad sampling that run rendered by the font.
#pragma once

#include <string>
#include <string_view>

#include "platform/widgets/Graphic.h"
#include "platform/widgets/TextAnchor.h"

namespace engine {

class Text : public Graphic {
 public:
  enum class HorizontalOverflow { Wrap, Overflow };
  enum class VerticalOverflow { Truncate, Overflow };

  const std::string& text() const { return text_; }
  // Copied into the text already held, so a text no longer than the one
  // before it takes no new storage (the wave panel rewrites its text once a
  // second during play).
  void SetText(std::string_view text) { text_.assign(text.data(), text.size()); }
  int fontSize() const { return fontSize_; }
  // Sizes below 1 are raised to 1.
  void SetFontSize(int size) { fontSize_ = size < 1 ? 1 : size; }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  bool supportRichText() const { return richText_; }
  void SetSupportRichText(bool on) { richText_ = on; }
  HorizontalOverflow horizontalOverflow() const { return hOverflow_; }
  void SetHorizontalOverflow(HorizontalOverflow o) { hOverflow_ = o; }
  VerticalOverflow verticalOverflow() const { return vOverflow_; }
  void SetVerticalOverflow(VerticalOverflow o) { vOverflow_ = o; }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s) { lineSpacing_ = s; }

  // Best fit: the largest size in [min, max] whose lines fit the rectangle.
  bool resizeTextForBestFit() const { return bestFit_; }
  void SetResizeTextForBestFit(bool on) { bestFit_ = on; }
  int resizeTextMinSize() const { return bestFitMin_; }
  int resizeTextMaxSize() const { return bestFitMax_; }
  void SetResizeTextMinSize(int s) { bestFitMin_ = s < 1 ? 1 : s; }
  void SetResizeTextMaxSize(int s) { bestFitMax_ = s < 1 ? 1 : s; }

  // The text without its tags.
  std::string plainText() const;
  // Widest line at the font size, lines broken only at '\n'.
  float preferredWidth() const;
  // Height of all lines, wrapped to the rectangle's width when wrapping.
  float preferredHeight() const;
  // The font size drawn with (fontSize, or the best fit).
  int drawnFontSize() const;

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override;

 private:
  float wrapWidth() const;
  float lineHeight(int size) const;

  std::string text_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool richText_ = true;
  HorizontalOverflow hOverflow_ = HorizontalOverflow::Wrap;
  VerticalOverflow vOverflow_ = VerticalOverflow::Truncate;
  float lineSpacing_ = 1;
  bool bestFit_ = false;
  int bestFitMin_ = 10;
  int bestFitMax_ = 40;
};

}  // namespace engine
