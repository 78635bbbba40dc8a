// The paging view on real objects, driven by pointer events: the page a
// flick or a slow release chooses with and without locks, the drag switches,
// the page under the view, the settling with its finish callback, the
// animated move, and a view of a single page; the carousel's views, sizes,
// snap after a flick and its moves to an item.

#include <vector>

#include "UiFixture.h"
#include "framework/driver/Updater.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/widgets/ExecuteEvents.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/PointerEventData.h"
#include "ui/widgets/ScrollIntCtrl.h"
#include "ui/widgets/ScrollRectBase.h"

namespace {

using uitest::UiTest;

class PagingViewTest : public UiTest {
 protected:
  // Five pages of 100 on page `start`.
  ScrollRectBase* View(int pages = 5, int start = 1) {
    Zek::Util::Updater::GetUpdater();  // the driver's frame time
    engine::Ref<engine::GameObject> o = engine::GameObject::Create("Pager");
    o->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
    view = o->AddComponent<ScrollRectBase>();
    engine::Ref<engine::GameObject> content = engine::GameObject::Create("Content", o->transform());
    view->m_Content = content->AddComponent<engine::RectTransform>();
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {100, 100};
    view->SetWhole(grid, pages);
    view->SetPage(start, false);
    view->EndDragItem = [this](int page) { chosen.push_back(page); };
    return view;
  }
  // A drag of `events` moves of `dx` pixels each.
  void DragBy(float dx, int events) {
    engine::PointerEventData data;
    data.delta = {dx, 0};
    engine::ExecuteEvents::Execute(view->gameObject(), data, engine::EventKind::BeginDrag);
    for (int i = 0; i < events; ++i) engine::ExecuteEvents::Execute(view->gameObject(), data, engine::EventKind::Drag);
    engine::ExecuteEvents::Execute(view->gameObject(), data, engine::EventKind::EndDrag);
  }
  float X() const { return view->m_Content->anchoredPosition().x; }

  ScrollRectBase* view = nullptr;
  std::vector<int> chosen;
};

TEST_F(PagingViewTest, AFlickGoesToTheNextOpenPageAndASlowReleaseTakesThePageUnderTheView) {
  struct Case {
    std::vector<bool> locks;
    int start;
    float dx;  // per drag event
    int events;
    int page;
  };
  for (const Case& c : {
           Case{{}, 1, -25, 1, 2},                                  // leftward flick: next page
           Case{{}, 1, 25, 1, 0},                                   // rightward flick: previous page
           Case{{}, 0, 30, 1, 0},                                   // held at the first page
           Case{{false, false, true, true, false}, 1, -25, 1, 4},   // over the locked 2 and 3
           Case{{false, false, true, true, true}, 1, -25, 1, 1},    // nothing open on that side
           Case{{}, 1, -10, 9, 2},                                  // slow: the page under the view
           Case{{false, false, true, false, false}, 1, -10, 9, 1},  // slow over a locked page: stays
       }) {
    SCOPED_TRACE(c.dx * static_cast<float>(c.events));
    View(5, c.start);
    view->SetLocks(c.locks);
    chosen.clear();
    DragBy(c.dx, c.events);
    ASSERT_EQ(chosen, std::vector<int>{c.page});
    EXPECT_EQ(view->currentPage, c.page);
    EXPECT_FLOAT_EQ(view->scrollendpos, static_cast<float>(c.page) / 4);
    // It settles there, exactly, and says so once.
    int finished = 0;
    view->mPageAniFinish = [&] { ++finished; };
    Steps(120);
    EXPECT_FLOAT_EQ(X(), -100.0f * static_cast<float>(c.page));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(view->_sendfinish);
  }
}

TEST_F(PagingViewTest, DragSwitchesAndThePageUnderTheView) {
  View();
  view->SetUseDrag(true);
  view->SetDragDisableForce(true);
  EXPECT_FALSE(view->UseDrag());
  DragBy(-25, 3);
  EXPECT_TRUE(chosen.empty());
  EXPECT_FLOAT_EQ(X(), -100);
  view->SetDragDisableForce(false);
  view->SetUseDrag(false);
  DragBy(-25, 3);
  EXPECT_TRUE(chosen.empty());
  view->SetUseDrag(true);
  view->bUseScrollEvent = false;
  DragBy(-25, 3);
  EXPECT_TRUE(chosen.empty());

  struct Case {
    float position;
    int page;
  };
  for (const Case& c : {Case{0.75f, 3}, Case{1.0f, 4}, Case{0.0f, 0}, Case{0.39f, 1}}) {
    view->scrollpercent = c.position;
    EXPECT_EQ(view->GetPage(), c.page) << c.position;
  }
  EXPECT_EQ(view->GetNextUnlock(2, true), 1);
  view->SetLocks({false, true, false});
  EXPECT_EQ(view->GetNextUnlock(2, true), 0);
  EXPECT_EQ(view->GetNextUnlock(2, false), 2);
}

TEST_F(PagingViewTest, SettlingMovesSevenTimesTheFrameTimeAndAJumpFinishesOnlyWhenPending) {
  View(5, 0);
  int finished = 0;
  view->SetPage(4, true, [&] { ++finished; });
  Steps(1);
  // 7 x 1/60 of the way in the first frame.
  EXPECT_NEAR(-X() / 400, 7.0f / 60, 5e-3);
  Steps(120);
  EXPECT_EQ(finished, 1);
  EXPECT_FLOAT_EQ(X(), -400);
  // A jump with the finish already given: no second call.
  view->SetPage(2, false, [&] { finished += 10; });
  Steps(2);
  EXPECT_FLOAT_EQ(X(), -200);
  EXPECT_EQ(finished, 1);
  // An animated change clears it; a jump after it finishes on the next frame.
  view->SetPage(3, true);
  view->SetPage(1, false, [&] { finished += 100; });
  EXPECT_EQ(finished, 1);
  Steps(1);
  EXPECT_EQ(finished, 101);
}

TEST_F(PagingViewTest, AnAnimatedMoveClosesInByAFifthEachFrameAndADragStopsIt) {
  View(5, 0);
  view->Goto(-300, true);
  Steps(1);
  EXPECT_FLOAT_EQ(X(), -60);
  Steps(60);
  EXPECT_FALSE(view->bGotoStart);
  EXPECT_NEAR(X(), -300, 3);
  view->Goto(0, true);
  Steps(1);
  DragBy(-5, 1);
  EXPECT_FALSE(view->bGotoStart);
  view->Goto(-123, false);
  EXPECT_FLOAT_EQ(X(), -123);
  EXPECT_FLOAT_EQ(view->mGotoTemp, -123);
}

TEST_F(PagingViewTest, ASinglePageStaysAtTheStart) {
  View(1, 0);
  EXPECT_FLOAT_EQ(view->AllWidth, 0);
  view->SetPage(0, true);
  DragBy(-30, 2);
  Steps(10);
  EXPECT_FLOAT_EQ(X(), 0);
  EXPECT_EQ(view->currentPage, 0);
}

}  // namespace

namespace {

using uitest::UiTest;

class Carousel : public ScrollIntCtrl<engine::Image> {};

class CarouselTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Write("Card", R"({"name": "Card", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [200, 200]}},
                     {"type": "Image"}]})");
    Zek::Util::Updater::GetUpdater();
  }
  // A carousel 720 wide of `items` cards 200 wide.
  Carousel* Make(int items) {
    engine::Ref<engine::GameObject> o = engine::GameObject::Create("Carousel");
    o->SetActive(false);
    o->AddComponent<engine::RectTransform>()->SetSizeDelta({720, 300});
    auto* c = o->AddComponent<Carousel>();
    engine::Ref<engine::GameObject> content = engine::GameObject::Create("Content", o->transform());
    c->m_Content = content->AddComponent<engine::RectTransform>();
    engine::Ref<engine::GameObject> child = engine::GameObject::Create("Items", content->transform());
    c->mScrollChild = child->AddComponent<engine::RectTransform>();
    c->copyItem = engine::Resources::Load<engine::ObjectTemplate>("Card");
    c->OnUpdateOne = [this](int32_t i, engine::Image*) { filled.push_back(i); };
    c->OnScrollEnd = [this](int32_t i, engine::Image* view) {
      ends.push_back(i);
      EXPECT_NE(view, nullptr);
    };
    o->SetActive(true);
    c->Init(items);
    return c;
  }
  static int Views(Carousel* c) {
    int n = 0;
    for (const auto& d : c->mList) n += d.one != nullptr ? 1 : 0;
    return n;
  }
  std::vector<int32_t> filled, ends;
};

TEST_F(CarouselTest, ViewsExistNearTheViewAndGrowTowardTheCentre) {
  Carousel* one = Make(1);
  EXPECT_FLOAT_EQ(one->offsetx, 360);
  ASSERT_EQ(Views(one), 1);
  EXPECT_EQ(one->mList[0].normalize, 0);
  EXPECT_EQ(one->mList[0].normalize_range, 0);
  EXPECT_FLOAT_EQ(one->mList[0].one->transform()->localScale().x, 1.5f);
  EXPECT_EQ(ends, std::vector<int32_t>{0});

  Carousel* three = Make(3);
  EXPECT_EQ(Views(three), 3);  // fewer items than showCount: one view each
  EXPECT_FLOAT_EQ(three->m_Content->sizeDelta().x, 400 + 720);

  Carousel* c = Make(5);
  struct Case {
    int32_t index;
    std::vector<bool> viewed;
    std::vector<float> scale;
  };
  for (const Case& k : {Case{0, {true, true, true, true, false}, {1.5f, 1, 1, 1, 0}},
                        Case{2, {true, true, true, true, true}, {1, 1, 1.5f, 1, 1}},
                        Case{4, {false, true, true, true, true}, {0, 1, 1, 1, 1.5f}}}) {
    SCOPED_TRACE(k.index);
    ends.clear();
    c->GotoInt(k.index, false);
    EXPECT_EQ(c->mCurrentIndex, k.index);
    EXPECT_EQ(ends, std::vector<int32_t>{k.index});
    EXPECT_FLOAT_EQ(c->m_Content->anchoredPosition().x, -200.0f * static_cast<float>(k.index));
    for (size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(c->mList[i].one != nullptr, k.viewed[i]) << i;
      EXPECT_FLOAT_EQ(c->mList[i].scalex, k.scale[i]) << i;
    }
    // The current view is drawn last, on top.
    EXPECT_EQ(c->Current()->transform()->GetSiblingIndex(),
              static_cast<int>(c->mScrollChild->transform()->childCount()) - 1);
  }
  // Half way between two items both are between the sizes, the nearer larger.
  c->SetNormalized(0.375f + 0.01f);
  c->UpdateSize();
  EXPECT_EQ(c->mCurrentIndex, 2);
  EXPECT_GT(c->mList[2].scalex, c->mList[1].scalex);
  EXPECT_GT(c->mList[1].scalex, 1);
}

TEST_F(CarouselTest, AFlickCoastsThenSnapsOntoTheCurrentItemWithAnOvershoot) {
  Carousel* c = Make(8);
  ends.clear();
  engine::PointerEventData data;
  data.delta = {-30, 0};
  engine::ExecuteEvents::Execute(c->gameObject(), data, engine::EventKind::BeginDrag);
  for (int i = 0; i < 6; ++i) {
    engine::ExecuteEvents::Execute(c->gameObject(), data, engine::EventKind::Drag);
    Steps(1);
  }
  engine::ExecuteEvents::Execute(c->gameObject(), data, engine::EventKind::EndDrag);
  EXPECT_LT(c->velocity().x, -1000);  // the pointer's speed, three times
  for (int i = 0; i < 600 && ends.empty(); ++i) Steps(1);
  ASSERT_EQ(ends.size(), 1u);
  const int32_t at = ends[0];
  EXPECT_GT(at, 0);
  EXPECT_EQ(at, c->mCurrentIndex);
  // At rest on the item; the items' holder makes up the jump and overshoots.
  EXPECT_FLOAT_EQ(c->Normalized(), c->mList[static_cast<size_t>(at)].normalize);
  EXPECT_EQ(c->velocity().x, 0);
  Steps(60);
  EXPECT_EQ(c->mScrollChild->transform()->localPosition().x, 0);
  EXPECT_EQ(ends.size(), 1u);
}

TEST_F(CarouselTest, AnAnimatedGotoTakesHalfASecondAndEndsOnTheTarget) {
  Carousel* c = Make(6);
  ends.clear();
  c->GotoInt(3, true);
  Steps(15);
  EXPECT_TRUE(ends.empty());
  EXPECT_GT(c->Normalized(), 0.3f);  // ease out: well over half of 0.6 at half time
  EXPECT_LT(c->Normalized(), 0.6f);
  Steps(20);
  EXPECT_EQ(ends, std::vector<int32_t>{3});
  EXPECT_FLOAT_EQ(c->Normalized(), 0.6f);
  EXPECT_EQ(c->mCurrentIndex, 3);
  c->GotoInt(9, true);  // outside the list: nothing
  Steps(40);
  EXPECT_EQ(ends.size(), 1u);
  c->DeInit();
  EXPECT_EQ(Views(c), 0);
}

}  // namespace
