// The slowing walk, the part body's walk to its slot, the random dash, the
// back-off and charge and the timed direct chase: where each goes, when it
// ends, and what it gives back (collider holds) however it ends.
#include <algorithm>
#include <cmath>

#include "ShotsFixture.h"
#include "ai_moves/AIMove1001.h"
#include "ai_moves/AIMove1003.h"
#include "ai_moves/AIMove1004.h"
#include "ai_moves/AIMove1005.h"
#include "ai_moves/AIMove1006.h"
#include "ai_moves/AIMove1017.h"
#include "ai_moves/AIMoveRegistry.h"
#include "entities/EntityCallBase.h"

namespace {

using engine::Vector3;

// Adds nothing to ShotsTest; the subclass only gives these tests a suite of their own.
class FirstBlockMovesTest : public ShotsTest {};

TEST_F(FirstBlockMovesTest, TheSlowingWalkComesToRestAtTheStopLineAndNeverCrossesIt) {
  // With the hero at x -5 the stop line lies at x -1, 4 units short of it. The walker starts 4
  // units before that line, and the lowest x of all 600 frames is kept, so an overshoot that is
  // later walked back would still fail.
  hero->SetPosition(Vector3(-5, 0, 0));
  Walker w = MakeWalker({3, 0, 0}, 300);
  auto walk = std::make_shared<AIMove1001>(w.entity);
  list.Add(walk);
  float lowest = 3;
  for (int i = 0; i < 600; ++i) {
    Frame();
    lowest = std::min(lowest, w.entity->position().x);
  }
  EXPECT_GE(lowest, -1.0f - 1e-3f);
  EXPECT_LT(w.entity->position().x, -0.9f);
  EXPECT_EQ(list.Ends(walk), 0);  // it ends only from outside

  // Started on the stop line there is no way to go: after the one step of
  // its start it stands, and no NaN reaches its position.
  Walker on = MakeWalker({-1, 0, 3}, 300);
  // The first walk has not ended and still sits in `list`, so the second gets a list of its own,
  // ticked by hand. The controllers update after the tick, so they act on what the move set in the
  // same frame.
  LoopList single;
  auto still = std::make_shared<AIMove1001>(on.entity);
  single.Add(still);
  for (int i = 0; i < 60; ++i) {
    engine::Engine::Instance().Step(kDt);
    single.Tick();
    on.aim->UpdateProgress();
    on.move->UpdateProgress();
  }
  EXPECT_TRUE(std::isfinite(on.entity->position().x));
  EXPECT_LE(Ground(on.entity->position(), Vector3(-1, 0, 3)), 3.0f / 60 + 1e-3f);
}

TEST_F(FirstBlockMovesTest, ThePartBodyWalksToItsParentUntilItHasATarget) {
  engine::GameObject* o = engine::GameObject::Create("part").Get();
  auto* part = o->AddComponent<EntityCallBase>();
  part->m_Type = EntityType::Soldier;
  part->m_EntityData = std::make_unique<EntityData>();
  part->m_EntityData->CurrentHP = 100;
  part->m_EntityData->attribute->MoveSpeed.InitValueCount(300);
  part->m_EntityData->attribute->RotateSpeed.InitValueCount(1000000);
  auto aim = std::make_unique<ProbeAim>();
  // The raw pointers are read before each std::move, because the unique_ptr is null afterwards.
  // The part owns both controllers, and the Walker only borrows them.
  Walker w{part, nullptr, aim.get()};
  part->m_AttackCtrl = std::move(aim);
  w.aim->Init(part);
  auto move = std::make_unique<MoveControl>();
  w.move = move.get();
  part->m_MoveCtrl = std::move(move);
  w.move->Init(part);
  walkers.push_back(w);
  EntityBase* parent = MakeEntity(EntityType::Soldier, {3, 0, 3}, 0);
  part->SetParent(parent);

  auto walk = std::make_shared<AIMove1003>(part);
  list.Add(walk);
  // 240 frames are 4 s, enough for 12 units at speed 300, while the parent is about 4.2 from the
  // origin.
  Frames(240);
  EXPECT_LT(Ground(part->position(), parent->position()), 0.5f);
  EXPECT_EQ(list.Ends(walk), 0);
  part->SetHatredTarget(hero);
  // Arriving does not end the walk; gaining a hatred target does, on the very next tick.
  EXPECT_EQ(FramesUntilEnd(walk), 1);
}

TEST_F(FirstBlockMovesTest, TheDashRunsItsDrawnLengthAtItsSpeedInAFreeRoom) {
  Walker w = MakeWalker({0, 0, 0}, 300);
  auto dash = std::make_shared<AIMove1004>(w.entity);
  list.Add(dash);
  const int frames = FramesUntilEnd(dash);
  EXPECT_NEAR(dash->movedis, dash->alldis, 1e-4f);
  EXPECT_GE(dash->alldis, 5);
  EXPECT_LE(dash->alldis, 7);
  EXPECT_NEAR(Ground(w.entity->position(), Vector3()), dash->alldis, 1e-3f);
  // A drawn length of 6 at 3 units a second takes 2 s, so 120 frames; the tolerance allows one
  // tick either way.
  EXPECT_NEAR(frames, std::ceil(dash->alldis / 3 * 60), 1);
}

TEST_F(FirstBlockMovesTest, BoxedInTheDashGivesUpRedrawingAndStopsShortOfTheWall) {
  // Stone on all four sides, 1 unit from the centre.
  for (const Vector3 at : {Vector3(1.5f, 0, 0), Vector3(-1.5f, 0, 0), Vector3(0, 0, 1.5f), Vector3(0, 0, -1.5f)})
    Box(at, {1, 2, 1}, "Stone");
  // The corner stones block the diagonal draws too, so no direction offers a full-length dash.
  Box({1.5f, 0, 1.5f}, {1, 2, 1}, "Stone");
  Box({-1.5f, 0, 1.5f}, {1, 2, 1}, "Stone");
  Box({1.5f, 0, -1.5f}, {1, 2, 1}, "Stone");
  Box({-1.5f, 0, -1.5f}, {1, 2, 1}, "Stone");
  Walker w = MakeWalker({0, 0, 0}, 300);
  auto dash = std::make_shared<AIMove1004>(w.entity);
  list.Add(dash);
  ASSERT_GT(FramesUntilEnd(dash, 200), 0);
  // The redraw counter has run down to 0, so the dash settled for a shortened length rather than a
  // free direction.
  EXPECT_EQ(dash->randomcount, 0);
  EXPECT_LT(dash->alldis, 1);
  EXPECT_LT(Ground(w.entity->position(), Vector3()), 1 - 0.4f + 0.01f);
}

TEST_F(FirstBlockMovesTest, TheBackOffFacesTheTargetThenChargesAlongItsFirstHeadingHoldingItsColliders) {
  hero->SetPosition(Vector3(5, 0, 0));
  Walker w = MakeWalker({0, 0, 0}, 300);
  const int holds = w.entity->collidercount;
  auto charge = std::make_shared<AIMove1005>(w.entity);
  list.Add(charge);
  Frames(59);
  // Backing off at 0.3 x 3 a second, facing +x.
  EXPECT_NEAR(w.entity->position().x, -0.9f, 0.06f);
  // Heading 90 is +x, toward the hero, although the walker is moving along -x.
  EXPECT_NEAR(charge->m_MoveData.angle, 90, 1);
  EXPECT_EQ(w.entity->collidercount, holds);
  Frames(10);
  EXPECT_EQ(w.entity->collidercount, holds + 1);
  // Measured with the charge already under way, so the next 20 frames are all charge: 2 units at 6
  // a second.
  const float x0 = w.entity->position().x;
  hero->SetPosition(Vector3(0, 0, 5));  // the charge does not bend after it
  Frames(20);
  EXPECT_NEAR(w.entity->position().x - x0, 20 * 6.0f / 60, 0.15f);
  EXPECT_NEAR(w.entity->position().z, 0, 0.05f);
  const int rest = FramesUntilEnd(charge);
  // 59 + 10 + 20 = 89 frames have already run; with the rest the whole move lasts about 120, or 2
  // s.
  EXPECT_NEAR(89 + rest, 120, 1);
  EXPECT_EQ(w.entity->collidercount, holds);
  EXPECT_FALSE(w.move->bMoveing);
}

TEST_F(FirstBlockMovesTest, AStunInTheBackOffLeavesTheColliderHoldsAlone) {
  hero->SetPosition(Vector3(5, 0, 0));
  Walker w = MakeWalker({0, 0, 0}, 300);
  const int holds = w.entity->collidercount;
  auto charge = std::make_shared<AIMove1005>(w.entity);
  list.Add(charge);
  Frames(30);
  // No hold has been taken yet at frame 30, so releasing one here would leave the count below its
  // starting value.
  w.entity->OnDizzy.Invoke(true);
  EXPECT_TRUE(charge->IsEnd());
  EXPECT_EQ(w.entity->collidercount, holds);
  // Stunned in the charge: the one hold taken is given back.
  Frames(1);
  // The same charge runs again without being added anew. These 71 frames carry it past the
  // back-off of about 60 and into the charge, where the hold is taken.
  Frames(70);
  ASSERT_EQ(w.entity->collidercount, holds + 1);
  w.entity->OnDizzy.Invoke(true);
  EXPECT_EQ(w.entity->collidercount, holds);
}

TEST_F(FirstBlockMovesTest, TheTimedChaseEndsWithinItsDrawnTimeAndClosesOnTheTarget) {
  struct Case {
    const char* name;
    int32_t min, max;
  };
  // Equal bounds leave nothing to draw: 1000 to 1000 must end at frame 60 or 61. The bounds are
  // milliseconds, so 600 becomes 36 frames.
  for (const Case c : {Case{"AIMove1006", 1000, 3000}, Case{"AIMove1006", 1000, 1000}, Case{"AIMove1017", 600, 1000}}) {
    SCOPED_TRACE(c.name + std::to_string(c.min) + "-" + std::to_string(c.max));
    list = LoopList();
    hero->SetPosition(Vector3(4, 0, 4));
    // The two start about 11.3 apart, and at speed 100 the walker covers 1 unit a second. Even 3 s
    // cannot bring it to the hero, so it is the time that ends the chase.
    Walker w = MakeWalker({-4, 0, -4}, 100);
    auto chase = AIMoveRegistry::Instance().Create(w.entity, c.name, {c.min, c.max});
    ASSERT_NE(chase, nullptr);
    list.Add(chase);
    const float before = Ground(w.entity->position(), hero->position());
    const int frames = FramesUntilEnd(chase, 400);
    EXPECT_GE(frames, c.min * 60 / 1000);
    EXPECT_LE(frames, c.max * 60 / 1000 + 1);
    // The shortest window, 0.6 s, closes about 0.6 units, just over the 0.5 asked for.
    EXPECT_LT(Ground(w.entity->position(), hero->position()), before - 0.5f);
    EXPECT_FALSE(w.move->bMoveing);
    // The finished walker is switched off and dropped from the list, so the next case starts with
    // only its own.
    w.entity->gameObject()->SetActive(false);
    walkers.clear();
  }
}

}  // namespace
