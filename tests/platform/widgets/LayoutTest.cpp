/*
 * Builds small widget trees under a fresh canvas and checks where the layout components put the
 * children. A test sets the fields of a group, grid or fitter, runs a frame with Step so that the
 * layout is worked out, and only then reads rectangles back. Positions are compared in a space
 * that starts at the parent's top-left corner and grows downwards, so the expected numbers read
 * like padding plus sizes plus gaps. Text sizes rest on the fixed headless rule, with no font
 * loaded: half the font size per character and 1.2 times the font size per line.
 */
#include "WidgetFixture.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/HorizontalOrVerticalLayoutGroup.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/LayoutUtility.h"
#include "platform/widgets/Text.h"

namespace widgets_test {
namespace {

class LayoutTest : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    canvas = MakeCanvas();
    Step();
  }
  // Lower-left corner of a child in its parent's top-left-origin space.
  static Vector2 TopLeftOf(RectTransform* child) {
    Rect parent = child->parentRect();
    Vector3 p = child->transform()->localPosition();
    Rect r = child->rect();
    // localPosition is relative to the parent's pivot, so both parent edges have to be taken off.
    // For A in the horizontal box, x is -165 - 25 + 200 = 10. For y, the parent's top is 200 and
    // the child's top is 165 + 15 = 180, which gives 20 measured downwards.
    return {p.x + r.xMin() - parent.xMin(), parent.yMax() - (p.y + r.yMax())};
  }
  Canvas* canvas = nullptr;
};

TEST_F(LayoutTest, RowsAndColumnsPlaceChildrenInOrderWithSpacingAndPadding) {
  for (bool vertical : {false, true}) {
    // The test framework has already run SetUp once. Running it again empties the engine and makes
    // a new canvas, so the vertical pass does not see the horizontal box.
    SetUp();
    RectTransform* box = MakeRect("Box", canvas->transform(), {400, 400});
    HorizontalOrVerticalLayoutGroup* group =
        vertical ? static_cast<HorizontalOrVerticalLayoutGroup*>(box->gameObject()->AddComponent<VerticalLayoutGroup>())
                 : box->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // The first entry is the left inset and the third the top one, which is why A lands at (10,
    // 20) in both directions.
    group->padding = {10, 0, 20, 0};
    group->spacing = 5;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    RectTransform* a = MakeRect("A", box->transform(), {50, 30});
    RectTransform* b = MakeRect("B", box->transform(), {70, 40});
    // An inactive child takes neither room nor a gap. In the row, C starts at 10 + 50 + 5 + 70 + 5
    // = 140, as if B and C were neighbours.
    RectTransform* hidden = MakeRect("Hidden", box->transform(), {99, 99});
    hidden->gameObject()->SetActive(false);
    RectTransform* c = MakeRect("C", box->transform(), {20, 10});
    Step();
    Vector2 pa = TopLeftOf(a), pb = TopLeftOf(b), pc = TopLeftOf(c);
    EXPECT_EQ(pa, (Vector2{10, 20})) << vertical;
    if (vertical) {
      EXPECT_EQ(pb, (Vector2{10, 55}));
      EXPECT_EQ(pc, (Vector2{10, 100}));
      EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(box), 20 + 30 + 5 + 40 + 5 + 10);
    } else {
      EXPECT_EQ(pb, (Vector2{65, 20}));
      EXPECT_EQ(pc, (Vector2{140, 20}));
      EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(box), 10 + 50 + 5 + 70 + 5 + 20);
    }
  }
}

// Both children start at 1 x 1, so the sizes checked can only come from the group. The preferred
// widths add up to 28 + 50 = 78, which leaves 222 of the 300 units. The label has no flexible
// width and stays at 28, while the filler gets 50 + 222 = 272. Forced expansion applies to the
// height alone, hence the label's full 40.
TEST_F(LayoutTest, ControlledChildrenTakeTheirPreferredSizeAndShareTheRest) {
  RectTransform* row = MakeRect("Row", canvas->transform(), {300, 40});
  auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->childControlWidth = true;
  group->childControlHeight = true;
  group->childForceExpandWidth = false;
  group->childForceExpandHeight = true;
  RectTransform* label = MakeRect("Label", row->transform(), {1, 1});
  label->gameObject()->AddComponent<Text>()->SetText("abcd");  // 4 x 7 = 28 at size 14
  RectTransform* filler = MakeRect("Filler", row->transform(), {1, 1});
  auto* element = filler->gameObject()->AddComponent<LayoutElement>();
  element->preferredWidth = 50;
  element->flexibleWidth = 1;
  Step();
  EXPECT_FLOAT_EQ(label->rect().width, 28);
  EXPECT_FLOAT_EQ(filler->rect().width, 300 - 28);  // the flexible child takes the spare room
  EXPECT_FLOAT_EQ(label->rect().height, 40);
}

TEST_F(LayoutTest, GridFillsRowsFromTheTopLeft) {
  RectTransform* grid = MakeRect("Grid", canvas->transform(), {250, 400});
  auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
  layout->cellSize = {60, 40};
  layout->spacing = {10, 5};
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(MakeRect("Cell" + std::to_string(i), grid->transform(), {1, 1}));
  struct Case {
    GridLayoutGroup::Constraint constraint;
    int count;
    int columns;
  };
  // 250 wide fits three 60-wide cells with 10 between.
  for (Case c :
       {Case{GridLayoutGroup::Constraint::Flexible, 0, 3}, Case{GridLayoutGroup::Constraint::FixedColumnCount, 2, 2},
        Case{GridLayoutGroup::Constraint::FixedRowCount, 2, 4}}) {
    // The same seven cells are laid out again under each constraint, so a frame must pass after
    // the fields change. Two fixed rows need 7 / 2 rounded up, that is four columns.
    layout->constraint = c.constraint;
    layout->constraintCount = c.count;
    Step();
    for (int i = 0; i < 7; ++i) {
      const int column = i % c.columns;
      const int row = i / c.columns;
      // One step is a cell plus its gap: 60 + 10 across and 40 + 5 down. With three columns, cell
      // 5 is in column 2 of row 1 and belongs at (140, 45).
      Vector2 expected{static_cast<float>(column * 70), static_cast<float>(row * 45)};
      EXPECT_EQ(TopLeftOf(cells[static_cast<size_t>(i)]), expected) << "cell " << i << " columns " << c.columns;
      EXPECT_EQ(cells[static_cast<size_t>(i)]->size(), (Vector2{60, 40}));
    }
  }
}

TEST_F(LayoutTest, ContentSizeFitterFollowsTheText) {
  RectTransform* rt = MakeRect("Label", canvas->transform(), {10, 10});
  Text* text = rt->gameObject()->AddComponent<Text>();
  text->SetFontSize(20);
  // Overflow keeps the line from being wrapped at the label's starting width of 10, so the fitter
  // sees the full length of the text.
  text->SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
  auto* fitter = rt->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  text->SetText("abc");
  Step();
  EXPECT_EQ(rt->size(), (Vector2{30, 24}));
  // The width follows the longest line, 6 x 10 = 60, and the height the number of lines, 2 x 24 =
  // 48.
  text->SetText("abcdef\nx");
  Step();
  EXPECT_EQ(rt->size(), (Vector2{60, 48}));
}

}  // namespace
}  // namespace widgets_test
