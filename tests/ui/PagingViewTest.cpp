// The paging view on real objects, driven by pointer events: the page a
// flick or a slow release chooses with and without locks, the drag switches,
// the page under the view, the settling with its finish callback, the
// animated move, and a view of a single page.

#include <vector>

#include "UiFixture.h"
#include "framework/driver/Updater.h"
#include "platform/widgets/ExecuteEvents.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/PointerEventData.h"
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
