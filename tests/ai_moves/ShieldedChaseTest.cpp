// The shielded chases: the shield phase slows the elite once and stops its
// knock-back, breaks when ten times the summed hits passes a quarter of its
// HP (then buff 5001), or ends after 5 s; elite 3041's count of the damage
// taken, clamped to 1..5, in its tuning component; and an end from outside that leaves the shield to
// the next run.
#include <string>
#include <vector>

#include "BuffProbe.h"
#include "MovesFixture.h"
#include "ai/AIProperties.h"
#include "ai_moves/AIMoveShieldedChase.h"

namespace {

class ShieldedChaseTest : public MovesTest {
 protected:
  void SetUp() override {
    MovesTest::SetUp();
    LoadGrid();
    hero->SetPosition(Map().GetWorldPosition(9, 9));
    w = MakeWalker(Map().GetWorldPosition(1, 1), 300);
    w.entity->m_EntityData->MaxHP = 1000;
    probe = w.entity->AddController<BuffProbe>();
  }
  float Speed() const { return w.entity->m_EntityData->GetSpeed(); }
  Walker w;
  BuffProbe* probe = nullptr;
};

TEST_F(ShieldedChaseTest, TheShieldBreaksOnTenTimesTheHitsPassingAQuarterOfTheHP) {
  auto m = std::make_shared<AIMove3027Attack02>(w.entity, 6.0f);
  EXPECT_EQ(m->speedRate, 5999);  // 1.8 / 3 x 10000, truncated from 5999.99...
  list.Add(m);
  Frame();
  EXPECT_EQ(probe->log, (std::vector<std::string>{"+5002"}));
  EXPECT_NEAR(Speed(), 3 * 0.4f, 1e-2f);
  EXPECT_TRUE(w.entity->isHitWithoutBack);
  w.entity->OnHitted.Invoke(nullptr, -20);
  w.entity->OnHitted.Invoke(nullptr, 5);  // 250: not above the threshold
  EXPECT_EQ(list.Ends(m), 0);
  EXPECT_FALSE(m->IsEnd());
  w.entity->OnHitted.Invoke(nullptr, -1);
  EXPECT_TRUE(m->IsEnd());
  EXPECT_EQ(probe->log, (std::vector<std::string>{"+5002", "-5002", "+5001"}));
  EXPECT_NEAR(Speed(), 3, 1e-3f);
  EXPECT_FALSE(w.entity->isHitWithoutBack);
  EXPECT_FALSE(w.move->bMoveing);
  EXPECT_EQ(w.entity->OnHitted.size(), 0u);
}

TEST_F(ShieldedChaseTest, UnbrokenTheShieldEndsAfterFiveSecondsBeforeTheChaseLimit) {
  auto m = std::make_shared<AIMove3027Attack02>(w.entity, 6.0f);
  list.Add(m);
  Frame();
  const float start = engine::Time::time();
  ASSERT_GT(FramesUntilEnd(m, 600), 0);
  EXPECT_NEAR(engine::Time::time() - start, 5.0f, 2 * kDt);
  EXPECT_EQ(probe->log, (std::vector<std::string>{"+5002", "-5002"}));
}

TEST_F(ShieldedChaseTest, TheEliteCountsTheDamageTakenDuringItsShield) {
  const struct {
    const char* name;
    std::vector<int64_t> hits;
    int32_t count;
  } cases[] = {
      {"no damage", {}, 1},
      {"2.4 shots' worth", {-6, -6}, 3},  // 120 / 50 + 1
      {"a broken shield", {-100}, 5},     // 1000 / 50 + 1, clamped
  };
  for (const auto& c : cases) {
    SetUp();
    auto* property = w.entity->gameObject()->AddComponent<AIProperties::Comps::AIProperty3041>();
    property->count = 4;  // the weapons' last volley
    auto m = std::make_shared<AIMove3041Attack02>(w.entity, 6.0f);
    list.Add(m);
    Frame();
    EXPECT_EQ(property->count, 1) << c.name << ": the shield's start sets it back";
    EXPECT_EQ(m->shieldDamage, 250) << c.name;
    EXPECT_EQ(m->perBulletDamage, 50) << c.name;
    for (int64_t hit : c.hits) w.entity->OnHitted.Invoke(nullptr, hit);
    if (!m->IsEnd()) {
      ASSERT_GT(FramesUntilEnd(m, 600), 0) << c.name;
    }
    EXPECT_EQ(property->count, c.count) << c.name;
    TearDown();
  }
  // An elite with another kind's component runs the same and keeps none.
  SetUp();
  w.entity->gameObject()->AddComponent<AIProperties::Comps::AIProperty3043>();
  auto m = std::make_shared<AIMove3041Attack02>(w.entity, 6.0f);
  list.Add(m);
  Frame();
  w.entity->OnHitted.Invoke(nullptr, -100);
  EXPECT_TRUE(m->IsEnd());
  EXPECT_EQ(m->Property(), nullptr);
}

TEST_F(ShieldedChaseTest, AStunLeavesTheShieldToTheNextRunWhichDoesNotSlowAgain) {
  auto m = std::make_shared<AIMove3027Attack02>(w.entity, 6.0f);
  list.Add(m);
  Frames(10);
  w.entity->OnDizzy.Invoke(true);
  EXPECT_TRUE(m->IsEnd());
  EXPECT_FALSE(w.move->bMoveing);
  EXPECT_EQ(w.entity->OnHitted.size(), 0u);
  // Buff, slowdown and no knock-back stay in force.
  EXPECT_EQ(probe->log, (std::vector<std::string>{"+5002"}));
  EXPECT_NEAR(Speed(), 1.2f, 1e-2f);
  EXPECT_TRUE(w.entity->isHitWithoutBack);
  // The next run sends the buff again but slows only once, and its end restores.
  w.entity->OnDizzy.Invoke(false);
  Frame();
  EXPECT_NEAR(Speed(), 1.2f, 1e-2f);
  w.entity->OnHitted.Invoke(nullptr, -30);
  EXPECT_NEAR(Speed(), 3, 1e-3f);
  EXPECT_FALSE(w.entity->isHitWithoutBack);
  EXPECT_EQ(probe->log, (std::vector<std::string>{"+5002", "+5002", "-5002", "+5001"}));
}

}  // namespace
