// The room hazards without a shooter: the tornado's rest and drift, the
// thunder cloud's cycle and the fire ball's warning strip, who each of them
// touches, and the stage factor their strikes grow by.
#include "AttacksFixture.h"
#include "attacks/bullets/Bullet1020005_1020009.h"
#include "entities/BuffCtrlBase.h"
#include "weapons/BulletTransmit.h"

namespace attackstest {
namespace {

class RoomHazardsTest : public AttacksTest {
 protected:
  void SetUp() override {
    AttacksTest::SetUp();
    hero->m_EntityData->MaxHP = hero->m_EntityData->CurrentHP = 1000000;
    entities->Add(hero);
  }
  // A hazard placed and started as the room's creators start one.
  template <class T>
  T* Hazard(int32_t id, engine::Vector3 at, engine::Vector3 forward = {-1, 0, 0}) {
    engine::GameObject* o = BulletPools::BulletGet(id);
    EXPECT_NE(o, nullptr);
    if (o == nullptr) return nullptr;
    o->transform()->SetPosition(at);
    o->transform()->SetForward(forward);
    auto* b = o->GetComponent<T>();
    EXPECT_NE(b, nullptr);
    if (b == nullptr) return nullptr;
    b->SetRadius(0.5f);
    b->Init(nullptr, id);
    b->SetBulletAttribute(BulletTransmit(nullptr, id, false, 0));
    return b;
  }
  static bool Slowed(EntityBase* e) { return e->BuffCtrl() != nullptr && e->BuffCtrl()->CheckBuffByID(1010); }
  static bool ChildShown(BulletBase* b) {
    return b->transform()->childCount() > 0 && b->transform()->GetChild(0)->gameObject()->activeSelf();
  }
};

TEST_F(RoomHazardsTest, TheTornadoRestsDriftsAndComesBackUnseenAfterLeavingTheRoom) {
  // This room has no map: every point of it lies outside, so the tornado
  // leaves the room with its first step.
  hero->SetPosition({5, 0, -20});
  auto* t = Hazard<Bullet1020006>(1020006, {5, 0, 5}, {0, 0, 1});
  ASSERT_NE(t, nullptr);
  Steps(59);
  EXPECT_NEAR(t->transform()->position().z, 5, 1e-4f);  // a second of rest
  EXPECT_TRUE(ChildShown(t));
  Steps(2);
  EXPECT_NEAR(t->transform()->position().z, 5.07f, 1e-3f);  // one step of 0.07
  EXPECT_FALSE(ChildShown(t));                              // and out of sight
  Steps(58);
  EXPECT_FALSE(ChildShown(t));
  Steps(3);
  // Back, at rest again, aimed at the hero.
  EXPECT_TRUE(ChildShown(t));
  EXPECT_EQ(t->transform()->GetChild(0)->localPosition(), engine::Vector3());
  const engine::Vector3 to = hero->position() - t->transform()->position();
  const engine::Vector3 f = t->transform()->forward();
  EXPECT_NEAR(f.x * to.z - f.z * to.x, 0, 1e-2f * to.Magnitude());
  EXPECT_GT(f.x * to.x + f.z * to.z, 0);
}

TEST_F(RoomHazardsTest, TheFieldDebuffsAnyoneItTouchesAndTheTornadoOnlyTheHeroOncePerUse) {
  struct Case {
    int32_t id;
    bool monster;  // a monster walking in is slowed
  };
  for (const Case& c : {Case{1020005, true}, Case{1020006, false}}) {
    SCOPED_TRACE(c.id);
    auto* b = Hazard<RoomHazardBullet>(c.id, {0, 0, -15});
    ASSERT_NE(b, nullptr);
    Steps(2);
    EntityBase* monster = Spawn({0, 0, -15.3f});
    entities->Add(monster);
    Steps(10);
    EXPECT_EQ(Slowed(monster), c.monster);
    monster->SetPosition({60, 0, 60});
    Steps(2);
    // The hero walking in is slowed by both.
    hero->SetPosition({0.3f, 0, -15});
    Steps(10);
    EXPECT_TRUE(Slowed(hero));
    // Once per use: the hit list keeps each from being debuffed again, so
    // the slow of the hero standing in it runs out (1.5 s).
    EXPECT_EQ(b->mHitList.size(), c.monster ? 2u : 1u);
    Steps(100);
    EXPECT_FALSE(Slowed(hero));
    b->BulletDestroy();
    hero->SetPosition({0, 0, -20});
    Steps(2);
  }
}

TEST_F(RoomHazardsTest, TheThunderCloudHurtsOnlyWhileItHunts) {
  auto* cloud = Hazard<Bullet1020008>(1020008, {30, 0, 0});
  ASSERT_NE(cloud, nullptr);
  EXPECT_FLOAT_EQ(cloud->moveSpeed, 3);
  const int64_t full = hero->m_EntityData->CurrentHP;
  std::vector<std::pair<float, int32_t>> states;  // when each state began
  bool hurtOutsideHunt = false;
  int64_t hp = full;
  int32_t before = cloud->state;
  bool circleAtHero = false;
  for (int f = 0; f < 60 * 16; ++f) {
    Steps(1);
    if (states.empty() || states.back().second != cloud->state)
      states.emplace_back(Zek::Util::Updater::AliveTime(), cloud->state);
    // A hit of a step comes before the step's state change.
    if (hero->m_EntityData->CurrentHP < hp && before != 2) hurtOutsideHunt = true;
    hp = hero->m_EntityData->CurrentHP;
    if (before == 3 && cloud->state == 1)
      for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>())
        if (t->gameObject()->name().find("RedCircle") != std::string::npos &&
            t->localScale() == engine::Vector3(2, 2, 2) && (t->position() - hero->position()).Magnitude() < 1e-3f)
          circleAtHero = true;
    before = cloud->state;
  }
  ASSERT_GE(states.size(), 5u);
  // Its jump under the hero was warned by a red circle of radius 2 there.
  EXPECT_TRUE(circleAtHero);
  EXPECT_EQ(states[0].second, 3);
  EXPECT_EQ(states[1].second, 1);
  EXPECT_NEAR(states[1].first, 5, 0.05f);  // rests 5 s, then jumps under the hero
  EXPECT_EQ(states[2].second, 2);
  EXPECT_NEAR(states[2].first, 6, 0.05f);  // shows itself 1 s later
  EXPECT_EQ(states[3].second, 3);
  EXPECT_NEAR(states[3].first, 11, 0.05f);  // hunts 5 s
  EXPECT_EQ(states[4].second, 1);
  EXPECT_NEAR(states[4].first, 15, 0.05f);  // then rests 4 s
  EXPECT_LT(hero->m_EntityData->CurrentHP, full);
  EXPECT_FALSE(hurtOutsideHunt);
  EXPECT_EQ(cloud->startPos, engine::Vector3(30, 0, 0));
}

TEST_F(RoomHazardsTest, AFireBallWarnsForASecondThenRollsToTheFarSide) {
  auto* ball = Hazard<Bullet1020009>(1020009, {30, 0, -2});
  ASSERT_NE(ball, nullptr);
  EXPECT_FLOAT_EQ(ball->moveSpeed, 15);
  Steps(60 * 4 + 3);
  EXPECT_EQ(ball->state, 1);
  EXPECT_TRUE(ChildShown(ball));
  // Its warning strip, though it has no shooter: across the room on its row.
  engine::GameObject* strip = ball->go.Get();
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->transform()->position(), engine::Vector3(0, 0, -2));
  EXPECT_EQ(strip->transform()->localScale(), engine::Vector3(30, 1, 1));
  Steps(62);
  EXPECT_EQ(ball->state, 2);
  EXPECT_EQ(ball->go.Get(), nullptr);
  Steps(60 * 4 + 5);
  // It stops at x = -25 and starts over from its row.
  EXPECT_LE(ball->transform()->position().x, -25);
  EXPECT_GT(ball->transform()->position().x, -25.5f);
  EXPECT_EQ(ball->state, 3);
  Steps(60 * 4 + 3);
  EXPECT_EQ(ball->transform()->position(), engine::Vector3(30, 0, -2));
}

TEST_F(RoomHazardsTest, TheStageFactorIsTheLevelsFirstAttributeInTenThousandths) {
  struct Case {
    std::vector<std::string> attributes;
    float factor;
  };
  // A percentage is read in 1/10000: "% + 50" is 5000.
  const std::vector<Case> cases = {
      {{"Attack% + 50", "HPMax% + 20"}, 0.5f}, {{"Attack + 5000"}, 0.5f}, {{"Attack% + 2"}, 0.02f}, {{}, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes.empty() ? "" : c.attributes[0]);
    EXPECT_FLOAT_EQ(RoomHazardBullet::StageFactorOf(c.attributes), c.factor);
  }
}

}  // namespace
}  // namespace attackstest
