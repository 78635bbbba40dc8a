// The two scenery pieces of a parkour run leap-frogging under the hero:
// where the other piece waits for each hero x, the least slots, the lag of
// the current-piece answer and the sprint decoration hidden on a long jump.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "side_modes/ParkourMapScroll.h"

namespace {

struct Pieces {
  engine::Ref<engine::GameObject> room = engine::GameObject::Create("room");
  engine::Ref<engine::GameObject> a = engine::GameObject::Create("a", room->transform());
  engine::Ref<engine::GameObject> b = engine::GameObject::Create("b", room->transform());
  engine::Ref<engine::GameObject> effA = engine::GameObject::Create("SprintMapEff", a->transform());
  ParkourMapScroll* scroll = room->AddComponent<ParkourMapScroll>();
  float hero = 0;
  Pieces() {
    ParkourMapScroll::HeroX() = [this]() -> std::optional<float> { return hero; };
    scroll->SetMapObj(a.Get(), b.Get());
    scroll->InitMap1Pos();
  }
  ~Pieces() {
    ParkourMapScroll::HeroX() = [] { return std::optional<float>(); };
  }
};

}  // namespace

TEST(ParkourMapScroll, TheOtherPieceWaitsInTheSlotAheadOrBehindButNeverBeforeItsLeastSlot) {
  struct Case {
    float hero;
    float a, b;  // x of map1 and map2 after the step
    const char* current;
    const char* next;
  };
  const Case cases[] = {
      {30, 0, 50, "a", "b"},    // second half of slot 0: map2 ahead in slot 1
      {60, 0, 50, "b", "a"},    // first half of slot 1: map1 stays in slot 0
      {80, 100, 50, "b", "a"},  // second half of slot 1: map1 jumps to slot 2
      {10, 0, 50, "a", "b"},    // map2 would go to slot -1, stays in slot 1
  };
  for (const Case& c : cases) {
    Pieces p;
    p.hero = c.hero;
    p.scroll->Scroll(c.hero);
    EXPECT_FLOAT_EQ(p.a->transform()->position().x, c.a) << c.hero;
    EXPECT_FLOAT_EQ(p.b->transform()->position().x, c.b) << c.hero;
    EXPECT_EQ(p.scroll->GetCurrentMapObj()->name(), c.current) << c.hero;
    EXPECT_EQ(p.scroll->GetNextMapObj()->name(), c.next) << c.hero;
  }
}

TEST(ParkourMapScroll, PastFiftyTheCurrentPieceLagsHalfAUnitBehindTheSlotBoundary) {
  Pieces p;
  p.hero = 100.3f;
  EXPECT_EQ(p.scroll->GetCurrentMapObj()->name(), "b");  // 99.8 lies in slot 1
  EXPECT_EQ(p.scroll->GetNextMapObj()->name(), "b");     // slot 2 is even
  p.hero = 100.6f;
  EXPECT_EQ(p.scroll->GetCurrentMapObj()->name(), "a");
}

TEST(ParkourMapScroll, ALongJumpHidesThePiecesSprintDecorationAndAShortOneDoesNot) {
  Pieces p;
  p.hero = 60;
  p.scroll->Scroll(60);
  EXPECT_TRUE(p.effA->activeSelf());
  p.hero = 80;
  p.scroll->Scroll(80);  // map1 from 0 to 100
  EXPECT_FALSE(p.effA->activeSelf());
}

TEST(ParkourMapScroll, WithoutTwoPiecesOrAHeroNothingMoves) {
  engine::Ref<engine::GameObject> room = engine::GameObject::Create("room");
  engine::Ref<engine::GameObject> a = engine::GameObject::Create("a", room->transform());
  auto* scroll = room->AddComponent<ParkourMapScroll>();
  scroll->SetMapObj(a.Get(), nullptr);
  EXPECT_FALSE(scroll->isEnable);
  a->transform()->SetPosition({7, 0, 0});
  scroll->Scroll(80);
  EXPECT_FLOAT_EQ(a->transform()->position().x, 7);

  Pieces p;
  ParkourMapScroll::HeroX() = [] { return std::optional<float>(); };
  p.b->transform()->SetPosition({3, 0, 0});
  p.scroll->Update();
  EXPECT_FLOAT_EQ(p.b->transform()->position().x, 3);
}
