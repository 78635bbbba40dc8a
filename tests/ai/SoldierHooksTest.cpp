// The soldiers' and towers' hooks: bursts on a half-health hit and on death,
// split and summon deaths, a tuning component's counts, the wave tower's
// rings and the button towers' three shots.
#include <any>
#include <cmath>

#include "AIFixture.h"
#include "ai/AIProperties.h"
#include "entities/EntityData.h"
#include "entities/EntityMonsterBase.h"
#include "framework/driver/Updater.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "ui/mvc/Facade.h"
#include "ui/mvc/Mediator.h"
#include "ui/mvc/Notification.h"

namespace aitest {
namespace {

using Zek::Util::Updater;

// Calls the hooks directly or raises the events they listen to, then reads the headings of the
// bullets that came out. A battle is set up for every test because the bullets are taken from its
// pool.
class SoldierHooksTest : public AITest {
 protected:
  void SetUp() override {
    AITest::SetUp();
    MakeBattle();
  }
  // The AI id and the monster are separate, so an AI such as 4001 or 8001 can drive a monster of
  // another id. The caller owns the result and ends it with DeInit.
  std::unique_ptr<AIBase> Run(int32_t id, EntityBase* m) {
    auto ai = AIBase::Registry::Instance().Create("AI" + std::to_string(id));
    ai->SetEntity(m);
    ai->Init(false);
    return ai;
  }
  // Collects new bullets first, then returns the headings of one id in firing order. The list
  // grows over the whole test, so a second call also holds the earlier shots unless they were
  // cleared in between.
  std::vector<float> Headings(int32_t id) {
    Watch();
    std::vector<float> out;
    for (const Fired& s : shots)
      if (s.id == id) out.push_back(s.heading);
    return out;
  }
  // The real bullets fired, read back from the battle's pool.
  std::vector<Fired>& shots = fired;
};

TEST_F(SoldierHooksTest, AHalfHealthHitBurstsOnceAndDeathBurstsAgain) {
  EntityBase* m = MakeEntity(3034);
  auto ai = Run(3034, m);
  m->m_EntityData->CurrentHP = 40;
  m->Event_OnHitted.Invoke();
  m->m_EntityData->CurrentHP = 30;
  // Still below half health on the second hit: the ring of six, 360 / 6 = 60 degrees apart, must
  // not come again.
  m->Event_OnHitted.Invoke();
  EXPECT_EQ(Headings(1236), (std::vector<float>{0, 60, 120, 180, 240, 300}));
  ai->DeadBefore();
  EXPECT_EQ(Headings(1230).size(), 1u);
  // The count runs on from the hit: 6 from the burst at half health and 6 from the burst on death.
  EXPECT_EQ(Headings(1236).size(), 12u);
  ai->DeInit();
}

TEST_F(SoldierHooksTest, DeathBurstOfATunedMonsterFollowsItsCount) {
  EntityBase* m = MakeEntity(3052);
  m->gameObject()->AddComponent<AIProperties::Comps::AIProperty3052>()->dedBulletCount = 7;
  auto ai = Run(3052, m);
  ai->DeadBefore();
  // 360 / 7 is 51.4, and the step is cut to whole degrees. The seven bullets thus stand at
  // multiples of 51, the last at 306, and the gap back to 0 is 54.
  EXPECT_EQ(Headings(5361), (std::vector<float>{0, 51, 102, 153, 204, 255, 306}));
  ai->DeInit();
}

TEST_F(SoldierHooksTest, ATargetBehindIsNotAttackedEvenInRange) {
  EntityBase* m = MakeEntity(3052, 0, 8);  // the hero at z 5 is behind (the body faces +z)
  // Moves are replaced by empty actions, so the monster neither walks nor turns and the hero, 3
  // away, stays at its back.
  ReplaceMoves([](const std::string&) { return std::make_shared<ActionBasic::ActionDelegate>(); });
  auto ai = Run(3052, m);
  StepsWatching(200);
  EXPECT_EQ(Count("weapon 5360"), 0);
  ai->DeInit();
}

TEST_F(SoldierHooksTest, AnEliteSummonerDyingCallsFourAroundItself) {
  struct Case {
    bool elite;
    size_t count;
  } cases[] = {{false, 3}, {true, 4}};
  MakeOpenRoom();
  Summonable({3008});
  for (const Case& c : cases) {
    summoned.clear();
    // Monsters summoned in the case before remain in the list, so only the entries from this index
    // on belong to the present one.
    const size_t before = Made().size();
    EntityBase* m = MakeEntity(3012, 2, 2);
    m->SetElite(c.elite);
    auto ai = Run(3012, m);
    ai->DeadBefore();
    ASSERT_EQ(summoned.size(), c.count);
    for (const Summoned& s : summoned) {
      EXPECT_EQ(s.id, 3008);
      // Each axis is checked on its own, so the spots lie in a square reaching 0.5 to every side
      // of the dying monster.
      EXPECT_LE(std::fabs(s.spot.x - 2), 0.5f);
      EXPECT_LE(std::fabs(s.spot.z - 2), 0.5f);
    }
    // Summoned monsters, taken from the battle's pool.
    const std::vector<EntityMonsterBase*> made = Made();
    ASSERT_EQ(made.size(), before + c.count);
    for (size_t k = before; k < made.size(); ++k) {
      EXPECT_TRUE(made[k]->bCall);
      EXPECT_TRUE(made[k]->isReuse);
    }
    ai->DeInit();
  }
}

TEST_F(SoldierHooksTest, TheTetherEliteBurstsInTheFourAxisDirections) {
  EntityBase* m = MakeEntity(3060);
  auto ai = Run(4001, m);
  EXPECT_TRUE(m->isHitWithoutBack);
  ai->DeadBefore();
  EXPECT_EQ(Headings(5382), (std::vector<float>{0, 90, 180, 270}));
  ai->DeInit();
}

TEST_F(SoldierHooksTest, TheWaveTowerFiresRingsOfItsWaveOnlyOnceItHasOne) {
  // The windows hear the tower's wave callback.
  struct WaveListener : Mediator {
    WaveListener() : Mediator("WaveListener") {}
    std::vector<std::string> ListNotificationInterests() override { return {"UpdateWave"}; }
    void HandleNotification(const Notification& n) override {
      // The cast has to name the exact function type the tower sends; any other type throws
      // std::bad_any_cast.
      wave = std::any_cast<std::function<void(int32_t)>>(n.Body);
    }
    std::function<void(int32_t)> wave;
  };
  auto listener = std::make_shared<WaveListener>();
  // Registered before the tower starts, because the callback is already expected right after Run.
  Facade::Instance()->RegisterMediator(listener);
  std::function<void(int32_t)>& wave = listener->wave;
  EntityBase* m = MakeEntity(3060);
  auto ai = Run(8001, m);
  ASSERT_TRUE(wave);
  StepsWatching(120);
  EXPECT_TRUE(shots.empty());
  wave(1);
  StepsWatching(40);
  EXPECT_EQ(Headings(1038).size(), 4u);
  const std::vector<float> ring = Headings(1038);
  // Adding 360 before the remainder keeps the difference positive when the ring passes 0: from 300
  // to 30 is -270, which becomes 90.
  EXPECT_NEAR(std::fmod(ring[1] - ring[0] + 360.0f, 360.0f), 90.0f, 0.02f);
  wave(2);
  // Emptied so that the eight bullets counted next come from the second wave only and not from 4
  // earlier ones.
  shots.clear();
  StepsWatching(40);
  EXPECT_EQ(Headings(1038).size(), 8u);
  ai->DeInit();
  // The facade is shared by the whole program and would otherwise go on calling this listener in
  // later tests.
  Facade::Instance()->RemoveMediator("WaveListener");
}

TEST_F(SoldierHooksTest, ButtonTowersFireThreeShotsPerPressInTheirDirection) {
  // The room's floor button tells its listeners of each press.
  std::vector<std::function<void()>>& presses = MakeOpenRoom().Event_Button1101;
  struct Case {
    int32_t id;
    float heading;
  } cases[] = {{8002, 270}, {8003, 90}, {8004, 180}, {8005, 0}};
  for (const Case& c : cases) {
    // Drops the hook of the tower before, so that the first entry belongs to the tower of this
    // case.
    presses.clear();
    shots.clear();
    auto ai = Run(c.id, MakeEntity(3060));
    ASSERT_EQ(presses.size(), 1u);
    const float start = Updater::AliveTime();
    presses[0]();
    // Six steps are 0.1 s, so the second press falls between the first and second shot of the
    // first press.
    StepsWatching(6);
    presses[0]();
    StepsWatching(60);
    ASSERT_EQ(shots.size(), 6u) << c.id;
    // The second press is not just the first series moved by 0.1 s, which would give shots at 0.3
    // and 0.5. From 0.2 s on the shots come 0.2 s apart, and none of the six is lost.
    const float at[] = {0, 0.1f, 0.2f, 0.4f, 0.6f, 0.8f};
    for (size_t i = 0; i < 6; ++i) {
      EXPECT_EQ(shots[i].id, 4003);
      EXPECT_FLOAT_EQ(shots[i].heading, c.heading);
      // The queue takes a frame for each of its waits and callbacks.
      EXPECT_GE(shots[i].at - start, at[i] - 0.001f) << i;
      EXPECT_LE(shots[i].at - start, at[i] + 0.17f) << i;
      if (i > 0) {
        EXPECT_GT(shots[i].at, shots[i - 1].at) << i;
      }
    }
    ai->DeInit();
    presses[0]();  // after the end nothing happens
    EXPECT_EQ(shots.size(), 6u);
  }
}

}  // namespace
}  // namespace aitest
