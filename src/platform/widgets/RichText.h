// Colour tags in texts: <color=#RRGGBB>, <color=#RRGGBBAA> or a colour name,
// closed by </color>, nested. Parsing gives the plain text and the colour of
// each byte range of it; a tag that does not parse stays in the text as it is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/MathTypes.h"

namespace engine {

struct ColoredSpan {
  size_t begin = 0;  // byte range in the plain text
  size_t end = 0;
  Color color;
};

struct RichTextResult {
  std::string plain;
  std::vector<ColoredSpan> spans;  // cover `plain` in order, none empty
};

class RichText {
 public:
  static RichTextResult Parse(std::string_view text, Color baseColor);
  // "#RRGGBB", "#RRGGBBAA" or a name (red, green, blue, white, black, yellow,
  // cyan, magenta, grey, gray, orange). False when it is none of those.
  static bool ParseColor(std::string_view value, Color* out);
};

}  // namespace engine
