// The ball volleys: the poison rain's arrows at the nearest enemies (count,
// damage, size and the message that may change them), the two ice rings'
// spacing, reach and end, and what a room change does to each.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SkillsFixture.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "framework/events/EventCenter.h"
#include "framework/util/Utils.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "skills/BuffCtrl.h"
#include "skills/buffs/BuffAlone2173_2190.h"
#include "skills/messages/SkillMessages.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace skilltest {
namespace {

namespace Msgs = GameEvents::Msgs;
using GameEvents::EventCenter;

constexpr int32_t kArrow = 5476;
constexpr int32_t kIceBall = 5483;

class BallBuffsTest : public SkillsTest {
 protected:
  void SetUp() override {
    SkillsTest::SetUp();
    release->Mode();  // the room event the volleys follow
    hero = Make(1001);
    hero->SetPosition({0, 0, 0});
  }
  EntityBase* Enemy(engine::Vector3 at) {
    EntityBase* e = Make(3002);
    e->SetPosition(at);
    release->Entity().Add(e);
    return e;
  }
  // The bullets of that weapon in flight.
  static std::vector<BulletBase*> Live(int32_t weapon) {
    std::vector<BulletBase*> out;
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
      if (b->gameObject()->activeInHierarchy() && b->m_Data != nullptr && b->m_Data->WeaponID == weapon)
        out.push_back(b);
    return out;
  }
  // A fresh run for the next case of a table.
  void Fresh() {
    TearDown();
    SetUp();
  }
  // Listens to a ball message until the next fresh run.
  template <class T, class F>
  void Listen(const char* key, F&& handler) {
    EventCenter::AddEventListener<T>(T::kEventName, engine::Callback<void(T&)>(this, key, std::forward<F>(handler)));
  }
  static void NextRoom() { GameLogic::Release()->Mode().OnGotoNextRoom(RoomGenerateBase::Room{}); }
  static bool Runs(EntityBase* e, int32_t id) {
    BuffAloneBase* b = Buffs(e)->GetBuff(id);
    return b != nullptr && !b->isEnd;
  }

  EntityBase* hero = nullptr;
};

struct Arrow {
  float at;
  float angle;
};

TEST_F(BallBuffsTest, ThePoisonRainShootsItsCountAtTheNearestEnemiesOneEvery0_2s) {
  struct Case {
    const char* what;
    int32_t rainCount;     // the holder's "RainBulletCount"
    int32_t enemies;       // placed at 4, 6, 8 on z
    int32_t handlerCount;  // what a handler writes into the message, 0 none
    int32_t arrows;
    std::vector<int32_t> targets;  // index of the enemy each arrow aims at
  };
  const Case cases[] = {
      {"three arrows, one enemy: all at it", 3, 1, 0, 3, {0, 0, 0}},
      {"no tag: one arrow", 0, 2, 0, 1, {0}},
      {"two arrows, two enemies: nearest first", 2, 2, 0, 2, {0, 1}},
      {"the handler's count wins over the tag", 1, 3, 2, 2, {0, 1}},
      {"no enemy: nothing", 3, 0, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    if (c.rainCount > 0) hero->m_EntityData->AddOrUpdateTag("RainBulletCount", c.rainCount, 0);
    std::vector<EntityBase*> enemies;
    for (int32_t i = 0; i < c.enemies; ++i)
      enemies.push_back(Enemy({static_cast<float>(3 * (i % 2 == 0 ? 1 : -1)), 0, 4.0f + 2.0f * i}));
    int before = 0;
    std::vector<Arrow> arrows;
    const int32_t handlerCount = c.handlerCount;
    Listen<Msgs::MsgOnSkillBeforePoison>("MsgOnSkillBeforePoison", [&before, handlerCount](auto& m) {
      ++before;
      if (handlerCount > 0) m.bulletCount = handlerCount;
    });
    Listen<Msgs::MsgOnSkillAfterPoison>("MsgOnSkillAfterPoison", [&arrows](auto& m) {
      arrows.push_back({Now(), m.angle});
    });

    Send(hero, 2173, hero);
    StepSeconds(1.0f);  // one volley: the next is 2 s on
    EXPECT_EQ(before, c.enemies > 0 ? 1 : 0);
    ASSERT_EQ(static_cast<int32_t>(arrows.size()), c.arrows);
    for (size_t i = 0; i < arrows.size(); ++i) {
      const engine::Vector3 to = enemies[static_cast<size_t>(c.targets[i])]->position();
      EXPECT_NEAR(arrows[i].angle, Zek::Util::Utils::getAngle(to.Normalized()), 0.01f) << "arrow " << i;
      if (i > 0) {
        EXPECT_NEAR(arrows[i].at - arrows[i - 1].at, 0.2f, 0.02f) << "arrow " << i;
      }
    }
  }
}

TEST_F(BallBuffsTest, ThePoisonArrowsDamageSizeAndCritFollowTheTagsOrTheMessage) {
  struct Case {
    const char* what;
    float init, plus, range, crit;  // "RainDamageInit", "RainDamagePlus", "RainRangeScale", "RainCritPlus"
    float handlerScale;             // 0: no handler
    int64_t attack;
    float scale, critRate;
  };
  const Case cases[] = {
      {"no tags: once the attack, unit size", 0, 0, 0, 0, 0, 100, 1, 0},
      {"no initial damage: the plus is ignored", 0, 0.5f, 0, 0, 0, 100, 1, 0},
      {"initial and plus, taken up", 0.75f, 0.5f, 0, 0, 0, 113, 1, 0},
      {"size and crit from the tags", 0, 0, 1.5f, 0.25f, 0, 100, 1.5f, 0.25f},
      {"the handler's size", 0, 0, 1.5f, 0, 2.5f, 100, 2.5f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    EntityData& d = *hero->m_EntityData;
    d.AddOrUpdateTag("RainDamageInit", 0, c.init);
    d.AddOrUpdateTag("RainDamagePlus", 0, c.plus);
    d.AddOrUpdateTag("RainRangeScale", 0, c.range);
    d.AddOrUpdateTag("RainCritPlus", 0, c.crit);
    const float handlerScale = c.handlerScale;
    if (handlerScale > 0)
      Listen<Msgs::MsgOnSkillBeforePoison>("MsgOnSkillBeforePoison",
                                           [handlerScale](auto& m) { m.scale = handlerScale; });
    Enemy({0, 0, 5});
    Send(hero, 2173, hero);
    StepSeconds(0.1f);
    const std::vector<BulletBase*> live = Live(kArrow);
    ASSERT_EQ(live.size(), 1u);
    BulletBase* b = live[0];
    EXPECT_EQ(b->mBulletTransmit.attack, c.attack);
    EXPECT_EQ(b->mBulletTransmit.m_AttackStruct.element, EElementType::ePoison);
    EXPECT_FLOAT_EQ(b->mBulletTransmit.CritRate, c.critRate);
    engine::Transform* rain = b->transform()->Find("B_5476/qiu_poison/arrow_rain");
    ASSERT_NE(rain, nullptr);
    EXPECT_FLOAT_EQ(rain->localScale().y, c.scale);
    EXPECT_FLOAT_EQ(b->gameObject()->GetComponent<engine::CapsuleCollider>()->radius(), c.scale);
  }
}

// The ice balls' places in their ring and how far they fly before they go.
TEST_F(BallBuffsTest, IceRingsPlaceTheirBallsAroundTheHolderAndFlyThemOutToTheirReach) {
  struct Case {
    const char* what;
    int32_t id;
    int32_t count;      // "IceBulletCount" (2190) or the message's count (2174), 0 default
    float durationTag;  // "IceBulletDuration" percent (2190)
    float spacing;      // degrees between neighbours
    float reach;        // radius at the end of the flight
    float flight;       // seconds of outward flight
    float gone;         // seconds from the volley until the balls are removed
  };
  const Case cases[] = {
      {"2174 with defaults", 2174, 0, 0, 180, 8, 4, 4},
      {"2174 with three balls", 2174, 3, 0, 90, 8, 4, 4},
      {"2190 with defaults", 2190, 0, 0, 180, 10, 2, 4},
      {"2190 with four balls", 2190, 4, 0, 90, 10, 2, 4},
      {"2190 flying 50 % longer", 2190, 0, 0.5f, 180, 12.5f, 2.5f, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    const int32_t count = c.count;
    if (c.id == 2190) {
      if (count > 0) hero->m_EntityData->AddOrUpdateTag("IceBulletCount", count, 0);
      hero->m_EntityData->AddOrUpdateTag("IceBulletDuration", 0, c.durationTag);
    } else if (count > 0) {
      Listen<Msgs::MsgOnSkillBeforeIceBall>("MsgOnSkillBeforeIceBall", [count](auto& m) { m.bulletCount = count; });
    }
    std::vector<float> volleys;
    Listen<Msgs::MsgOnSkillAfterIceBall>("MsgOnSkillAfterIceBall", [&volleys](auto&) { volleys.push_back(Now()); });
    Send(hero, c.id, hero);
    while (volleys.empty() && Now() < 8) Steps(1);
    ASSERT_FALSE(volleys.empty());
    const float start = volleys[0];
    const int32_t expected = count > 0 ? count : 2;
    ASSERT_EQ(static_cast<int32_t>(volleys.size()), expected);
    std::vector<BulletBase*> balls = Live(kIceBall);
    ASSERT_EQ(static_cast<int32_t>(balls.size()), expected);
    // At the start: radius 1, 2 above the holder, neighbours `spacing` apart.
    for (size_t i = 0; i < balls.size(); ++i) {
      engine::Transform* t = balls[i]->transform();
      const engine::Vector3 local = t->localPosition();
      EXPECT_NEAR(std::hypot(local.x, local.z), 1.0f, 0.05f);
      EXPECT_NEAR(t->parent()->localPosition().y, 2.0f, 1e-4f);
      const engine::Vector3 want = Zek::Util::Utils::GetDirection(c.spacing * static_cast<float>(i));
      EXPECT_NEAR(local.x / std::hypot(local.x, local.z), want.x, 0.05f) << "ball " << i;
      EXPECT_NEAR(local.z / std::hypot(local.x, local.z), want.z, 0.05f) << "ball " << i;
    }
    // The farthest they get, and when they are gone.
    float farthest = 0;
    while (Now() < start + c.gone - 0.05f) {
      Steps(1);
      for (BulletBase* b : Live(kIceBall)) {
        const engine::Vector3 local = b->transform()->localPosition();
        farthest = std::max(farthest, std::hypot(local.x, local.z));
      }
    }
    EXPECT_NEAR(farthest, c.reach, 0.15f);
    EXPECT_EQ(static_cast<int32_t>(Live(kIceBall).size()), expected);
    StepSeconds(0.15f);
    EXPECT_TRUE(Live(kIceBall).empty());
  }
}

TEST_F(BallBuffsTest, ANewRoomEmptiesTheIceRingAndEndsTheOneRoomVolleys) {
  struct Case {
    int32_t id;
    float firstVolley;  // seconds until its first volley is out
    bool staysRunning;
  };
  const Case cases[] = {{2174, 5.2f, true}, {2190, 0.5f, false}, {2173, 0.5f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Fresh();
    Enemy({0, 0, 30});  // in reach of the rain, out of the balls' way
    Send(hero, c.id, hero);
    StepSeconds(c.firstVolley);
    const int32_t weapon = c.id == 2173 ? kArrow : kIceBall;
    if (c.id != 2173) {
      EXPECT_FALSE(Live(weapon).empty());
    }
    NextRoom();
    EXPECT_TRUE(Live(kIceBall).empty());
    StepSeconds(0.2f);
    EXPECT_EQ(Runs(hero, c.id), c.staysRunning);
    // Nothing fires after the end; the ring fires again in the new room.
    for (BulletBase* b : Live(kArrow)) b->BulletDestroy();
    StepSeconds(5.5f);
    EXPECT_EQ(!Live(weapon).empty(), c.staysRunning);
  }
}

TEST_F(BallBuffsTest, ASecondVolleyOfTheClockedRingKeepsOneClockAndTurnsTheRingOnceASecond) {
  Send(hero, 2190, hero);
  StepSeconds(0.5f);
  auto* ring = dynamic_cast<BuffAlone2190*>(Buffs(hero)->GetBuff(2190));
  ASSERT_NE(ring, nullptr);
  const int64_t clock = ring->encircleClockIndex;
  EXPECT_NE(clock, 0);
  ring->CreateBullet();  // a second volley while the first flies
  EXPECT_EQ(ring->encircleClockIndex, clock);
  EXPECT_EQ(Live(kIceBall).size(), 4u);
  // One turn a second: a quarter turn in 0.25 s of turning clock.
  const float t0 = ring->encircleTime;
  StepSeconds(0.25f);
  EXPECT_NEAR((ring->encircleTime - t0) * ring->angleSpeed, 90.0f, 6.0f);
  // Both volleys' balls are ended by the clear; their own flights then find
  // nothing left to end.
  ring->Clear();
  EXPECT_TRUE(Live(kIceBall).empty());
  EXPECT_EQ(ring->encircleClockIndex, 0);
  StepSeconds(4.5f);
  EXPECT_TRUE(Live(kIceBall).empty());
}

}  // namespace
}  // namespace skilltest
