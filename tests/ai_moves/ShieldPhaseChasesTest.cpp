// The path chases with a shield phase: the shield at every start that breaks
// on counted damage (ten times or once the hits) or after 5 s, the answer
// volley sized by that damage, the shell raised by a hit outside its
// cool-down, chasing on within the near distance while shielded, and an end
// from outside that takes the shield's slowdown and buff back.
#include <cmath>
#include <string>
#include <vector>

#include "BuffProbe.h"
#include "ShotsFixture.h"
#include "ai_moves/AIMove1307.h"

namespace {

using engine::Vector3;

class ShieldPhaseChasesTest : public ShotsTest {
 protected:
  void SetUp() override {
    ShotsTest::SetUp();
    LoadGrid();
    hero->SetPosition(Map().GetWorldPosition(9, 9));
    w = MakeWalker(Map().GetWorldPosition(1, 1), 300);
    w.entity->m_EntityData->MaxHP = 1000;
    Animate(w.entity);
    probe = w.entity->AddController<BuffProbe>();
  }
  int64_t SpeedPercent() const { return w.entity->m_EntityData->attribute->MoveSpeed.ValuePercent(); }
  Walker w;
  BuffProbe* probe = nullptr;
};

TEST_F(ShieldPhaseChasesTest, TheShieldBreaksOnItsCountedDamageOrAfterFiveSecondsAndTheAnswerFollows) {
  const struct {
    const char* name;
    int hits;          // of 10 HP each, one a frame from the second frame
    float shieldDown;  // seconds after the start
    bool broken;       // buff 5001
    int volley;        // bullets 5321; -1: none (1308 only turns)
  } cases[] = {
      {"AIMove1307", 3, 2 * kDt, true, 7},  // 3 x 100 = 300 of 250: 300 / 50 + 1
      {"AIMove1307", 0, 5, false, 1},
      {"AIMove1308", 3, 5, false, -1},  // 3 x 10 of 250
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.hits));
    SetUp();
    std::shared_ptr<AIMove1307> m = std::string(c.name) == "AIMove1307"
                                        ? std::make_shared<AIMove1307>(w.entity, 1.0f, false)
                                        : std::make_shared<AIMove1308>(w.entity, 1.0f, false);
    list.Add(m);
    list.Add(std::make_shared<ActionBasic::ActionWait>(100.0f));
    const int64_t before = SpeedPercent();
    Frame();
    EXPECT_EQ(m->dmg, std::string(c.name) == "AIMove1307" ? 50 : 20);
    EXPECT_EQ(m->shield, 250);
    EXPECT_EQ(SpeedPercent(), before - m->speedRate);
    const float start = Now();
    for (int i = 0; i < c.hits; ++i) {
      w.entity->OnHitted.Invoke(nullptr, -10);
      Frame();
    }
    while (m->isInvincible && Now() - start < 6) Frame();
    EXPECT_NEAR(Now() - start, c.shieldDown, 2 * kDt);
    EXPECT_EQ(SpeedPercent(), before);
    EXPECT_EQ(probe->Count("+5001"), c.broken ? 1 : 0);
    ASSERT_GT(FramesUntilEnd(m, 200), 0);
    if (c.volley < 0) {
      EXPECT_EQ(Count(5321), 0);
    } else {
      ASSERT_EQ(Count(5321), c.volley);
      // Headings h, h + 10, ... from the first.
      for (int i = 1; i < c.volley; ++i) {
        const float step = std::remainder(shots[static_cast<size_t>(i)].heading - shots[0].heading, 360.0f);
        EXPECT_NEAR(step, 10.0f * static_cast<float>(i), 0.05f);
      }
      EXPECT_EQ(shots[0].target, hero);
    }
    TearDown();
  }
}

TEST_F(ShieldPhaseChasesTest, UnderTheShieldItChasesOnWithinTheNearDistance) {
  w.entity->SetPosition(hero->position() + Vector3(1, 0, 0));
  auto m = std::make_shared<AIMove1307>(w.entity, 3.0f, true);
  list.Add(m);
  Frames(30);
  EXPECT_FALSE(m->bNear);
  EXPECT_TRUE(w.move->bMoveing);
}

TEST_F(ShieldPhaseChasesTest, AStunUnderTheShieldTakesItsSlowdownAndHitFlagBack) {
  auto m = std::make_shared<AIMove1307>(w.entity, 1.0f, false);
  list.Add(m);
  const int64_t before = SpeedPercent();
  Frames(10);
  w.entity->OnDizzy.Invoke(true);
  EXPECT_EQ(SpeedPercent(), before);
  EXPECT_FALSE(w.move->bMoveing);
  EXPECT_EQ(w.entity->OnHitted.size(), 0u);
  // The next run slows once again, not twice.
  list = LoopList();
  list.Add(m);
  Frame();
  EXPECT_EQ(SpeedPercent(), before - m->speedRate);
}

TEST_F(ShieldPhaseChasesTest, TheShellRisesOnAHitOutsideItsCoolDown) {
  auto m = std::make_shared<AIMove1206>(w.entity, 1.0f, false);
  list.Add(m);
  Frame();
  w.entity->Event_OnHitted.Invoke();
  Frames(60);
  w.entity->Event_OnHitted.Invoke();  // in the cool-down: no second shell
  EXPECT_EQ(probe->Count("+2086"), 1);
  EXPECT_TRUE(m->isInvincible);
  Frames(125);  // 3 s: the shell drops
  EXPECT_FALSE(m->isInvincible);
  EXPECT_TRUE(m->invincibleIsCD);
  Frames(185);  // 6 s from the first hit
  EXPECT_FALSE(m->invincibleIsCD);
  w.entity->Event_OnHitted.Invoke();
  EXPECT_EQ(probe->Count("+2086"), 2);
}

}  // namespace
