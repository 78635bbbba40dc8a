// The recycling grid on real objects inside a real scroll view: where the
// children stand for each fill direction, the list's size, recycling as the
// content scrolls and back, short lists, a smaller count, the jump to an
// item, exact-type callbacks, one registration however often a screen's
// list is set up, and a template that has no UI rectangle.

#include <algorithm>
#include <map>
#include <vector>

#include "UiFixture.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Text.h"
#include "ui/widgets/InfinityBase.h"
#include "ui/widgets/InfinityScrollContent.h"
#include "ui/widgets/InfinityScrollGroup.h"

namespace {

using uitest::UiTest;
using Zek::UI::InfinityScrollGroup;
using Axis = InfinityScrollGroup::Axis;

class ImageList : public InfinityBase<engine::Image> {};

class ScrollListsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Write("Cell", R"({"name": "Cell", "components": [{"type": "RectTransform"}, {"type": "Image"}]})");
    Write("Plain", R"({"name": "Plain", "components": []})");
  }
  static engine::AssetRef<engine::ObjectTemplate> Template(const char* path) {
    return engine::Resources::Load<engine::ObjectTemplate>(path);
  }
  // A scroll view of `view` canvas units with a grid on its content.
  InfinityScrollGroup* Grid(Axis axis, int32_t lineItems, engine::Vector2 view = {100, 300}) {
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("Scroll");
    root->AddComponent<engine::RectTransform>()->SetSizeDelta(view);
    scroll = root->AddComponent<engine::ScrollRect>();
    scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    scroll->SetInertia(false);
    scroll->SetHorizontal(axis == Axis::Vertical);
    scroll->SetVertical(axis == Axis::Horizontal);
    engine::Ref<engine::GameObject> content = engine::GameObject::Create("Content", root->transform());
    auto* rect = content->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta(view);
    scroll->SetContent(rect);
    content->SetActive(false);
    auto* grid = content->AddComponent<InfinityScrollGroup>();
    grid->scrollRect = scroll;
    grid->sortAxis = axis;
    grid->constraintCount = lineItems;
    content->AddComponent<Zek::UI::InfinityScrollContent>();
    content->SetActive(true);
    grid->RegUpdateCallback(InfinityScrollGroup::ChildCallback(this, "fill", [this](int32_t k, engine::GameObject* o) {
      fills.push_back(k);
      filled[o] = k;
    }));
    return grid;
  }
  // Moves the content `by` canvas units along the scroll direction.
  void ScrollBy(InfinityScrollGroup* grid, float by) {
    engine::RectTransform* content = scroll->content();
    engine::Vector2 p = content->anchoredPosition();
    if (grid->sortAxis == Axis::Horizontal) {
      const float hidden = content->sizeDelta().y - 300;
      scroll->SetVerticalNormalizedPosition(1 - by / hidden);
      p = content->anchoredPosition();
    } else {
      p.x = -by;
      content->SetAnchoredPosition(p);
      grid->Scroll(scroll->normalizedPosition());
    }
  }
  static std::vector<std::string> Names(InfinityScrollGroup* grid) {
    std::vector<std::string> names;
    for (const auto& c : grid->rectChildren) names.push_back(c->gameObject()->name());
    return names;
  }
  static int Shown(InfinityScrollGroup* grid) {
    return static_cast<int>(std::count_if(grid->rectChildren.begin(), grid->rectChildren.end(),
                                          [](const auto& c) { return c->gameObject()->activeSelf(); }));
  }

  engine::ScrollRect* scroll = nullptr;
  std::vector<int32_t> fills;
  std::map<engine::GameObject*, int32_t> filled;
};

TEST_F(ScrollListsTest, ChildrenStandOnTheirLinesAndTheListIsAsLongAsItsItems) {
  struct Case {
    Axis axis;
    int32_t n;
    float minLength;
    int child;  // the child looked at
    engine::Vector2 position;
    engine::Vector2 size;  // the whole list
  };
  // Cells 100 x 50, spacing 10 x 4, padding left 5, right 7, top 3, bottom 9.
  for (const Case& c : {
           Case{Axis::Horizontal, 3, 0, 4, {110 * 1 + 5, -3 - 54 * 1}, {110 * 3 + 12 - 10, 54 * 4 + 12 - 4}},
           Case{Axis::Horizontal, 3, 1000, 0, {5, -3}, {110 * 3 + 12 - 10, 1000}},
           Case{Axis::Vertical, 2, 0, 3, {5 + 110 * 1, -3 - 54 * 1}, {110 * 5 + 12 - 10, 54 * 2 + 12 - 4}},
           Case{Axis::Vertical, 2, 2000, 2, {5 + 110, -3}, {2000, 54 * 2 + 12 - 4}},
       }) {
    SCOPED_TRACE(static_cast<int>(c.axis) * 10 + c.n);
    InfinityScrollGroup* grid = Grid(c.axis, c.n);
    grid->cellSize = {100, 50};
    grid->spacing = {10, 4};
    grid->padding = {5, 7, 3, 9};
    grid->MinScrollLength = c.minLength;
    grid->Init(6, 10, Template("Cell"));
    ASSERT_EQ(grid->displayItemCount(), 6);
    engine::RectTransform* child = grid->rectChildren[static_cast<size_t>(c.child)].Get();
    EXPECT_EQ(child->anchoredPosition(), c.position);
    EXPECT_EQ(child->anchorMin(), engine::Vector2(0, 1));
    EXPECT_EQ(child->pivot(), engine::Vector2(0, 1));
    EXPECT_EQ(child->sizeDelta(), engine::Vector2(100, 50));
    EXPECT_EQ(child->gameObject()->name(), "Item_(" + std::to_string(c.child) + ")");
    EXPECT_EQ(child->transform()->GetSiblingIndex(), c.child);
    EXPECT_EQ(grid->m_TotalPreferredSize, c.size);
    EXPECT_EQ(grid->m_TotalFlexibleSize, engine::Vector2(-1, -1));
    EXPECT_EQ(grid->m_Tracker.Of(child), 15u);
    // The content takes the length along the scroll direction only.
    const engine::Vector2 content = scroll->content()->sizeDelta();
    if (c.axis == Axis::Horizontal) {
      EXPECT_EQ(content.y, c.size.y);
    } else {
      EXPECT_EQ(content.x, c.size.x);
    }
    // Every shown child was filled once, with its own index.
    EXPECT_EQ(fills, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    fills.clear();
    filled.clear();
  }
}

TEST_F(ScrollListsTest, ScrollingRecyclesLineByLineAndBackRestoresTheFirstLayout) {
  InfinityScrollGroup* grid = Grid(Axis::Horizontal, 2);
  grid->Init(10, 100, Template("Cell"));
  const std::vector<std::string> start = Names(grid);
  std::vector<engine::RectTransform*> order;
  for (const auto& c : grid->rectChildren) order.push_back(c.Get());
  struct Case {
    float by;
    int32_t line;
    size_t filledNow;  // children refilled by this step
  };
  // The way back jumps seven lines over five lines of children: fourteen
  // moves, and the four children moved twice are filled again with the item
  // they finally show.
  for (const Case& c : {Case{250, 2, 4}, Case{260, 2, 0}, Case{799, 7, 10}, Case{700, 7, 0}, Case{0, 0, 18}}) {
    SCOPED_TRACE(c.by);
    fills.clear();
    ScrollBy(grid, c.by);
    EXPECT_EQ(grid->lastRowIndex, c.line);
    EXPECT_EQ(fills.size(), c.filledNow);
    for (size_t i = 0; i < grid->rectChildren.size(); ++i) {
      engine::RectTransform* child = grid->rectChildren[i].Get();
      const auto k = static_cast<int32_t>(i) + c.line * 2;
      EXPECT_EQ(filled[child->gameObject()], k) << i;
      EXPECT_EQ(child->anchoredPosition().y, -100.0f * static_cast<float>(k / 2)) << i;
      EXPECT_EQ(grid->PositionToRealIndex(child->anchoredPosition()), k) << i;
    }
  }
  EXPECT_EQ(Names(grid), start);
  for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(grid->rectChildren[i].Get(), order[i]);
  // Far past the end, the first line stops at the last one.
  ScrollBy(grid, 100000);
  EXPECT_EQ(grid->lastRowIndex, 49);
  EXPECT_EQ(Shown(grid), 2);
}

TEST_F(ScrollListsTest, AShortListHidesTheRestAndAFewerCountHidesWithoutRefilling) {
  InfinityScrollGroup* grid = Grid(Axis::Horizontal, 1);
  grid->Init(10, 5, Template("Cell"));
  EXPECT_EQ(Shown(grid), 5);
  // Its first line moving past line 0 still recycles.
  fills.clear();
  scroll->content()->SetAnchoredPosition({0, 150});
  grid->Scroll({});
  EXPECT_EQ(grid->lastRowIndex, 1);
  EXPECT_EQ(Shown(grid), 4);
  scroll->content()->SetAnchoredPosition({0, 0});
  grid->Scroll({});
  EXPECT_EQ(grid->lastRowIndex, 0);
  EXPECT_EQ(Shown(grid), 5);

  grid->Init(10, 30, Template("Cell"));
  fills.clear();
  grid->SetItemCount(4, true);
  EXPECT_EQ(Shown(grid), 4);
  EXPECT_TRUE(fills.empty());
  grid->SetItemCount(6, true);  // the two shown again are filled, no other
  EXPECT_EQ(fills, (std::vector<int32_t>{4, 5}));
  fills.clear();
  grid->RefreshAll();
  EXPECT_EQ(fills, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
}

TEST_F(ScrollListsTest, ScrollToItemPutsTheLineAtTheEdgeAndRefillsEveryChildAfterTheFrame) {
  InfinityScrollGroup* grid = Grid(Axis::Horizontal, 3);
  grid->padding.top = 20;
  grid->spacing = {0, 10};
  grid->Init(12, 40, Template("Cell"));
  fills.clear();
  grid->ScrollToItem(40);
  grid->ScrollToItem(-1);
  Steps(1);
  EXPECT_TRUE(fills.empty());
  EXPECT_EQ(scroll->content()->anchoredPosition().y, 0);
  // The last item's line, even past the end of the content.
  grid->ScrollToItem(39);
  EXPECT_EQ(scroll->content()->anchoredPosition().y, 110 * 13 + 20);
  EXPECT_EQ(grid->lastRowIndex, 13);
  fills.clear();
  Steps(1);
  // Only the child of item 39 is in range; it is refilled after the frame.
  EXPECT_EQ(fills, (std::vector<int32_t>{39}));
  EXPECT_EQ(Shown(grid), 1);
  // A jump back over more lines than the children fill shows every child's
  // own item at once.
  fills.clear();
  scroll->content()->SetAnchoredPosition({0, 20 + 110 * 2});
  grid->Scroll({});
  for (size_t i = 0; i < grid->rectChildren.size(); ++i)
    EXPECT_EQ(filled[grid->rectChildren[i]->gameObject()], static_cast<int32_t>(i) + 6) << i;
}

TEST_F(ScrollListsTest, TypedCallbacksMatchTheExactClassAndAScreenListRegistersOnce) {
  InfinityScrollGroup* grid = Grid(Axis::Horizontal, 1);
  int images = 0, graphics = 0;
  grid->RegUpdateCallback<engine::Image>(
      engine::Callback<void(int32_t, engine::Image*)>(this, "image", [&](int32_t, engine::Image*) { ++images; }));
  grid->RegUpdateCallback<engine::Graphic>(engine::Callback<void(int32_t, engine::Graphic*)>(
      this, "graphic", [&](int32_t, engine::Graphic*) { ++graphics; }));
  grid->Init(4, 4, Template("Cell"));
  EXPECT_EQ(images, 4);
  EXPECT_EQ(graphics, 0);
  grid->UnRegUpdateCallback<engine::Graphic>(
      engine::Callback<void(int32_t, engine::Graphic*)>(this, "graphic", nullptr));
  grid->UnRegUpdateCallback<engine::Text>(engine::Callback<void(int32_t, engine::Text*)>(this, "none", nullptr));
  EXPECT_FALSE(grid->HasTypedCallback<engine::Text>());

  // The screen's list: set up three times, one call per item and refresh.
  auto* list = grid->gameObject()->AddComponent<ImageList>();
  list->infinity = grid;
  list->copyItem = Template("Cell");
  list->initDisplayCount = 5;
  std::vector<int32_t> seen;
  list->updatecallback = [&](int32_t k, engine::Image* image) {
    EXPECT_NE(image, nullptr);
    seen.push_back(k);
  };
  for (int i = 0; i < 3; ++i) list->Init(3);
  EXPECT_EQ(grid->displayItemCount(), 5);
  seen.clear();
  list->Refresh();
  EXPECT_EQ(seen, (std::vector<int32_t>{0, 1, 2}));
}

TEST_F(ScrollListsTest, ATemplateWithoutAUiRectangleIsReportedAndMakesNoChild) {
  InfinityScrollGroup* grid = Grid(Axis::Horizontal, 1);
  grid->Init(3, 10, Template("Plain"));
  EXPECT_EQ(grid->displayItemCount(), 0);
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors[0].rfind("copyItem(", 0), 0u) << errors[0];
  // The run goes on: the same grid takes a good template afterwards.
  grid->Init(3, 10, Template("Cell"));
  EXPECT_EQ(grid->displayItemCount(), 3);
}

}  // namespace
