// The straight body-hit charges at the hero's start point: wind-up, the
// charge's length counted at the move speed times the rate while the hero's
// start point holds the entity, contact damage raised only while charging
// (also taken back by a stun), crossing stones and water, the wall cut with
// its 5 floor, the aim buff, and the 16-shot burst of the flying charge.
#include <cmath>
#include <string>

#include "BuffProbe.h"
#include "ShotsFixture.h"
#include "ai_moves/AIMove1083.h"
#include "ai_moves/AIMoveRegistry.h"

namespace {

using engine::Vector3;

class StraightChargesTest : public ShotsTest {
 protected:
  AIMoveRegistry::Move Make(EntityBase* e, const char* name, AIMoveRegistry::Args args) {
    AIMoveRegistry::Move m = AIMoveRegistry::Instance().Create(e, name, args);
    EXPECT_NE(m, nullptr) << name;
    return m;
  }
  bool BodyHit(const Walker& w) const { return w.entity->m_EntityData->enableBodyHitRate; }
};

TEST_F(StraightChargesTest, TheChargeCountsItsWholeLengthAfterTheWindUpAndStopsOnTheHerosStartPoint) {
  const struct {
    const char* name;
    int32_t step;
    float heroX;
    float windUp;   // seconds standing before the charge
    float travel;   // units covered
    float seconds;  // charge time after the wind-up
  } cases[] = {
      {"AIMove1083", 8, -4, 0.6f, 8, 0.4f},
      {"AIMove1083", 10, -2, 0.6f, 6, 0.5f},  // held on the hero's start point
      {"AIMove1087", 8, -4, 0.6f, 8, 0.4f},
      {"AIMove1204", 8, -4, 0, 8, 0.4f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.step));
    SetUp();
    hero->SetPosition(Vector3(c.heroX, 0, 0));
    Walker w = MakeWalker(Vector3(4, 0, 0), 400);
    auto m = Make(w.entity, c.name, {c.step, 5.0f});
    list.Add(m);
    list.Add(std::make_shared<ActionBasic::ActionWait>(100.0f));
    Frame();
    const float start = Now();
    bool charged = false;
    while (list.Ends(m) == 0 && Now() - start < 3) {
      Frame();
      if (list.Ends(m) == 0 && BodyHit(w)) charged = true;
      if (Now() - start < c.windUp - kDt) {
        EXPECT_NEAR(w.entity->position().x, 4, 1e-4f);
      }
    }
    EXPECT_TRUE(charged);
    EXPECT_NEAR(Now() - start, c.windUp + c.seconds, 3 * kDt);
    EXPECT_NEAR(w.entity->position().x, 4 - c.travel, 0.05f);
    EXPECT_FALSE(BodyHit(w));
    EXPECT_EQ(w.entity->move_target, Vector3());
    TearDown();
  }
}

TEST_F(StraightChargesTest, AStunInTheChargeTakesBackTheContactDamageAndTheCrossing) {
  hero->SetPosition(Vector3(-4, 0, 0));
  Walker w = MakeWalker(Vector3(4, 0, 0), 400);
  auto m = Make(w.entity, "AIMove1083", {8, 1.0f});
  list.Add(m);
  Frames(45);
  ASSERT_TRUE(BodyHit(w));
  w.entity->OnDizzy.Invoke(true);
  EXPECT_FALSE(BodyHit(w));
  EXPECT_EQ(w.entity->move_target, Vector3());
}

TEST_F(StraightChargesTest, WallsCutTheAimedChargeButNotBelowFiveForTheOpeningCharges) {
  // A stone wall across the charge, its near face about 2 ahead.
  const struct {
    const char* name;
    float travelAtMost;  // how far the entity gets
    float counted;       // the length counted before the end
  } cases[] = {
      {"AIMove1087", 2.1f, -1},
      {"AIMove1204", 2.1f, 5},
      {"AIMove1205", 2.1f, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Box(Vector3(1, 0, 0), {1, 2, 6}, "Stone");
    hero->SetPosition(Vector3(-4, 0, 0));
    Walker w = MakeWalker(Vector3(3.1f, 0, 0), 400);
    auto* probe = w.entity->AddController<BuffProbe>();
    auto m = std::dynamic_pointer_cast<AIMove1083>(Make(w.entity, c.name, {8, 5.0f}));
    ASSERT_NE(m, nullptr);
    list.Add(m);
    list.Add(std::make_shared<ActionBasic::ActionWait>(100.0f));
    Frame();
    if (c.counted > 0) {
      EXPECT_NEAR(m->alldis, c.counted, 1e-4f);
    } else {
      EXPECT_LT(m->alldis, 1.5f);
      EXPECT_EQ(probe->Count("+2083"), 1);
    }
    EXPECT_GT(FramesUntilEnd(m, 200), 0);
    EXPECT_GT(w.entity->position().x, 3.1f - c.travelAtMost);
    TearDown();
  }
}

TEST_F(StraightChargesTest, TheFlyingChargeFiresAFullTurnOfSixteenShotsBeforeItEnds) {
  for (int32_t step : {10, 12}) {
    SCOPED_TRACE(step);
    SetUp();
    hero->SetPosition(Vector3(-5, 0, 0));
    Walker w = MakeWalker(Vector3(5, 0, 0), 400);
    auto m = Make(w.entity, "AIMove1122", {step, 5.0f});
    list.Add(m);
    list.Add(std::make_shared<ActionBasic::ActionWait>(100.0f));
    Frame();
    EXPECT_TRUE(w.entity->m_EntityData->IsFlyStone());
    const float start = Now();
    const int frames = FramesUntilEnd(m, 300);
    ASSERT_GT(frames, 0);
    // The burst needs 16 ticks of at least 0.04 s: three frames each.
    const float charge = std::max(static_cast<float>(step) / 20.0f, 16 * 3 * kDt);
    EXPECT_NEAR(Now() - start, 0.6f + charge, 4 * kDt);
    // It stops on its move target 10 ahead whatever the length.
    EXPECT_NEAR(w.entity->position().x, -5, 0.05f);
    EXPECT_FALSE(w.entity->m_EntityData->IsFlyStone());
    ASSERT_EQ(Count(1305), 16);
    int i = 0;
    for (const Shot& s : shots) {
      if (s.id != 1305) continue;
      const float want = std::fmod(270.0f + 20 + 22.5f * static_cast<float>(i++), 360.0f);
      const float got = std::fmod(s.heading + 720.0f, 360.0f);
      EXPECT_NEAR(std::fabs(std::remainder(got - want, 360.0f)), 0, 0.05f) << i;
    }
    TearDown();
  }
}

}  // namespace
