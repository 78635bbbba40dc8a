// The armoured timed walks and their shooting variants, the timed walk with
// shots, the weaving chase, the pet's follow and the empty move: their
// timing, speed and direction, their bullets, and what they give back.
#include <cmath>

#include "ShotsFixture.h"
#include "ai_moves/AIMove1008.h"
#include "ai_moves/AIMove1010.h"
#include "ai_moves/AIMove1020.h"
#include "ai_moves/AIMove1031.h"
#include "ai_moves/AIMove1032.h"
#include "ai_moves/AIMove1036.h"
#include "ai_moves/AIMove1043.h"
#include "ai_moves/AIMoveRegistry.h"

namespace {

using engine::Vector3;

class TimedWalksTest : public ShotsTest {};

TEST_F(TimedWalksTest, TheArmouredWalkGoesAtTheTargetForItsTimeThenCoastsAndGivesTheArmourBack) {
  for (const char* name : {"AIMove1008", "AIMove1032", "AIMove1036"}) {
    SCOPED_TRACE(name);
    SetUp();
    hero->SetPosition(Vector3(5, 0, 0));
    Walker w = MakeWalker({-5, 0, 0}, 100);
    RecordingAnimator* anim = Animate(w.entity);
    auto walk = AIMoveRegistry::Instance().Create(w.entity, name, {1.0f, 1000});
    ASSERT_NE(walk, nullptr);
    list.Add(walk);
    Frames(30);
    EXPECT_TRUE(w.entity->GetSuperArmor());
    EXPECT_EQ(dynamic_cast<AIMove1008*>(walk.get())->m_MoveData.action, "Continuous");
    Vector3 from = w.entity->position();
    Frames(12);
    EXPECT_NEAR(Ground(w.entity->position(), from) * 5, 2.8f, 0.05f);  // 2.8 x its speed of 1
    EXPECT_NEAR(w.entity->position().z, from.z, 1e-4f);                // straight at the target along x
    EXPECT_GT(w.entity->position().x, from.x);
    EXPECT_NEAR(42 + FramesUntilEnd(walk), 90, 1);  // 1 s walking, 0.5 s coasting
    EXPECT_FALSE(w.entity->GetSuperArmor());
    EXPECT_FALSE(w.move->bMoveing);
    EXPECT_TRUE(anim->Has("Idle!"));
    TearDown();
  }
}

TEST_F(TimedWalksTest, TheShootingWalksFireEveryThreeTenthsOnTheirOwnSchedules) {
  struct Case {
    const char* name;
    AIMoveRegistry::Args args;
    int32_t bullet;
    float height;
    int endFrame;
    std::vector<int> shotFrames;
  };
  const Case cases[] = {
      // Through the coast as well: the walk ends at 1.5 s.
      {"AIMove1036", {0.5f, 1000}, 5030, 1, 90, {18, 36, 54, 72, 90}},
      // Only while it walks: three in its second.
      {"AIMove1043", {1000}, 5046, 2, 60, {18, 36, 54}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    hero->SetPosition(Vector3(5, 0, 0));
    Walker w = MakeWalker({-5, 0, 0}, 100);
    auto walk = AIMoveRegistry::Instance().Create(w.entity, c.name, c.args);
    ASSERT_NE(walk, nullptr);
    list.Add(walk);
    std::vector<int> frames;
    int frame = 0;
    while (list.Ends(walk) == 0 && frame < 200) {
      const size_t before = shots.size();
      Frame();
      ++frame;
      if (shots.size() > before) frames.push_back(frame);
    }
    EXPECT_NEAR(frame, c.endFrame, 1);
    ASSERT_GE(frames.size() + 1, c.shotFrames.size());
    ASSERT_LE(frames.size(), c.shotFrames.size());
    for (size_t i = 0; i < frames.size(); ++i) EXPECT_NEAR(frames[i], c.shotFrames[i], 1) << i;
    for (const Shot& s : shots) {
      EXPECT_EQ(s.id, c.bullet);
      EXPECT_NEAR(s.at.y, c.height, 1e-4f);
    }
    TearDown();
  }
}

TEST_F(TimedWalksTest, TheWeavingChaseSwingsFiftyDegreesEachWayAndCarriesItsSwingOver) {
  hero->SetPosition(Vector3(0, 0, 50));
  Walker w = MakeWalker({0, 0, 0}, 100);
  auto weave = std::make_shared<AIMove1031>(w.entity, 0.0f);
  list.Add(weave);
  Frame();  // the start's swing and the first tick's
  const float sign = weave->offsetangle > 0 ? 1.0f : -1.0f;
  EXPECT_EQ(std::fabs(weave->offsetangle), 2);
  Frames(48);
  EXPECT_EQ(weave->offsetangle, 50 * sign);
  Frames(100);
  EXPECT_EQ(weave->offsetangle, -50 * sign);
  Frames(40);
  EXPECT_EQ(weave->offsetangle, -10 * sign);
  EXPECT_EQ(list.Ends(weave), 0);  // no fly time: no end of its own

  // A fly time of 1 s ends each run; the swing goes on from where it was.
  auto timed = std::make_shared<AIMove1031>(w.entity, 1.0f);
  LoopList one;
  one.Add(timed);
  timed->offsetangle = 20;
  int frames = 0;
  while (one.Ends(timed) == 0 && frames++ < 200) {
    engine::Engine::Instance().Step(kDt);
    one.Tick();
  }
  EXPECT_NEAR(frames, 61, 1);
  // About 62 one-degree steps on from 20 (up to 50 and back, or down
  // toward -50), not from 0.
  const float a = timed->offsetangle;
  EXPECT_TRUE((a >= 16 && a <= 20) || (a >= -44 && a <= -40)) << a;
}

TEST_F(TimedWalksTest, ThePetEndsAtOnceBesideAStandingParentAndElseRunsToHalfItsFollowDistance) {
  Walker parent = MakeWalker({3, 0, 0}, 200);
  Walker pet = MakeWalker({0, 0, 0}, 100);
  auto follow = std::make_shared<AIMove1010>(pet.entity, parent.entity, 2.0f);
  list.Add(follow);
  EXPECT_EQ(FramesUntilEnd(follow), 1);
  EXPECT_FALSE(pet.move->bMoveing);

  // The parent walking 5 away: the pet runs at 1.5 x the parent's speed.
  SetUp();
  Walker walking = MakeWalker({5, 0, 0}, 200);
  Walker runner = MakeWalker({-5, 0, 0}, 100);
  JoyData stand;
  stand.name = "MoveJoy";
  stand.action = "Run";
  walking.move->AIMoveStart(stand);
  ASSERT_TRUE(walking.move->bMoveing);
  auto chase = std::make_shared<AIMove1010>(runner.entity, walking.entity, 2.0f);
  list.Add(chase);
  Frames(12);
  EXPECT_NEAR(runner.entity->position().x + 5, 3 * 0.2f, 0.1f);
  ASSERT_GT(FramesUntilEnd(chase, 400), 0);
  EXPECT_LT(Ground(runner.entity->position(), walking.entity->position()), 1);
  EXPECT_GT(Ground(runner.entity->position(), walking.entity->position()), 0.9f);
}

TEST_F(TimedWalksTest, TheEmptyMoveHoldsItsPlaceUntilAStunEndsIt) {
  Walker w = MakeWalker({0, 0, 0}, 100);
  auto hold = std::make_shared<AIMove1020>(w.entity);
  list.Add(hold);
  Frames(600);
  EXPECT_EQ(list.Ends(hold), 0);
  EXPECT_EQ(w.entity->position(), Vector3());
  w.entity->OnDizzy.Invoke(true);
  EXPECT_TRUE(hold->IsEnd());
}

}  // namespace
