/*
 * Feeds touches and mouse moves into the event system and checks which objects hear which events,
 * and in what order. The fixture stacks two probed panels whose probes append "Name:Event" strings
 * to one shared journal. A test injects input, lets a frame run where needed, then compares the
 * journal, or just its clicks, with what it expects. Tests that need other handlers put more
 * objects on top of the panels.
 */
#include "platform/widgets/EventSystem.h"

#include "WidgetFixture.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/ExecuteEvents.h"
#include "platform/widgets/RectMask2D.h"

namespace widgets_test {
namespace {

class EventSystemTest : public WidgetFixture {
 protected:
  // Two overlapping 200 x 200 panels at the screen centre, "Back" under "Front".
  void SetUp() override {
    WidgetFixture::SetUp();
    Canvas* canvas = MakeCanvas();
    // Creation order is sibling order, and a later sibling is drawn on top, so Back must be made
    // before Front. The "front drawn first" case turns this round.
    back = MakeImage("Back", canvas->transform(), {200, 200});
    front = MakeImage("Front", canvas->transform(), {200, 200});
    // Both probes write to the same journal, so it also shows the order of events between objects.
    back->gameObject()->AddComponent<EventProbe>(&journal);
    front->gameObject()->AddComponent<EventProbe>(&journal);
  }
  // Keeps the clicks in the order they came and drops the rest: {"Front:Up", "Front:Click"} gives
  // {"Front:Click"}.
  std::vector<std::string> Clicks() const {
    std::vector<std::string> out;
    for (auto& j : journal)
      if (j.ends_with(":Click")) out.push_back(j);
    return out;
  }
  Image* back = nullptr;
  Image* front = nullptr;
  std::vector<std::string> journal;
  // With the panels 200 wide and high around this point, they span 300 to 500 in x and 200 to 400
  // in y.
  const Vector2 centre{400, 300};
};

TEST_F(EventSystemTest, ClickGoesToTheTopMostTargetUnlessItLetsHitsThrough) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas below can't capture anything and get the panel as
    // an argument.
    void (*setup)(Image* front);
    std::vector<std::string> clicks;
  };
  const Case cases[] = {
      {"front on top", [](Image*) {}, {"Front:Click"}},
      {"front not a target", [](Image* f) { f->SetRaycastTarget(false); }, {"Back:Click"}},
      {"front under a group that blocks nothing",
       [](Image* f) {
         if (auto* g = f->gameObject()->AddComponent<CanvasGroup>()) g->SetBlocksRaycasts(false);
       },
       {"Back:Click"}},
      {"front's group blocks but is not interactable",
       [](Image* f) {
         if (auto* g = f->gameObject()->AddComponent<CanvasGroup>()) g->SetInteractable(false);
       },
       {"Front:Click"}},
      {"front inactive", [](Image* f) { f->gameObject()->SetActive(false); }, {"Back:Click"}},
      {"front drawn first", [](Image* f) { f->GetComponent<RectTransform>()->SetAsFirstSibling(); }, {"Back:Click"}},
  };
  for (const auto& c : cases) {
    // Makes new panels for each case and points front and back at them, so one case's changes
    // don't carry over. It must come before front is handed to the setup.
    SetUp();
    c.setup(front);
    Tap(centre);
    EXPECT_EQ(Clicks(), c.clicks) << c.what;
    // SetUp leaves the journal as it is, so clicks of this case would otherwise count in the next.
    journal.clear();
  }
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlerAbove) {
  // A label without handlers inside a button: the press reaches the button.
  Ref<GameObject> buttonObject = front->gameObject();
  auto* button = buttonObject->AddComponent<Button>();
  int clicks = 0;
  button->onClick().AddListener([&clicks] { ++clicks; });
  // As a child of Front the label is the top-most hit at the centre, so the tap has to climb one
  // level to find a handler.
  Image* label = MakeImage("Label", front->transform(), {50, 20});
  (void)label;
  Tap(centre);
  EXPECT_EQ(clicks, 1);
  // The probe sits on the same object as the button and hears the click too: handling by one
  // component doesn't keep it from the others.
  EXPECT_EQ(Clicks(), std::vector<std::string>{"Front:Click"});
  // Not interactable (itself, or through a group above): no click.
  button->SetInteractable(false);
  Tap(centre);
  // Switched on again so that the next tap is stopped by the group alone.
  button->SetInteractable(true);
  buttonObject->AddComponent<CanvasGroup>()->SetInteractable(false);
  Tap(centre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PressReleaseOrderAndTouchEnterExit) {
  Tap(centre);
  // The list is compared whole, so it also shows that Back, though under the finger, hears
  // nothing. The exit comes last because a lifted finger no longer hovers.
  const std::vector<std::string> expected{"Front:Enter", "Front:Down", "Front:Up", "Front:Click", "Front:Exit"};
  EXPECT_EQ(journal, expected);
  journal.clear();
  // Released somewhere else: up, but no click.
  Press(centre);
  // This point is outside both panels, so press and release have different targets.
  Release({10, 10});
  EXPECT_TRUE(Clicks().empty());
  // The up goes to the object that was pressed, wherever the pointer is by then.
  EXPECT_NE(std::find(journal.begin(), journal.end(), "Front:Up"), journal.end());
}

// A list that scrolls by dragging, holding an item that takes clicks: the
// usual scroll view over buttons.
class DragOnly : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  explicit DragOnly(std::vector<std::string>* j) : journal(j) {}
  void OnBeginDrag(PointerEventData&) override { journal->push_back("List:BeginDrag"); }
  // Needed to take part in dragging, but kept out of the journal because the number of moves
  // doesn't matter here.
  void OnDrag(PointerEventData&) override {}
  void OnEndDrag(PointerEventData&) override { journal->push_back("List:EndDrag"); }
  std::vector<std::string>* journal;
};

// Has no drag handlers, so a drag begun on the item goes up to the list around it, while clicks
// stay with the item.
class ClickOnly : public Component, public IPointerClickHandler, public IPointerUpHandler {
 public:
  explicit ClickOnly(std::vector<std::string>* j) : journal(j) {}
  void OnPointerClick(PointerEventData&) override { journal->push_back("Item:Click"); }
  void OnPointerUp(PointerEventData&) override { journal->push_back("Item:Up"); }
  std::vector<std::string>* journal;
};

TEST_F(EventSystemTest, DragUnderTheThresholdIsAClickAndOverItIsADrag) {
  Image* list = MakeImage("List", canvasObject_->transform(), {300, 300});
  list->gameObject()->AddComponent<DragOnly>(&journal);
  Image* item = MakeImage("Item", list->transform(), {100, 50});
  item->gameObject()->AddComponent<ClickOnly>(&journal);
  EventSystem::current()->SetPixelDragThreshold(10);
  struct Case {
    Vector2 move;
    bool click;
  };
  // The length of the move counts, not each axis: {6, -7} is about 9.2 and still a click, {-8, 8}
  // about 11.3 and a drag. Exactly 10 is already a drag. After {10, 0} and {-8, 8} the pointer is
  // still over the 100 x 50 item, so there it is the drag alone that prevents the click.
  const Case cases[] = {{{0, 0}, true},   {{9, 0}, true},   {{6, -7}, true},
                        {{10, 0}, false}, {{0, 60}, false}, {{-8, 8}, false}};
  for (const Case& c : cases) {
    journal.clear();
    Press(centre);
    // Going in two steps shows that distance is measured from the press: {10, 0} moves by 5 and 5,
    // neither over the threshold, and must still start a drag.
    MoveTo(centre + c.move * 0.5f);
    MoveTo(centre + c.move);
    Release(centre + c.move);
    auto has = [this](const char* e) { return std::find(journal.begin(), journal.end(), e) != journal.end(); };
    EXPECT_EQ(has("Item:Click"), c.click) << c.move.x << "," << c.move.y;
    EXPECT_EQ(has("List:BeginDrag"), !c.click) << c.move.x << "," << c.move.y;
    EXPECT_EQ(has("List:EndDrag"), !c.click) << c.move.x << "," << c.move.y;
    // The drag takes the press away from the item: it hears its up at once.
    EXPECT_TRUE(has("Item:Up"));
  }
}

TEST_F(EventSystemTest, MouseHoversAsPointerZero) {
  Input::InjectMouseMove({10, 10});
  Step();
  EXPECT_TRUE(journal.empty());
  Input::InjectMouseMove(centre);
  Step();
  EXPECT_EQ(journal, std::vector<std::string>{"Front:Enter"});
  EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(0));
  // A click keeps the hover: no exit after the release.
  Input::InjectMouseButton(0, true, centre);
  Step();
  Input::InjectMouseButton(0, false, centre);
  Step();
  // Click being the last entry shows that no exit followed, unlike a touch, which ends with one.
  EXPECT_EQ(journal.back(), "Front:Click");
  Input::InjectMouseMove({790, 590});
  Step();
  EXPECT_EQ(journal.back(), "Front:Exit");
  EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(0));
}

TEST_F(EventSystemTest, MasksKeepHitsInsideAndRaycastListsTopFirst) {
  // A 100 x 100 clip around the centre over a wide child.
  RectTransform* clip = MakeRect("Clip", canvasObject_->transform(), {100, 100});
  clip->gameObject()->AddComponent<RectMask2D>();
  Image* wide = MakeImage("Wide", clip->transform(), {600, 100});
  wide->gameObject()->AddComponent<EventProbe>(&journal);
  // At x 480 the tap is within Wide, which runs from 100 to 700, but beyond the clip, which ends
  // at 450. Front reaches to 500 and gets it.
  Tap(centre + Vector2{80, 0});  // outside the clip, inside Front
  EXPECT_EQ(Clicks(), std::vector<std::string>{"Front:Click"});
  journal.clear();
  Tap(centre);
  EXPECT_EQ(Clicks(), std::vector<std::string>{"Wide:Click"});

  PointerEventData probe;
  probe.position = centre;
  std::vector<RaycastResult> hits;
  EventSystem::current()->RaycastAll(probe, hits);
  // The list holds everything under the point, not just the winner.
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject->name(), "Wide");
  EXPECT_EQ(hits[1].gameObject->name(), "Front");
  EXPECT_EQ(hits[2].gameObject->name(), "Back");
  EXPECT_GT(hits[0].depth, hits[1].depth);
}

TEST_F(EventSystemTest, TwoFingersAreSeparatePointersAndAHigherCanvasWins) {
  // A second canvas sorted above covers the left half.
  Ref<GameObject> top = GameObject::Create("Top");
  auto* topCanvas = top->AddComponent<Canvas>();
  topCanvas->SetSortingOrder(5);
  // Covers x from 0 to 400 over the full height, so the touch at 350 is over both Cover and Front,
  // and the one at 450 over Front only.
  Image* cover = MakeImage("Cover", top->transform(), {400, 600}, {-200, 0});
  cover->gameObject()->AddComponent<EventProbe>(&journal);
  Input::InjectTouch(1, TouchPhase::Began, centre + Vector2{-50, 0});
  Input::InjectTouch(2, TouchPhase::Began, centre + Vector2{50, 0});
  Step();
  Input::InjectTouch(1, TouchPhase::Ended, centre + Vector2{-50, 0});
  Input::InjectTouch(2, TouchPhase::Ended, centre + Vector2{50, 0});
  Step();
  auto clicks = Clicks();
  // Both fingers lift in the same step. Sorting keeps the check free of which one is handled
  // first.
  std::sort(clicks.begin(), clicks.end());
  EXPECT_EQ(clicks, (std::vector<std::string>{"Cover:Click", "Front:Click"}));
}

TEST_F(EventSystemTest, DestroyingThePressedObjectMidPressIsSafe) {
  Press(centre);
  Destroy(front->gameObject());
  // A frame runs between the destruction and the release, while the pointer is still down.
  Step();
  Release(centre);
  // Back is now the one under the release, but it was not pressed and gets no click either.
  EXPECT_TRUE(Clicks().empty());
  // Events executed on nothing, or with the wrong data, do nothing.
  BaseEventData plain;
  // Back has a probe that hears clicks, but a click needs pointer data and this is only the base
  // type, so nothing is called and the result is false.
  EXPECT_FALSE(ExecuteEvents::Execute(back->gameObject(), plain, EventKind::PointerClick));
  EXPECT_FALSE(ExecuteEvents::Execute(nullptr, plain, EventKind::Submit));
}

}  // namespace
}  // namespace widgets_test
