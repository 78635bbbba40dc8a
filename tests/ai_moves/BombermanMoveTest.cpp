// The bomb-mode move in the fixture room: it walks out of a bomb's blast
// cross to a safe cell and ends there, having reached its node within 0.1,
// and plans again when a new blast covers the next node of its path.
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

TEST_F(BombermanMoveTest, ANewBlastOverTheNextNodeMakesItPlanAgain) {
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
  const int firstX = m->checkpos.x, firstY = m->checkpos.y;
  // Walk until the plan's first node is behind it.
  for (int i = 0; i < 600 && !m->findpath.empty() && m->findpath.front().x == firstX && m->findpath.front().y == firstY;
       ++i)
    Frame();
  ASSERT_FALSE(m->findpath.empty());
  const AIMoveBase::Node next = m->findpath.front();
  EXPECT_EQ(m->checkpos.x, firstX);  // no plan yet: the path was safe
  // A bomb whose blast covers the next node.
  Map().Bomberman_Use(m->nextpos, 1);
  ASSERT_TRUE(Map().Bomberman_is_danger(next));
  Frame();
  EXPECT_FALSE(m->checkpos.x == firstX && m->checkpos.y == firstY) << "planned again";
}

}  // namespace
