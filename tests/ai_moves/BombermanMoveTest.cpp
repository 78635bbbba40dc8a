// The bomb-mode move in the fixture room: it walks out of a bomb's blast
// cross to a safe cell and ends there, having reached its node within 0.1,
// and plans again when a new blast covers the next node of its path (while
// the hero lives; without it, it runs out its path); boxed in with no path
// anywhere it ends at once.
#include "MovesFixture.h"
#include "ai_moves/AIMoveBomberman.h"

namespace {

using engine::Vector3;

class BombermanMoveTest : public MovesTest {
 protected:
  void SetUp() override {
    MovesTest::SetUp();
    Map().Bomberman_Init();
    LoadGrid();
    hero->SetPosition(Map().GetWorldPosition(10, 10));
  }
};

TEST_F(BombermanMoveTest, ItWalksOutOfTheBlastAndEndsOnASafeCell) {
  Walker w = MakeWalker(Map().GetWorldPosition(5, 5), 300);
  Map().Bomberman_Use(Map().GetWorldPosition(5, 5), 2);
  auto m = std::make_shared<AIMoveBomberman>(w.entity, 3);
  list.Add(m);
  Frame();
  ASSERT_FALSE(m->findpath.empty());
  ASSERT_GT(FramesUntilEnd(m, 600), 0);
  const Cell at = Map().GetRoomXY(w.entity->position());
  EXPECT_FALSE(Map().Bomberman_is_danger(at.x, at.y)) << at.x << ", " << at.y;
  EXPECT_LT((w.entity->position() - m->nextpos).Magnitude(), 0.1f);
  EXPECT_FALSE(w.move->bMoveing);
}

TEST_F(BombermanMoveTest, ANewBlastOverTheNextNodeMakesItPlanAgainWhileTheHeroLives) {
  for (const bool heroGone : {false, true}) {
    SetUp();
    // Blocks beside column 5 in rows 1 to 4 keep the safe cells several steps away.
    for (int y = 1; y <= 4; ++y) {
      for (int x : {4, 6}) {
        Map().tiledata.At(x, y) = 50;
        Stone(x, y);
      }
    }
    Map().Bomberman_Init();
    LoadGrid();
    Walker w = MakeWalker(Map().GetWorldPosition(5, 3), 100);
    Map().Bomberman_Use(Map().GetWorldPosition(5, 5), 4);
    auto m = std::make_shared<AIMoveBomberman>(w.entity, 3);
    list.Add(m);
    Frame();
    ASSERT_GE(m->findpath.size(), 2u);
    const Cell first = m->checkpos;
    // Walk until the plan's first node is behind it.
    for (int i = 0;
         i < 600 && !m->findpath.empty() && m->findpath.front().x == first.x && m->findpath.front().y == first.y; ++i)
      Frame();
    ASSERT_FALSE(m->findpath.empty());
    const AIMoveBase::Node next = m->findpath.front();
    EXPECT_EQ(m->checkpos, first);  // no plan yet: the path was safe
    if (heroGone) {
      engine::DestroyImmediate(hero->gameObject());
      hero = nullptr;
    }
    // A bomb whose blast covers the next node.
    Map().Bomberman_Use(m->nextpos, 1);
    ASSERT_TRUE(Map().Bomberman_is_danger(next));
    Frame();
    if (heroGone) {
      // Without the hero it plans nothing and runs out the path it has.
      EXPECT_EQ(m->checkpos, first);
      ASSERT_GT(FramesUntilEnd(m, 600), 0);
      EXPECT_LT((w.entity->position() - m->nextpos).Magnitude(), 0.1f);
    } else {
      EXPECT_NE(m->checkpos, first) << "planned again";
    }
    TearDown();
  }
}

TEST_F(BombermanMoveTest, BoxedInWithNoPathAnywhereItEndsAtItsFirstTick) {
  for (int x = 4; x <= 6; ++x) {
    for (int y = 4; y <= 6; ++y) {
      if (x == 5 && y == 5) continue;
      Map().tiledata.At(x, y) = 50;
      Stone(x, y);
    }
  }
  Map().Bomberman_Init();
  LoadGrid();
  Walker w = MakeWalker(Map().GetWorldPosition(5, 5), 300);
  Map().Bomberman_Use(Map().GetWorldPosition(5, 5), 2);
  auto m = std::make_shared<AIMoveBomberman>(w.entity, 3);
  list.Add(m);
  Frame();
  EXPECT_EQ(list.Ends(m), 1);
  EXPECT_TRUE(m->findpath.empty());
  EXPECT_EQ(w.entity->position(), Map().GetWorldPosition(5, 5));
}

}  // namespace
