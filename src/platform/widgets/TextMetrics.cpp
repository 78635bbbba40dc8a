/*
 * Measures and breaks text with SDL_ttf, or with rough estimates when no font is loaded. One
 * shared state holds the faces, the UI font first and fallbacks after it, and each face opens its
 * sizes on demand and keeps them. Width splits a line into runs by the font that has the glyphs;
 * BreakLines and PreferredSize build on Width. LoadFont must succeed before fallbacks can be
 * added, and UnloadFont closes every font handed out.
 */
#include "platform/widgets/TextMetrics.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/Log.h"

namespace engine {
namespace {

// One font file and the sizes opened from it.
struct Face {
  std::string path;
  // A size that failed to open is kept as null, so it is neither retried nor logged again.
  std::map<int, TTF_Font*> sizes;
};

struct FontState {
  bool loaded = false;
  // Separate from loaded because the library can start and the font file then fail to open;
  // UnloadFont must still shut the library down.
  bool ttfStarted = false;
  // The UI font first, then the fallbacks in the order they were added.
  std::vector<Face> faces;
};

FontState& TheFontState() {
  static FontState state;
  return state;
}

int SafeSize(int fontSize) { return std::clamp(fontSize, 1, 1000); }

// Counts the bytes that are not UTF-8 continuation bytes, so a two-byte letter counts once.
size_t CodePoints(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// The code point that starts at `at`, and the byte after it. A malformed
// byte reads as itself (the font then draws its missing-glyph box).
uint32_t NextCodePoint(std::string_view s, size_t& at) {
  // The lead byte gives the number of following bytes: 0xC3 0xA9 reads as (3 << 6) | 0x29 = 0xE9.
  // A sequence cut short ends early, so `at` never passes the end. The caller must pass `at`
  // inside the text.
  const auto lead = static_cast<unsigned char>(s[at++]);
  int follow = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  uint32_t cp = follow == 3 ? lead & 0x07u : follow == 2 ? lead & 0x0Fu : follow == 1 ? lead & 0x1Fu : lead;
  for (; follow > 0 && at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80; --follow)
    cp = (cp << 6) | (static_cast<unsigned char>(s[at++]) & 0x3Fu);
  return cp;
}

TTF_Font* OpenSize(Face& face, int size) {
  auto it = face.sizes.find(size);
  if (it != face.sizes.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(face.path.c_str(), size);
  if (!font) Log::Error("TextMetrics: cannot open \"" + face.path + "\" at size " + std::to_string(size));
  face.sizes[size] = font;
  return font;
}

}  // namespace

bool TextMetrics::LoadFont(const std::string& path) {
  // Drops the old font and its fallbacks first, so a failed load leaves no font at all and
  // measuring falls back to estimates.
  UnloadFont();
  auto& s = TheFontState();
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error(std::string("TextMetrics: cannot start the font library: ") + TTF_GetError());
    return false;
  }
  s.ttfStarted = true;
  TTF_Font* probe = TTF_OpenFont(path.c_str(), 16);
  if (!probe) {
    Log::Error("TextMetrics: cannot open font \"" + path + "\": " + TTF_GetError());
    return false;
  }
  // The handle opened to test the file is kept as the cached size 16, and is closed with the
  // others.
  s.faces.push_back({path, {{16, probe}}});
  s.loaded = true;
  return true;
}

bool TextMetrics::AddFallbackFont(const std::string& path) {
  auto& s = TheFontState();
  if (!s.loaded) return false;
  TTF_Font* probe = TTF_OpenFont(path.c_str(), 16);
  if (!probe) {
    Log::Warning("TextMetrics: cannot open fallback font \"" + path + "\": " + TTF_GetError());
    return false;
  }
  // The position in the list is the priority: earlier fallbacks win when several have a glyph.
  s.faces.push_back({path, {{16, probe}}});
  return true;
}

bool TextMetrics::LoadBundledFonts() {
  if (fontLoaded()) return true;
  if (!LoadFont(ROOMFALL_FONT_FILE)) return false;
  // The result is ignored on purpose of the return value: text can still be drawn with the UI font
  // alone.
  AddFallbackFont(ROOMFALL_FALLBACK_FONT_FILE);
  return true;
}

void TextMetrics::UnloadFont() {
  auto& s = TheFontState();
  // Fonts have to be closed before the library quits. Font pointers and runs obtained earlier are
  // invalid after this.
  for (Face& face : s.faces)
    for (auto& [size, font] : face.sizes)
      if (font) TTF_CloseFont(font);
  s.faces.clear();
  s.loaded = false;
  if (s.ttfStarted) {
    TTF_Quit();
    s.ttfStarted = false;
  }
}

bool TextMetrics::fontLoaded() { return TheFontState().loaded; }

TTF_Font* TextMetrics::Font(int fontSize) {
  auto& s = TheFontState();
  if (!s.loaded) return nullptr;
  return OpenSize(s.faces.front(), SafeSize(fontSize));
}

std::vector<FontRun> TextMetrics::FontRuns(std::string_view text, int fontSize) {
  std::vector<FontRun> runs;
  auto& s = TheFontState();
  if (!s.loaded || text.empty()) return runs;
  const int size = SafeSize(fontSize);
  // With a single face there is no choice to make, so the glyph lookups are skipped. The run's
  // font is null if that size could not be opened.
  if (s.faces.size() == 1) return {{0, text.size(), OpenSize(s.faces.front(), size)}};
  for (size_t at = 0; at < text.size();) {
    const size_t begin = at;
    const uint32_t cp = NextCodePoint(text, at);
    // The first face that has the glyph; the UI font when none has it.
    TTF_Font* font = nullptr;
    for (Face& face : s.faces) {
      TTF_Font* candidate = OpenSize(face, size);
      if (candidate && TTF_GlyphIsProvided32(candidate, cp)) {
        font = candidate;
        break;
      }
    }
    if (!font) font = OpenSize(s.faces.front(), size);
    // Neighbouring characters in the same font join into one run, so the runs cover the text
    // without gaps: two Latin letters and a three-byte character from a fallback give 0 to 2 and 2
    // to 5.
    if (!runs.empty() && runs.back().font == font)
      runs.back().end = at;
    else
      runs.push_back({begin, at, font});
  }
  return runs;
}

float TextMetrics::LineHeight(int fontSize) {
  if (TTF_Font* font = Font(fontSize)) return static_cast<float>(TTF_FontLineSkip(font));
  // The estimate without a font: size 10 gives 12.
  return 1.2f * static_cast<float>(SafeSize(fontSize));
}

float TextMetrics::Width(std::string_view line, int fontSize) {
  if (line.empty()) return 0;
  if (fontLoaded()) {
    // Each run in the font that draws it.
    int total = 0;
    bool measured = true;
    for (const FontRun& run : FontRuns(line, fontSize)) {
      // The library needs a terminated string, which a view into a longer text is not.
      std::string copy(line.substr(run.begin, run.end - run.begin));
      int w = 0, h = 0;
      // One failed run discards the whole sum, so a width never mixes measured and estimated
      // parts.
      measured = measured && run.font && TTF_SizeUTF8(run.font, copy.c_str(), &w, &h) == 0;
      total += w;
    }
    if (measured) return static_cast<float>(total);
  }
  // Half the font size per character: 4 characters at size 20 give 40.
  return 0.5f * static_cast<float>(SafeSize(fontSize)) * static_cast<float>(CodePoints(line));
}

// Lines are byte ranges into the text without their newline. Empty text gives one empty line, and
// a trailing newline adds one: "a\n" gives 0 to 1 and 2 to 2.
std::vector<TextLine> TextMetrics::BreakLines(std::string_view text, int fontSize, float wrapWidth) {
  std::vector<TextLine> lines;
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    size_t stop = nl == std::string_view::npos ? text.size() : nl;
    if (wrapWidth <= 0 || Width(text.substr(start, stop - start), fontSize) <= wrapWidth) {
      lines.push_back({start, stop});
    } else {
      // Greedy word wrap inside this paragraph.
      size_t lineBegin = start;
      size_t lastFit = std::string_view::npos;  // end of the last word that fits
      size_t pos = start;
      while (pos <= stop) {
        size_t space = text.find(' ', pos);
        // The search can find a space in a later paragraph, so the word end is held at this one's
        // end.
        size_t wordEnd = (space == std::string_view::npos || space > stop) ? stop : space;
        // The first word of a line is accepted even if too wide; otherwise the loop would never
        // advance. With room for five equal-width characters, "aa bb cc" accepts "aa", then "aa
        // bb", rejects the third word, and gives 0 to 5 and 6 to 8.
        if (Width(text.substr(lineBegin, wordEnd - lineBegin), fontSize) <= wrapWidth ||
            lastFit == std::string_view::npos) {
          lastFit = wordEnd;
          pos = wordEnd + 1;
          if (wordEnd == stop) {
            lines.push_back({lineBegin, stop});
            break;
          }
        } else {
          lines.push_back({lineBegin, lastFit});
          // Spaces at the break belong to neither line, and if nothing but spaces remains no
          // further line is added.
          lineBegin = lastFit;
          while (lineBegin < stop && text[lineBegin] == ' ') ++lineBegin;
          if (lineBegin == stop) break;
          lastFit = std::string_view::npos;
          pos = lineBegin;
        }
      }
    }
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

Vector2 TextMetrics::PreferredSize(std::string_view text, int fontSize, float wrapWidth) {
  // Needed because BreakLines returns one line even for empty text, which would give it a line's
  // height.
  if (text.empty()) return {0, 0};
  auto lines = BreakLines(text, fontSize, wrapWidth);
  float width = 0;
  for (auto& line : lines) width = std::max(width, Width(text.substr(line.begin, line.end - line.begin), fontSize));
  return {width, LineHeight(fontSize) * static_cast<float>(lines.size())};
}

}  // namespace engine
