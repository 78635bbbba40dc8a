#include "platform/widgets/TextMetrics.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>

#include "platform/core/Log.h"

namespace engine {
namespace {

struct FontState {
  std::string path;
  bool loaded = false;
  bool ttfStarted = false;
  std::map<int, TTF_Font*> sizes;
};

FontState& State() {
  static FontState state;
  return state;
}

int SafeSize(int fontSize) { return std::clamp(fontSize, 1, 1000); }

size_t CodePoints(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

bool TextMetrics::LoadFont(const std::string& path) {
  UnloadFont();
  auto& s = State();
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
  s.sizes[16] = probe;
  s.path = path;
  s.loaded = true;
  return true;
}

void TextMetrics::UnloadFont() {
  auto& s = State();
  for (auto& [size, font] : s.sizes) TTF_CloseFont(font);
  s.sizes.clear();
  s.loaded = false;
  s.path.clear();
  if (s.ttfStarted) {
    TTF_Quit();
    s.ttfStarted = false;
  }
}

bool TextMetrics::fontLoaded() { return State().loaded; }

TTF_Font* TextMetrics::Font(int fontSize) {
  auto& s = State();
  if (!s.loaded) return nullptr;
  int size = SafeSize(fontSize);
  auto it = s.sizes.find(size);
  if (it != s.sizes.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(s.path.c_str(), size);
  if (!font) Log::Error("TextMetrics: cannot open the font at size " + std::to_string(size));
  s.sizes[size] = font;
  return font;
}

float TextMetrics::LineHeight(int fontSize) {
  if (TTF_Font* font = Font(fontSize)) return static_cast<float>(TTF_FontLineSkip(font));
  return 1.2f * static_cast<float>(SafeSize(fontSize));
}

float TextMetrics::Width(std::string_view line, int fontSize) {
  if (line.empty()) return 0;
  if (TTF_Font* font = Font(fontSize)) {
    std::string copy(line);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, copy.c_str(), &w, &h) == 0) return static_cast<float>(w);
  }
  return 0.5f * static_cast<float>(SafeSize(fontSize)) * static_cast<float>(CodePoints(line));
}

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
        size_t wordEnd = (space == std::string_view::npos || space > stop) ? stop : space;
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
  if (text.empty()) return {0, 0};
  auto lines = BreakLines(text, fontSize, wrapWidth);
  float width = 0;
  for (auto& line : lines) width = std::max(width, Width(text.substr(line.begin, line.end - line.begin), fontSize));
  return {width, LineHeight(fontSize) * static_cast<float>(lines.size())};
}

}  // namespace engine
