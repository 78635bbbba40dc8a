/*
 * Builds images and labels, has them fill a mesh and compares its vertices, colours and sizes with
 * numbers worked out by hand. Meshes asked for directly are in the object's own space, with the
 * pivot at zero, so a 100 wide image runs from -50 to 50. The last test goes through the whole
 * draw list instead, where positions are on the screen and group alpha is applied. Text is
 * measured by a fixed rule, half the font size per character and 1.2 times the size per line,
 * which makes exact checks possible.
 */
#include <algorithm>
#include <cmath>
#include <string_view>

#include "WidgetFixture.h"
#include "platform/widgets/BaseMeshEffect.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Gradient.h"
#include "platform/widgets/Text.h"

namespace widgets_test {
namespace {

class GraphicsTest : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    canvas = MakeCanvas();
  }
  Canvas* canvas = nullptr;
};

// Adds up the triangles, each as half the cross product of two of its sides. A 100 x 60 quad is
// two triangles of 3000 and gives 6000. Overlapping triangles count twice, so a fill that covers a
// spot more than once can show up as too large an area.
float MeshArea(const VertexHelper& mesh) {
  float area = 0;
  const auto& idx = mesh.indices();
  // Written as i + 2 < size because the size is unsigned: size - 2 would wrap round on an empty
  // mesh.
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    Vector3 a = mesh.vertex(idx[i]).position, b = mesh.vertex(idx[i + 1]).position,
            c = mesh.vertex(idx[i + 2]).position;
    // The absolute value makes the winding irrelevant, so clockwise and counter-clockwise fills
    // measure alike.
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

TEST_F(GraphicsTest, FilledImageCoversItsFillAmountOfTheRectangle) {
  Image* image = MakeImage("Fill", canvas->transform(), {100, 60});
  image->SetType(Image::Type::Filled);
  using M = Image::FillMethod;
  for (M method : {M::Horizontal, M::Vertical, M::Radial90, M::Radial180, M::Radial360}) {
    // All four origins are tried with the linear methods too, and the covered area must not depend
    // on them.
    for (int origin = 0; origin < 4; ++origin) {
      for (bool clockwise : {true, false}) {
        for (float amount : {0.0f, 0.125f, 0.3f, 0.5f, 0.8f, 1.0f}) {
          image->SetFillMethod(method);
          image->SetFillOrigin(origin);
          image->SetFillClockwise(clockwise);
          image->SetFillAmount(amount);
          VertexHelper mesh;
          image->FillMesh(mesh);
          // Radial fills sweep angles, not areas, so only the ends and the
          // half are exact for them; the bounds hold everywhere.
          float area = MeshArea(mesh);
          bool linear = method == M::Horizontal || method == M::Vertical;
          // Comparing floats with == works here because 0, 0.5 and 1 are exact and come straight
          // from the list. Radial90 is left out at one half and need only cover something there. A
          // linear fill of 0.3 must cover 1800 of the 6000.
          if (linear || amount == 0 || amount == 1 || (amount == 0.5f && method != M::Radial90))
            EXPECT_NEAR(area, 6000 * amount, 1.0f) << static_cast<int>(method) << " o" << origin << " " << amount;
          else
            EXPECT_GT(area, 0.0f);
          EXPECT_LE(area, 6000.5f);
          for (const auto& v : mesh.vertices()) {
            // The rectangle is 100 x 60 about its centre, so no vertex may lie beyond 50 in x or
            // 30 in y, give or take rounding.
            EXPECT_GE(v.position.x, -50.01f);
            EXPECT_LE(v.position.x, 50.01f);
            EXPECT_GE(v.position.y, -30.01f);
            EXPECT_LE(v.position.y, 30.01f);
          }
        }
      }
    }
  }
  // Amounts out of range are clamped to 0..1 when set, and the getter returns the clamped value.
  image->SetFillAmount(7);
  EXPECT_EQ(image->fillAmount(), 1.0f);
  image->SetFillAmount(-1);
  EXPECT_EQ(image->fillAmount(), 0.0f);
}

TEST_F(GraphicsTest, HorizontalFillFromTheRightKeepsTheRightEdge) {
  Image* image = MakeImage("Bar", canvas->transform(), {100, 10});
  image->SetType(Image::Type::Filled);
  image->SetFillMethod(Image::FillMethod::Horizontal);
  // Origin 1 is the right end for a horizontal fill. A quarter of 100 is 25, so the bar should run
  // from 25 to 50.
  image->SetFillOrigin(1);
  image->SetFillAmount(0.25f);
  VertexHelper mesh;
  image->FillMesh(mesh);
  // Starts the wrong way round so that the first vertex replaces both. With an empty mesh they
  // stay as they are and the checks fail.
  float lo = 1e9f, hi = -1e9f;
  for (auto& v : mesh.vertices()) {
    lo = std::min(lo, v.position.x);
    hi = std::max(hi, v.position.x);
  }
  EXPECT_FLOAT_EQ(lo, 25);
  EXPECT_FLOAT_EQ(hi, 50);
}

TEST_F(GraphicsTest, NativeSizeComesFromTheSprite) {
  Image* image = MakeImage("Icon", canvas->transform(), {10, 10});
  image->SetNativeSize();  // no sprite: unchanged
  EXPECT_EQ(image->rectTransform()->rect().width, 10.0f);
  auto texture = std::make_shared<Texture>(Texture{"icons", 128, 128, ""});
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = texture;
  // The sprite is a 64 x 48 part of a 128 x 128 texture, and the native size must be that of the
  // part.
  sprite->rect = {0, 0, 64, 48};
  image->SetSprite(sprite);
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform()->size(), (Vector2{64, 48}));
}

TEST_F(GraphicsTest, TextPreferredSizeGrowsWithTheTextAndWrapsToItsWidth) {
  RectTransform* rt = MakeRect("Label", canvas->transform(), {100, 50});
  Text* text = rt->gameObject()->AddComponent<Text>();
  text->SetFontSize(20);
  float lastWidth = 0;
  // Each string is longer than the one before. The last is wider than the 100 wide rectangle, and
  // its preferred width must still grow, since that is measured without wrapping.
  for (const char* s : {"a", "ab", "abc def", "abc def ghi"}) {
    text->SetText(s);
    EXPECT_GT(text->preferredWidth(), lastWidth) << s;
    lastWidth = text->preferredWidth();
  }
  // Fixed headless rule: 10 per character at size 20, 24 per line.
  EXPECT_FLOAT_EQ(text->preferredWidth(), 110);
  EXPECT_FLOAT_EQ(text->preferredHeight(), 48);  // wrapped to 100: "abc def" / "ghi"
  text->SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
  EXPECT_FLOAT_EQ(text->preferredHeight(), 24);
  // Tags take no room.
  text->SetText("<color=#FF0000>abc</color>");
  EXPECT_FLOAT_EQ(text->preferredWidth(), 30);
  text->SetSupportRichText(false);
  // With rich text off the tags are ordinary characters: 15 + 3 + 8 = 26, at 10 each.
  EXPECT_FLOAT_EQ(text->preferredWidth(), 260);
}

// The text is copied into the one held, so a text set from a part of the
// held text itself, or from the whole, still reads right.
TEST_F(GraphicsTest, TextSetFromItsOwnCharactersKeepsThem) {
  RectTransform* rt = MakeRect("Label", canvas->transform(), {100, 50});
  Text* text = rt->gameObject()->AddComponent<Text>();
  text->SetText("Wave:1/2     Next wave:10s");
  text->SetText(text->text());
  EXPECT_EQ(text->text(), "Wave:1/2     Next wave:10s");
  // The view points into the very characters about to be replaced, so a setter that cleared or
  // overwrote them before copying would read spoiled text. Eight characters and five spaces come
  // first, so "Next wave" starts at 13.
  text->SetText(std::string_view(text->text()).substr(13, 9));
  EXPECT_EQ(text->text(), "Next wave");
  text->SetText(std::string_view(text->text()).substr(0, 4));
  EXPECT_EQ(text->text(), "Next");
  // 32 characters against at most 26 before, so the held text also has to grow again after
  // shrinking.
  text->SetText("a longer text than any before it");
  EXPECT_EQ(text->text(), "a longer text than any before it");
}

TEST_F(GraphicsTest, TextMeshHasOneQuadPerColouredRunPerLine) {
  RectTransform* rt = MakeRect("Label", canvas->transform(), {300, 100});
  Text* text = rt->gameObject()->AddComponent<Text>();
  text->SetFontSize(10);
  text->SetColor({0, 0, 0, 1});
  text->SetText("Gold <color=#FFFF00>+50</color>\nok");
  VertexHelper mesh;
  text->FillMesh(mesh);
  // Four vertices to a quad and three runs. The tags split the first line in two and the line
  // break starts the third run.
  ASSERT_EQ(mesh.currentVertCount(), 12);  // "Gold ", "+50", "ok"
  EXPECT_EQ(mesh.vertex(0).color, (Color{0, 0, 0, 1}));
  // Vertex 4 is the first of the second quad, and so has the tag's colour instead of the text's
  // own.
  EXPECT_EQ(mesh.vertex(4).color, (Color{1, 1, 0, 1}));
  EXPECT_EQ(mesh.textures()[static_cast<size_t>(mesh.vertex(4).texture)].key, "+50");
  // Upper-left aligned: the first run starts at the left edge and the top.
  EXPECT_FLOAT_EQ(mesh.vertex(1).position.x, -150);
  EXPECT_FLOAT_EQ(mesh.vertex(1).position.y, 50);
  // The second line is one line height (12) lower.
  EXPECT_FLOAT_EQ(mesh.vertex(9).position.y, 38);
  // Centred alignment centres each line.
  text->SetAlignment(TextAnchor::MiddleCenter);
  // The mesh is used again without clearing: FillMesh replaces what it held, or the count of 8
  // below would be higher.
  text->FillMesh(mesh);
  EXPECT_FLOAT_EQ(mesh.vertex(8).position.x, -5);  // "ok" is 10 wide
  // Truncation: a 12-high rectangle shows only the first line.
  rt->SetSizeDelta({300, 12});
  text->FillMesh(mesh);
  // The two runs of the first line, four vertices each.
  EXPECT_EQ(mesh.currentVertCount(), 8);
}

TEST_F(GraphicsTest, BestFitShrinksTheFontUntilTheTextFits) {
  RectTransform* rt = MakeRect("Label", canvas->transform(), {100, 30});
  Text* text = rt->gameObject()->AddComponent<Text>();
  text->SetText("abcdefghij");  // 10 characters
  text->SetResizeTextForBestFit(true);
  text->SetResizeTextMinSize(8);
  text->SetResizeTextMaxSize(40);
  // At 21 the text would be 105 wide, over the 100 there is. The line height of 24 fits into 30,
  // so the width decides.
  EXPECT_EQ(text->drawnFontSize(), 20);  // 10 x 0.5 x 20 = 100 wide
  text->SetText("abcdefghijabcdefghijabcdefghij");
  // 30 characters would need size 6 to fit on one line (90 wide), so here the minimum wins over
  // fitting.
  EXPECT_EQ(text->drawnFontSize(), 8);  // never below the minimum
}

TEST_F(GraphicsTest, AGradientShadesTheWholeTextFromTopToBottomOverItsOwnColour) {
  RectTransform* rt = MakeRect("Label", canvas->transform(), {200, 80});
  Text* text = rt->gameObject()->AddComponent<Text>();
  text->SetText("ab\ncd");  // two lines share one gradient
  text->SetFontSize(20);
  text->SetColor({0.5f, 1, 1, 1});
  auto* gradient = rt->gameObject()->AddComponent<Gradient>();
  gradient->SetTopColor({1, 0, 0, 1});
  gradient->SetBottomColor({0, 0, 1, 0.5f});
  VertexHelper mesh;
  // FillMesh runs the mesh effects on the object as well, so the colours read below already
  // include the gradient.
  text->FillMesh(mesh);
  ASSERT_GE(mesh.currentVertCount(), 8);
  float low = mesh.vertex(0).position.y, high = low;
  for (const UIVertex& v : mesh.vertices()) {
    low = std::min(low, v.position.y);
    high = std::max(high, v.position.y);
  }
  // Stops the test before a mesh without height would make the next loop divide by zero.
  ASSERT_GT(high, low);
  for (const UIVertex& v : mesh.vertices()) {
    // 0 at the foot of the mesh and 1 at its top, taken over both lines together. The expected
    // colour is the gradient at t times the text's own: halfway, red is 0.5 x 0.5 = 0.25, blue 0.5
    // and alpha 0.75.
    const float t = (v.position.y - low) / (high - low);
    EXPECT_NEAR(v.color.r, 0.5f * t, 1e-5f) << v.position.y;
    EXPECT_NEAR(v.color.g, 0, 1e-5f);
    EXPECT_NEAR(v.color.b, 1 - t, 1e-5f);
    EXPECT_NEAR(v.color.a, 0.5f + 0.5f * t, 1e-5f);
  }
  // The top of the first line is wholly the top colour, the foot of the
  // last wholly the bottom colour.
  EXPECT_TRUE(std::any_of(mesh.vertices().begin(), mesh.vertices().end(), [](const UIVertex& v) {
    return v.color == Color{0.5f, 0, 0, 1};
  }));
  EXPECT_TRUE(std::any_of(mesh.vertices().begin(), mesh.vertices().end(), [](const UIVertex& v) {
    return v.color == Color{0, 0, 1, 0.5f};
  }));
  // Switched off, the text draws in its own colour.
  gradient->SetEnabled(false);
  text->FillMesh(mesh);
  for (const UIVertex& v : mesh.vertices()) EXPECT_EQ(v.color, (Color{0.5f, 1, 1, 1}));
}

class Tinter : public BaseMeshEffect {
 public:
  void ModifyMesh(VertexHelper& mesh) override {
    // Replaces the colour but keeps each vertex's alpha, so transparency is not lost to the
    // effect.
    for (auto& v : mesh.vertices()) v.color = Color{0, 1, 0, v.color.a};
  }
};

TEST_F(GraphicsTest, DrawListCarriesEffectsGroupAlphaAndScreenPositions) {
  Image* image = MakeImage("Panel", canvas->transform(), {100, 50}, {100, 0});
  image->SetColor({1, 0, 0, 1});
  image->gameObject()->AddComponent<Tinter>();
  image->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  UIDrawList list;
  WidgetSystem::Instance().BuildDrawList(list);
  ASSERT_EQ(list.items.size(), 1u);
  const VertexHelper& mesh = list.items[0].mesh;
  // Green shows that the effect replaced the image's red, and 0.5 is the image's alpha of 1 times
  // the group's.
  EXPECT_EQ(mesh.vertex(0).color, (Color{0, 1, 0, 0.5f}));
  // Lower-left corner: screen centre (400, 300) + (100, 0) - half the size.
  EXPECT_FLOAT_EQ(mesh.vertex(0).position.x, 450);
  EXPECT_FLOAT_EQ(mesh.vertex(0).position.y, 275);
  // Fully transparent groups draw nothing.
  image->GetComponent<CanvasGroup>()->SetAlpha(0);
  // The same list is passed again with an item still in it, so it is empty only if building starts
  // it afresh.
  WidgetSystem::Instance().BuildDrawList(list);
  EXPECT_TRUE(list.items.empty());
}

}  // namespace
}  // namespace widgets_test
