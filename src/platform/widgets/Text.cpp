/*
 * Lays out a string inside its rectangle and emits textured quads for it. Drawing picks a font
 * size, strips the tags into plain text plus coloured spans, breaks the plain text into lines,
 * then cuts each line where the colour changes. Spans and lines are both byte ranges into the same
 * plain string, which is what lets them be intersected. Nothing is cached, so the measuring
 * methods parse and break the text again on each call.
 */
#include "platform/widgets/Text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/widgets/RectTransform.h"
#include "platform/widgets/RichText.h"
#include "platform/widgets/TextMetrics.h"
#include "platform/widgets/WidgetFields.h"

namespace engine {

std::string Text::plainText() const {
  // White is just a base colour for the parser here; the spans are thrown away.
  if (!richText_) return text_;
  return RichText::Parse(text_, Color::White()).plain;
}

// Zero tells BreakLines not to wrap. A rectangle of no width is therefore raised to a tiny
// positive width, so that it still wraps at each word instead of not at all.
float Text::wrapWidth() const {
  if (hOverflow_ != HorizontalOverflow::Wrap) return 0;
  RectTransform* rt = rectTransform();
  return rt ? std::max(rt->rect().width, 1e-3f) : 0;
}

float Text::lineHeight(int size) const {
  float spacing = std::isfinite(lineSpacing_) ? lineSpacing_ : 1;
  return TextMetrics::LineHeight(size) * spacing;
}

float Text::preferredWidth() const { return TextMetrics::PreferredSize(plainText(), fontSize_, 0).x; }

// Uses the set font size even when best fit is on, so the result does not depend on the size
// finally drawn.
float Text::preferredHeight() const {
  std::string plain = plainText();
  if (plain.empty()) return 0;
  auto lines = TextMetrics::BreakLines(plain, fontSize_, wrapWidth());
  return lineHeight(fontSize_) * static_cast<float>(lines.size());
}

int Text::drawnFontSize() const {
  if (!bestFit_) return fontSize_;
  RectTransform* rt = rectTransform();
  if (!rt) return fontSize_;
  Rect r = rt->rect();
  std::string plain = plainText();
  int lo = std::min(bestFitMin_, bestFitMax_);
  int hi = std::max(bestFitMin_, bestFitMax_);
  // Tries sizes from the largest down, breaking the text afresh at each, so a wide range on a long
  // text costs many measurements. The smallest size is returned untested, as there is nothing left
  // to fall back on.
  for (int size = hi; size > lo; --size) {
    auto lines = TextMetrics::BreakLines(plain, size, wrapWidth());
    bool fits = lineHeight(size) * static_cast<float>(lines.size()) <= r.height;
    // Height alone is not enough: a word wider than the rectangle keeps a line to itself, and
    // unwrapped lines can have any width.
    for (auto& l : lines)
      fits = fits && TextMetrics::Width(std::string_view(plain).substr(l.begin, l.end - l.begin), size) <= r.width;
    if (fits) return size;
  }
  return lo;
}

void Text::OnPopulateMesh(VertexHelper& mesh) {
  RectTransform* rt = rectTransform();
  if (!rt || text_.empty()) return;
  Rect r = rt->rect();
  int size = drawnFontSize();
  // With rich text off, a single span covers the whole string, so the loop below serves both
  // cases.
  RichTextResult parsed =
      richText_ ? RichText::Parse(text_, color()) : RichTextResult{text_, {{0, text_.size(), color()}}};
  // The tint multiplies the parsed spans and not just the base colour, so tagged runs fade along
  // with the rest.
  for (auto& s : parsed.spans) s.color = s.color * tint();
  const std::string& plain = parsed.plain;
  auto lines = TextMetrics::BreakLines(plain, size, wrapWidth());
  float step = lineHeight(size);
  if (vOverflow_ == VerticalOverflow::Truncate) {
    // A height of 50 with a step of 20 keeps 2 lines. The small addend stops rounding error from
    // losing a line that fits exactly, and a step of zero or less keeps all lines.
    size_t fit = step > 0 ? static_cast<size_t>(std::floor(r.height / step + 1e-4f)) : lines.size();
    if (lines.size() > fit) lines.resize(fit);
  }
  float blockHeight = step * static_cast<float>(lines.size());
  // The spare height is shared out by the anchor: with a height of 100 and a block of 40, upper
  // starts at the top edge, middle 30 below it and lower 60 below it.
  float top = r.yMax() - (r.height - blockHeight) * (1.0f - AnchorY(alignment_));
  TTF_Font* font = TextMetrics::Font(size);
  // Quads take the font's own height, not the step, so line spacing moves lines apart without
  // stretching the glyphs.
  float glyphHeight = font ? static_cast<float>(TTF_FontHeight(font)) : TextMetrics::LineHeight(size);
  std::string_view all(plain);
  for (size_t li = 0; li < lines.size(); ++li) {
    const TextLine& line = lines[li];
    float width = TextMetrics::Width(all.substr(line.begin, line.end - line.begin), size);
    float left = r.xMin() + (r.width - width) * AnchorX(alignment_);
    float lineTop = top - step * static_cast<float>(li);
    for (const ColoredSpan& span : parsed.spans) {
      size_t b = std::max(span.begin, line.begin);
      size_t e = std::min(span.end, line.end);
      if (b >= e) continue;
      std::string run(all.substr(b, e - b));
      // Offset by the width of the line's text before the run, so runs of different colours follow
      // one another.
      float x0 = left + TextMetrics::Width(all.substr(line.begin, b - line.begin), size);
      float x1 = x0 + TextMetrics::Width(run, size);
      float y1 = lineTop;
      float y0 = lineTop - glyphHeight;
      int tex = mesh.AddTexture({UITexture::Kind::TextRun, run, size});
      // Corners run clockwise from the bottom left, with texture v at 1 on the top edge.
      UIVertex quad[4] = {{{x0, y0, 0}, span.color, {0, 0}, tex},
                          {{x0, y1, 0}, span.color, {0, 1}, tex},
                          {{x1, y1, 0}, span.color, {1, 1}, tex},
                          {{x1, y0, 0}, span.color, {1, 0}, tex}};
      mesh.AddQuad(quad);
    }
  }
}

namespace {
const bool kTextRegistered = [] {
  auto type = ComponentTypes::Register<Text>("Text");
  GraphicFields(type)
      .Field<std::string>("text", &Text::text, &Text::SetText)
      .Field("fontSize", &Text::fontSize, &Text::SetFontSize)
      .Field("alignment", &Text::alignment, &Text::SetAlignment)
      .Field("supportRichText", &Text::supportRichText, &Text::SetSupportRichText)
      .Field("horizontalOverflow", &Text::horizontalOverflow, &Text::SetHorizontalOverflow)
      .Field("verticalOverflow", &Text::verticalOverflow, &Text::SetVerticalOverflow)
      .Field("lineSpacing", &Text::lineSpacing, &Text::SetLineSpacing)
      .Field("resizeTextForBestFit", &Text::resizeTextForBestFit, &Text::SetResizeTextForBestFit)
      .Field("resizeTextMinSize", &Text::resizeTextMinSize, &Text::SetResizeTextMinSize)
      .Field("resizeTextMaxSize", &Text::resizeTextMaxSize, &Text::SetResizeTextMaxSize);
  return true;
}();
}  // namespace

}  // namespace engine
