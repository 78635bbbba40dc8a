// The bomb-mode move in the fixture room: it walks out of a bomb's blast
// cross to a safe cell and ends there, having reached its node within 0.1.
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

}  // namespace
