/*
 * Splits tagged text into plain text and colour spans in one left-to-right pass. A stack holds the
 * open colours, its top colouring each emitted piece, so nesting needs no recursion. For example,
 * "a<color=red>b</color>c" gives "abc" with spans [0,1) base, [1,2) red and [2,3) base.
 */
#include "platform/widgets/RichText.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// Value of one hex digit in either case, or -1 for any other character.
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool RichText::ParseColor(std::string_view value, Color* out) {
  if (!value.empty() && value[0] == '#') {
    std::string_view hex = value.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    // Alpha starts at 1, which six-digit colours keep.
    std::array<float, 4> c{1, 1, 1, 1};
    for (size_t i = 0; i < hex.size(); i += 2) {
      int hi = Hex(hex[i]);
      int lo = Hex(hex[i + 1]);
      if (hi < 0 || lo < 0) return false;
      // "#FF8000" gives 1, 128/255 (about 0.502) and 0. *out is set only after all digits have
      // passed.
      c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    *out = Color{c[0], c[1], c[2], c[3]};
    return true;
  }
  // Names match exactly, in lower case only.
  static const std::pair<std::string_view, Color> kNames[] = {
      {"red", {1, 0, 0, 1}},           {"green", {0, 0.5f, 0, 1}},  {"blue", {0, 0, 1, 1}},
      {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},     {"yellow", {1, 1, 0, 1}},
      {"cyan", {0, 1, 1, 1}},          {"magenta", {1, 0, 1, 1}},   {"grey", {0.5f, 0.5f, 0.5f, 1}},
      {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.65f, 0, 1}}};
  for (auto& [name, color] : kNames) {
    if (value == name) {
      *out = color;
      return true;
    }
  }
  return false;
}

RichTextResult RichText::Parse(std::string_view text, Color baseColor) {
  RichTextResult result;
  // The base colour stays at the bottom: a </color> with nothing open is kept as text instead of
  // popping it.
  std::vector<Color> stack{baseColor};
  auto emit = [&result, &stack](std::string_view piece) {
    if (piece.empty()) return;
    size_t begin = result.plain.size();
    result.plain.append(piece);
    // Extends the last span when the colour is unchanged, so literal tags and lone brackets don't
    // split a run.
    if (!result.spans.empty() && result.spans.back().end == begin && result.spans.back().color == stack.back()) {
      result.spans.back().end = result.plain.size();
    } else {
      result.spans.push_back({begin, result.plain.size(), stack.back()});
    }
  };
  size_t i = 0;
  while (i < text.size()) {
    size_t open = text.find('<', i);
    if (open == std::string_view::npos) {
      emit(text.substr(i));
      break;
    }
    emit(text.substr(i, open - i));
    size_t close = text.find('>', open);
    if (close == std::string_view::npos) {
      emit(text.substr(open));
      break;
    }
    size_t nextOpen = text.find('<', open + 1);
    // With no further '<', nextOpen is npos, the largest value, so this test fails and the tag is
    // read.
    if (nextOpen < close) {  // a lone '<' in the text
      emit(text.substr(open, nextOpen - open));
      i = nextOpen;
      continue;
    }
    std::string_view tag = text.substr(open + 1, close - open - 1);
    Color color;
    if (tag.substr(0, 6) == "color=" && ParseColor(tag.substr(6), &color)) {
      stack.push_back(color);
    } else if (tag == "/color" && stack.size() > 1) {
      stack.pop_back();
    } else {
      emit(text.substr(open, close - open + 1));
    }
    i = close + 1;
  }
  return result;
}

}  // namespace engine
