// The sprints with a spiral of shots and the walk that drops bullets along
// its way: when the shots begin, their beat and turn, the armour held and
// given back, what an end from outside stops, and a bullet per set travel.
#include <cmath>
#include <string>
#include <vector>

#include "ShotsFixture.h"
#include "ai_moves/AIMove1047.h"
#include "ai_moves/AIMove1056.h"
#include "ai_moves/AIMove1057.h"
#include "ai_moves/AIMoveRegistry.h"

namespace {

using engine::Vector3;
using movestest::HeadingDelta;

class SprintTrailsTest : public ShotsTest {};

TEST_F(SprintTrailsTest, TheSpiralSprintsShootOnTheirBeatEachShotTurnedFurtherOnlyWhileTheySprint) {
  struct Case {
    const char* name;
    float interval, turn;
    bool armour;
    int shots;  // a beat a whole number of intervals into the 0.8 s sprint
  } const cases[] = {
      {"AIMove1047", 0.05f, 22, true, 16},
      {"AIMove1057", 0.2f, 44, false, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    hero->SetPosition(Vector3(5, 0, 0));
    Walker w = MakeWalker({-3, 0, 0}, 100);
    auto m = AIMoveRegistry::Instance().Create(w.entity, c.name, {});
    auto* sprint = dynamic_cast<AIMoveSprintSpiral*>(m.get());
    ASSERT_NE(sprint, nullptr);
    list.Add(m);
    list.Add(std::make_shared<ActionBasic::ActionWait>(100.0f));
    Frame();
    EXPECT_EQ(w.entity->GetSuperArmor(), c.armour);
    float sprintStart = -1, yaw = 0;
    std::vector<float> shotTimes;
    for (int i = 0; i < 200 && list.Ends(m) == 0; ++i) {
      const size_t before = shots.size();
      Frame();
      if (sprintStart < 0 && sprint->bBack) {
        sprintStart = Now();
        yaw = w.entity->eulerAngles().y;
      }
      if (list.Ends(m) == 0) {
        EXPECT_EQ(w.entity->GetSuperArmor(), c.armour);
      }
      for (size_t k = before; k < shots.size(); ++k) shotTimes.push_back(Now());
    }
    ASSERT_EQ(list.Ends(m), 1);
    ASSERT_GT(sprintStart, 0);
    EXPECT_NEAR(sprintStart - sprint->starttime, 0.8f, kDt + 1e-4f);  // the back-step's length
    EXPECT_NEAR(Now() - sprint->starttime, 1.6f, kDt + 1e-4f);
    // The last beat falls on the tick that ends the move: whether it fires
    // first rests on the rounding of the clocks.
    ASSERT_GE(static_cast<int>(shots.size()), c.shots - 1);
    ASSERT_LE(static_cast<int>(shots.size()), c.shots);
    EXPECT_NEAR(shotTimes[0] - sprintStart, c.interval, kDt + 1e-4f);
    for (size_t k = 0; k < shots.size(); ++k) {
      EXPECT_EQ(shots[k].id, 5061);
      EXPECT_NEAR(HeadingDelta(shots[k].heading, yaw + c.turn * static_cast<float>(k + 1)), 0, 1e-2f) << k;
    }
    EXPECT_FALSE(w.entity->GetSuperArmor());
    EXPECT_FALSE(w.move->bMoveing);
    const size_t fired = shots.size();
    Frames(30);
    EXPECT_EQ(shots.size(), fired);  // the timer went with the end
    TearDown();
  }
}

TEST_F(SprintTrailsTest, AnEndFromOutsideStopsTheShotsAndLeavesTheArmourAsItWas) {
  // Stunned mid-sprint: no shot after the stun, the armour given back.
  hero->SetPosition(Vector3(5, 0, 0));
  Walker w = MakeWalker({-3, 0, 0}, 100);
  auto sprint = std::make_shared<AIMove1047>(w.entity);
  list.Add(sprint);
  while (!sprint->bBack) Frame();
  Frames(12);
  const size_t fired = shots.size();
  EXPECT_GE(fired, 3u);
  w.entity->OnDizzy.Invoke(true);
  EXPECT_TRUE(sprint->IsEnd());
  EXPECT_FALSE(w.entity->GetSuperArmor());
  list.ticking = false;
  Frames(30);
  EXPECT_EQ(shots.size(), fired);

  // No hatred target: it ends within its start and holds no armour.
  SetUp();
  Walker v = MakeWalker({-3, 0, 0}, 100);
  // Its target has died and no other is found.
  EntityBase* gone = MakeEntity(EntityType::Soldier, {2, 0, 2}, 0);
  v.entity->SetHatredTarget(gone);
  gone->m_EntityData->CurrentHP = 0;
  for (const char* name : {"AIMove1047", "AIMove1057"}) {
    auto m = AIMoveRegistry::Instance().Create(v.entity, name, {});
    m->Init();
    EXPECT_TRUE(m->IsEnd()) << name;
    EXPECT_FALSE(v.entity->GetSuperArmor()) << name;
  }
  Frames(30);
  EXPECT_TRUE(shots.empty());
}

TEST_F(SprintTrailsTest, TheDroppingWalkLeavesABulletPerSetTravelEachTurnedSeventyToAHundredAndTen) {
  hero->SetPosition(Vector3(5, 0, 0));
  Walker w = MakeWalker({-5, 0, 0}, 100);
  auto walk = std::make_shared<AIMove1056>(w.entity, 2000, 1.0f, 1.0f);
  list.Add(walk);
  list.Add(std::make_shared<ActionBasic::ActionWait>(100.0f));
  float travel = 0;
  std::vector<float> travelAtShot;
  Vector3 last = w.entity->position();
  for (int i = 0; i < 300 && list.Ends(walk) == 0; ++i) {
    const size_t before = shots.size();
    Frame();
    travel += (w.entity->position() - last).Magnitude();
    last = w.entity->position();
    for (size_t k = before; k < shots.size(); ++k) travelAtShot.push_back(travel);
  }
  ASSERT_EQ(list.Ends(walk), 1);
  // 2 s at 2.8 a second, then the coast.
  EXPECT_GT(travel, 5.6f);
  ASSERT_EQ(static_cast<int>(shots.size()), static_cast<int>(std::floor(travel + 1e-3f)));
  for (size_t k = 0; k < shots.size(); ++k) {
    EXPECT_EQ(shots[k].id, 1058);
    // Dropped in the frame whose step crossed the next whole unit.
    EXPECT_GE(travelAtShot[k], static_cast<float>(k + 1) - 1e-3f) << k;
    EXPECT_LT(travelAtShot[k], static_cast<float>(k + 1) + 0.05f) << k;
    if (k > 0) {
      const float turn = std::fmod(HeadingDelta(shots[k].heading, shots[k - 1].heading) + 360.0f, 360.0f);
      EXPECT_GE(turn, 70 - 1e-2f) << k;
      EXPECT_LE(turn, 110 + 1e-2f) << k;
    }
  }
  // Once ended it no longer listens to the entity's moves.
  const size_t dropped = shots.size();
  w.entity->SetPositionBy(Vector3(0, 0, 3));
  EXPECT_EQ(shots.size(), dropped);
}

TEST_F(SprintTrailsTest, OneLongPushDropsOneBullet) {
  hero->SetPosition(Vector3(5, 0, 0));
  Walker w = MakeWalker({-5, 0, 0}, 100);
  auto walk = std::make_shared<AIMove1056>(w.entity, 2000, 1.0f, 1.0f);
  list.Add(walk);
  Frame();
  shots.clear();
  const float before = walk->currentdis;
  w.entity->SetPositionBy(Vector3(0, 0, 3.5f));
  EXPECT_EQ(shots.size(), 1u);
  EXPECT_NEAR(walk->currentdis, before + 2.5f, 1e-4f);  // the rest carries over
}

}  // namespace
