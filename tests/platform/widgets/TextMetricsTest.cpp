/*
 * Checks how text is measured, broken into lines, split between fonts and freed of its colour
 * tags. TextMetrics is used through static calls and keeps its loaded fonts from one call to the
 * next, so a test that loads a font also unloads it, and the following tests start from the fixed
 * rule again. Under that rule widths can be worked out by hand; with a real font the tests compare
 * sizes with each other or with what SDL_ttf reports. The rich text tests need no font, since
 * parsing yields only plain text and coloured ranges.
 */
#include "platform/widgets/TextMetrics.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/widgets/RichText.h"

namespace engine {
namespace {

// BreakLines returns begin and end offsets into the text, not copies. Cutting the pieces out here
// lets a test compare whole lines and shows that the spaces or newline at a break belong to
// neither line.
std::vector<std::string> LineTexts(std::string_view text, int size, float wrap) {
  std::vector<std::string> out;
  for (auto line : TextMetrics::BreakLines(text, size, wrap))
    out.emplace_back(text.substr(line.begin, line.end - line.begin));
  return out;
}

TEST(TextMetricsTest, HeadlessRuleIsFixedPerCharacterAndLine) {
  // The exact figures below hold only while no font is loaded: half the size per character, 1.2
  // times the size per line. "ab\nabcd" at 20 is 4 x 10 = 40 wide and 2 x 24 = 48 high, whereas
  // empty text has no height at all.
  ASSERT_FALSE(TextMetrics::fontLoaded());
  EXPECT_FLOAT_EQ(TextMetrics::Width("Level", 20), 50.0f);
  EXPECT_FLOAT_EQ(TextMetrics::Width("Ünïcödé", 10), 35.0f);  // characters, not bytes
  EXPECT_FLOAT_EQ(TextMetrics::LineHeight(20), 24.0f);
  EXPECT_EQ(TextMetrics::PreferredSize("", 20, 0), (Vector2{0, 0}));
  EXPECT_EQ(TextMetrics::PreferredSize("ab\nabcd", 20, 0), (Vector2{40, 48}));
}

TEST(TextMetricsTest, PreferredSizeGrowsWithTheText) {
  // ASSERT_TRUE leaves the enclosing function with a plain return, so the lambda must return void,
  // and a failed load ends this one pass and not the test.
  auto measure = [](bool withFont) {
    if (withFont) {
      ASSERT_TRUE(TextMetrics::LoadFont(ROOMFALL_FONT_FILE));
    }
    Vector2 previous{0, 0};
    for (const char* text : {"A", "AB", "ABC DEF", "ABC DEF GHIJ"}) {
      Vector2 size = TextMetrics::PreferredSize(text, 24, 0);
      EXPECT_GT(size.x, previous.x) << text << (withFont ? " (font)" : " (fixed)");
      EXPECT_GT(size.y, 0.0f);
      previous = size;
    }
    Vector2 one = TextMetrics::PreferredSize("A line", 24, 0);
    Vector2 two = TextMetrics::PreferredSize("A line\nA line", 24, 0);
    // The width is that of the widest line and not a sum, so repeating a line changes only the
    // height.
    EXPECT_FLOAT_EQ(two.x, one.x);
    EXPECT_FLOAT_EQ(two.y, 2 * one.y);
    // Wider font size, wider text.
    EXPECT_GT(TextMetrics::PreferredSize("A line", 48, 0).x, one.x);
    TextMetrics::UnloadFont();
  };
  measure(false);
  measure(true);
}

TEST(TextMetricsTest, RealFontMetricsDifferFromTheFixedRule) {
  ASSERT_TRUE(TextMetrics::LoadFont(ROOMFALL_FONT_FILE));
  // In a proportional font "iiii" is narrower than "WWWW".
  EXPECT_LT(TextMetrics::Width("iiii", 30), TextMetrics::Width("WWWW", 30));
  TextMetrics::UnloadFont();
  // With the font gone both strings are four characters of 15 units again, 60 wide, whatever their
  // shapes.
  EXPECT_FLOAT_EQ(TextMetrics::Width("iiii", 30), TextMetrics::Width("WWWW", 30));
  Log::SetConsole(false);
  EXPECT_FALSE(TextMetrics::LoadFont("/nonexistent/font.ttf"));
  EXPECT_FALSE(TextMetrics::fontLoaded());
}

TEST(TextMetricsTest, CharactersTheUIFontLacksComeFromTheFallback) {
  ASSERT_TRUE(TextMetrics::LoadBundledFonts());
  // This pointer serves as the identity of the UI font: a run counts as drawn by it when its font
  // is the same pointer, so the size asked for here must match the one passed to FontRuns.
  TTF_Font* ui = TextMetrics::Font(24);
  ASSERT_NE(ui, nullptr);
  struct Case {
    const char* text;
    std::vector<std::pair<std::string, bool>> runs;  // each run's text, and whether the UI font draws it
  };
  const Case cases[] = {
      {"Level 2", {{"Level 2", true}}},
      {"等级.2", {{"等级", false}, {".2", true}}},
      {"满级", {{"满级", false}}},
      {"a满b", {{"a", true}, {"满", false}, {"b", true}}},
  };
  for (const Case& c : cases) {
    std::string_view text(c.text);
    std::vector<std::pair<std::string, bool>> runs;
    float sum = 0;
    for (const FontRun& run : TextMetrics::FontRuns(text, 24)) {
      ASSERT_NE(run.font, nullptr) << c.text;
      // The offsets count bytes, which suits substr on UTF-8 text. The copy is needed because
      // TTF_SizeUTF8 takes a zero-terminated string and a run usually ends in the middle of the
      // text.
      std::string piece(text.substr(run.begin, run.end - run.begin));
      runs.emplace_back(piece, run.font == ui);
      int w = 0, h = 0;
      ASSERT_EQ(TTF_SizeUTF8(run.font, piece.c_str(), &w, &h), 0);
      sum += static_cast<float>(w);
    }
    EXPECT_EQ(runs, c.runs) << c.text;
    // A line is as wide as its runs in their own fonts.
    EXPECT_FLOAT_EQ(TextMetrics::Width(text, 24), sum) << c.text;
  }
  // Without the fallback the UI font draws everything (its missing-glyph box).
  TextMetrics::UnloadFont();
  ASSERT_TRUE(TextMetrics::LoadFont(ROOMFALL_FONT_FILE));
  ASSERT_EQ(TextMetrics::FontRuns("等级.2", 24).size(), 1u);
  EXPECT_EQ(TextMetrics::FontRuns("等级.2", 24)[0].font, TextMetrics::Font(24));
  Log::SetConsole(false);
  EXPECT_FALSE(TextMetrics::AddFallbackFont("/nonexistent/font.ttf"));
  TextMetrics::UnloadFont();
  EXPECT_FALSE(TextMetrics::AddFallbackFont(ROOMFALL_FALLBACK_FONT_FILE)) << "no UI font to fall back from";
  // With no font loaded there is nothing to assign text to, so the result is an empty list and not
  // a run with a null font.
  EXPECT_TRUE(TextMetrics::FontRuns("等级", 24).empty());
}

// A wrap width of 0 means no limit, and a line that fits exactly is kept: "one two" is 7 x 5 = 35
// units. A word wider than the limit stays whole, as "unbreakable" does with 55 units against 20.
// Spaces at the end of a line are dropped, and empty text still yields one empty line.
TEST(TextMetricsTest, WrapsBetweenWordsToFit) {
  struct Case {
    const char* text;
    float wrap;
    std::vector<std::string> lines;
  };
  // Fixed rule at size 10: 5 units per character.
  const Case cases[] = {
      {"one two three", 0, {"one two three"}},
      {"one two three", 35, {"one two", "three"}},
      {"one two three", 20, {"one", "two", "three"}},
      {"unbreakable word", 20, {"unbreakable", "word"}},
      {"a\nb c", 5, {"a", "b", "c"}},
      {"trailing   ", 40, {"trailing"}},
      {"", 10, {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(LineTexts(c.text, 10, c.wrap), c.lines) << c.text << " @" << c.wrap;
}

TEST(RichTextTest, ColourTagsSplitTheTextIntoSpans) {
  Color base{0.1f, 0.2f, 0.3f, 1};
  auto r =
      RichText::Parse("Gain <color=#FF0000>50</color> gold <color=green>now <color=#0000FF80>!</color></color>", base);
  EXPECT_EQ(r.plain, "Gain 50 gold now !");
  // The spans are "Gain ", "50", " gold ", "now " and "!". A closing tag brings back the colour
  // that was in force before its opening tag, and the two closing tags at the end add no span
  // because no text follows them.
  ASSERT_EQ(r.spans.size(), 5u);
  EXPECT_EQ(r.spans[0].color, base);
  EXPECT_EQ(r.plain.substr(r.spans[1].begin, r.spans[1].end - r.spans[1].begin), "50");
  EXPECT_EQ(r.spans[1].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(r.spans[2].color, base);
  EXPECT_EQ(r.spans[3].color, (Color{0, 0.5f, 0, 1}));
  // An eight-digit colour carries its alpha in the last pair: hex 80 is 128 of 255.
  EXPECT_NEAR(r.spans[4].color.a, 128.0f / 255, 1e-6f);
}

TEST(RichTextTest, TagsThatDoNotParseStayInTheText) {
  const std::pair<const char*, const char*> cases[] = {
      {"a <b>bold</b>", "a <b>bold</b>"},
      {"<color=#12345>x</color>", "<color=#12345>x</color>"},
      {"<color=chartreuse>x", "<color=chartreuse>x"},
      {"1 < 2 <color=red>yes</color>", "1 < 2 yes"},
      {"open <color=red", "open <color=red"},
      {"</color>stray", "</color>stray"},
  };
  for (auto [in, plain] : cases) {
    auto r = RichText::Parse(in, Color::White());
    EXPECT_EQ(r.plain, plain) << in;
    // Whatever the tags, the spans must cover the plain text from start to end without a gap, an
    // overlap or an empty span. The running end offset checks this.
    size_t covered = 0;
    for (auto& s : r.spans) {
      EXPECT_EQ(s.begin, covered);
      EXPECT_LT(s.begin, s.end);
      covered = s.end;
    }
    EXPECT_EQ(covered, r.plain.size()) << in;
  }
}

}  // namespace
}  // namespace engine
