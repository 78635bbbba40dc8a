// Measures texts for layout: line height, line width, line breaking and the
// preferred size. With a font loaded (the desktop) it uses the font's real
// metrics; otherwise a fixed rule (0.5 x font size per character, 1.2 x font
// size per line) so headless runs measure the same everywhere. Characters the
// UI font lacks (the CJK of some fixed labels) come from a fallback font.
// Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/MathTypes.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// A stretch of a text drawn with one font.
struct FontRun {
  size_t begin = 0;  // byte range in the text
  size_t end = 0;
  TTF_Font* font = nullptr;
};

struct TextLine {
  size_t begin = 0;  // byte range in the measured text
  size_t end = 0;
};

class TextMetrics {
 public:
  // Opens the font file for measuring and drawing. False (reported) when the
  // file cannot be opened; measuring then stays on the fixed rule.
  static bool LoadFont(const std::string& path);
  // Adds a font for the characters the UI font lacks (tried in the order
  // added). False (warned) when the file cannot be opened or no UI font is
  // loaded.
  static bool AddFallbackFont(const std::string& path);
  // The build's UI font and its fallback, unless a font is loaded already.
  // False when the UI font cannot be opened; a missing fallback only warns.
  static bool LoadBundledFonts();
  // Back to the fixed rule; closes the fonts.
  static void UnloadFont();
  static bool fontLoaded();
  // The UI font at a pixel size, opened on first use; null without a font.
  static TTF_Font* Font(int fontSize);
  // The text split into runs by the font that draws each character: the UI
  // font where it has the glyph, else the first fallback that has it, else
  // the UI font again (its missing-glyph box). Empty without a font.
  static std::vector<FontRun> FontRuns(std::string_view text, int fontSize);

  static float LineHeight(int fontSize);
  static float Width(std::string_view line, int fontSize);
  // Breaks at '\n' and, when `wrapWidth` > 0, between words so that each
  // line fits (a single word wider than the width gets a line of its own).
  static std::vector<TextLine> BreakLines(std::string_view text, int fontSize, float wrapWidth);
  // Width of the widest line and the height of all lines.
  static Vector2 PreferredSize(std::string_view text, int fontSize, float wrapWidth);
};

}  // namespace engine
