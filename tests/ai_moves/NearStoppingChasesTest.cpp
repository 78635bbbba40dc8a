// The near-stopping path chases of the hero: the stop within the near
// distance (walkers need a clear line, flyers do not), the 0.2 s settle, the
// speed bonus given back at the near stop, the time limit, the run clip
// mappings, the walk to a cell beside the hero whose one-time boost the
// first run alone gives, and the chase start that ends once not attacking.
#include <string>

#include "BuffProbe.h"
#include "ShotsFixture.h"
#include "ai_moves/AIMove1084.h"
#include "ai_moves/AIMove1086.h"
#include "ai_moves/AIMoveRegistry.h"

namespace {

using engine::Vector3;

class NearStoppingChasesTest : public ShotsTest {
 protected:
  void SetUp() override {
    ShotsTest::SetUp();
    LoadGrid();
  }
  AIMoveRegistry::Move Make(EntityBase* e, const char* name, AIMoveRegistry::Args args) {
    AIMoveRegistry::Move m = AIMoveRegistry::Instance().Create(e, name, args);
    EXPECT_NE(m, nullptr) << name;
    return m;
  }
  int64_t SpeedPercent(const Walker& w) const { return w.entity->m_EntityData->attribute->MoveSpeed.ValuePercent(); }
};

TEST_F(NearStoppingChasesTest, EachChaseStopsInItsFirstTickNearTheHeroAndEndsAfterTheSettle) {
  const struct {
    const char* name;
    AIMoveRegistry::Args args;
    bool idle;  // the near stop sends "Idle"
  } cases[] = {
      {"AIMove1086", {3.0f, false}, true},        {"AIMove1305", {2.0f, 3.0f, false}, false},
      {"AIMove1306", {3.0f, 3000, false}, false}, {"AIMove1310", {3.0f, false}, false},
      {"AIMove1311", {3.0f, false}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    hero->SetPosition(Vector3(2, 0, 0));
    Walker w = MakeWalker(Vector3(), 400);
    RecordingAnimator* anim = Animate(w.entity);
    auto m = Make(w.entity, c.name, c.args);
    list.Add(m);
    list.Add(std::make_shared<ActionBasic::ActionWait>(100.0f));
    Frame();
    EXPECT_FALSE(w.move->bMoveing);
    // The controller's stop sends one "Idle" of its own.
    int idles = 0;
    for (const auto& e : anim->events) idles += e == "Idle" ? 1 : 0;
    EXPECT_EQ(idles, c.idle ? 2 : 1);
    // 0.2 s of standing: the 12th settling tick ends it.
    const int frames = FramesUntilEnd(m, 100);
    EXPECT_NEAR(frames, 12, 1);
    EXPECT_NEAR(Ground(w.entity->position(), Vector3()), 0, 0.1f);
    TearDown();
  }
}

TEST_F(NearStoppingChasesTest, AStoneBetweenKeepsAWalkerChasingButNotAFlyer) {
  for (bool fly : {false, true}) {
    SCOPED_TRACE(fly ? "flyer" : "walker");
    SetUp();
    // A wall across the middle column, the hero just behind it.
    for (int y = 2; y <= 8; ++y) Stone(5, y);
    LoadGrid();
    hero->SetPosition(Map().GetWorldPosition(6, 5));
    Walker w = MakeWalker(Map().GetWorldPosition(4, 5), 300);
    auto m = Make(w.entity, "AIMove1086", {3.0f, fly});
    list.Add(m);
    list.Add(std::make_shared<ActionBasic::ActionWait>(100.0f));
    Frame();
    EXPECT_EQ(w.move->bMoveing, !fly);
    const int frames = FramesUntilEnd(m, 30);
    if (fly) {
      EXPECT_GT(frames, 0);
    } else {
      EXPECT_EQ(frames, -1);
      EXPECT_TRUE(w.move->bMoveing);
    }
    TearDown();
  }
}

TEST_F(NearStoppingChasesTest, TheSpeedBonusRunsUntilTheNearStopAndAStunLeavesIt) {
  hero->SetPosition(Map().GetWorldPosition(9, 9));
  Walker w = MakeWalker(Map().GetWorldPosition(1, 1), 400);
  auto m = std::make_shared<AIMove1305>(w.entity, 2.0f, 1.5f, false);
  EXPECT_EQ(m->speedRate, 5000);
  list.Add(m);
  list.Add(std::make_shared<ActionBasic::ActionWait>(100.0f));
  const int64_t before = SpeedPercent(w);
  Frame();
  EXPECT_EQ(SpeedPercent(w), before + 5000);
  EXPECT_GT(FramesUntilEnd(m, 600), 0);
  EXPECT_EQ(SpeedPercent(w), before);

  // Ended from outside before the near stop, the bonus stays on the entity.
  list = LoopList();
  w.entity->SetPosition(Map().GetWorldPosition(1, 1));
  list.Add(m);
  Frames(5);
  w.entity->OnDizzy.Invoke(true);
  EXPECT_EQ(SpeedPercent(w), before + 5000);
  // The stopped walk does not slide on.
  EXPECT_FALSE(w.move->bMoveing);
  EXPECT_EQ(AIMove1305(w.entity, 2.0f, 1, false).speedRate, 3333);  // 2 / 6 at the raised speed
}

TEST_F(NearStoppingChasesTest, TheTimedChaseEndsAtItsLimitWithTheHeroNeverReached) {
  hero->SetPosition(Map().GetWorldPosition(9, 9));
  Walker w = MakeWalker(Map().GetWorldPosition(1, 1), 10);
  auto m = Make(w.entity, "AIMove1306", {1.0f, 3000, false});
  list.Add(m);
  list.Add(std::make_shared<ActionBasic::ActionWait>(100.0f));
  Frame();
  const float start = Now();
  ASSERT_GT(FramesUntilEnd(m, 400), 0);
  EXPECT_NEAR(Now() - start, 3, 2 * kDt);
  EXPECT_FALSE(w.move->bMoveing);
}

TEST_F(NearStoppingChasesTest, TheRunClipChasesMapRunAndGiveItBackAtTheirEnd) {
  for (const auto& [name, clip] : {std::pair{"AIMove1310", "Skill01_02"}, std::pair{"AIMove1311", "Skill02_02"}}) {
    SCOPED_TRACE(name);
    SetUp();
    hero->SetPosition(Map().GetWorldPosition(9, 9));
    Walker w = MakeWalker(Map().GetWorldPosition(1, 1), 300);
    RecordingAnimator* anim = Animate(w.entity);
    auto m = Make(w.entity, name, {1.0f, false});
    list.Add(m);
    Frames(10);
    ASSERT_EQ(anim->strings.size(), 1u);
    EXPECT_EQ(anim->strings.back(), std::string("Run=") + clip);
    w.entity->OnDizzy.Invoke(true);
    EXPECT_EQ(anim->strings.back(), "Run=Run");
    EXPECT_FALSE(w.move->bMoveing);
    TearDown();
  }
}

TEST_F(NearStoppingChasesTest, TheWalkBesideTheHeroEndsOnItsLastNodeAndBoostsOnlyOnce) {
  hero->SetPosition(Map().GetWorldPosition(8, 8));
  Walker w = MakeWalker(Map().GetWorldPosition(1, 1), 400);
  auto* probe = w.entity->AddController<BuffProbe>();
  auto m = Make(w.entity, "AIMove1084", {1.0f, false});
  list.Add(m);
  const int64_t before = SpeedPercent(w);
  Frame();
  EXPECT_TRUE(w.move->bMoveing);
  // "MoveSpeed% + 100" reads as +100 % (10000 in 1/10000).
  EXPECT_EQ(SpeedPercent(w), before + 10000);
  ASSERT_GT(FramesUntilEnd(m, 600), 0);
  EXPECT_FALSE(w.move->bMoveing);
  // It stands on a cell within one cell of the hero.
  EXPECT_LT(Ground(w.entity->position(), hero->position()), 1.23f * 1.5f + 0.6f);

  // The looping list runs it again: no second boost.
  w.entity->SetPosition(Map().GetWorldPosition(1, 1));
  EXPECT_GT(FramesUntilEnd(m, 600), 0);
  EXPECT_EQ(SpeedPercent(w), before + 10000);
  EXPECT_EQ(probe->Count("+2084"), 1);

  // Without the hero the walk ends at once.
  SetHero(nullptr);
  Frame();
  EXPECT_EQ(list.Ends(m), 3);
}

TEST_F(NearStoppingChasesTest, TheChaseStartEndsOnItsFirstTickWithoutAnAttack) {
  hero->SetPosition(Map().GetWorldPosition(9, 9));
  Walker w = MakeWalker(Map().GetWorldPosition(1, 1), 300);
  auto m = Make(w.entity, "AIMove1200", {1.0f, 500, -1, false});
  list.Add(m);
  list.Add(std::make_shared<ActionBasic::ActionWait>(100.0f));
  w.aim->attacking = true;
  Frames(20);
  EXPECT_EQ(list.Ends(m), 0);
  EXPECT_TRUE(w.move->bMoveing);
  w.aim->attacking = false;
  Frame();
  EXPECT_EQ(list.Ends(m), 1);
  EXPECT_FALSE(w.move->bMoveing);
}

}  // namespace
