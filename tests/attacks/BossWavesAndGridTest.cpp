// Boss attacks on the real engine: boss 5013's aimed hands, eight-way shot
// and diamond rock waves; boss 5008's warned grid with its open lane, its
// sweeps and its rain; boss 5011's lunge and warned scatter fan.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "AttacksFixture.h"
#include "ai/AIProperties.h"
#include "attacks/bullets/Bullet5301_5303.h"
#include "attacks/bullets/Bullet5305.h"
#include "attacks/bullets/Bullet5333.h"
#include "attacks/weapons/Weapon5301_5305.h"
#include "attacks/weapons/Weapon5325.h"
#include "attacks/weapons/Weapon5333_5336.h"
#include "attacks/weapons/Weapon5339_5341.h"
#include "maps/MapCreator.h"

namespace attackstest {
namespace {

using AIProperties::Comps::AIProperty5008;
using AIProperties::Comps::AIProperty5011;
using engine::Vector3;
using Zek::Util::Updater;

class BossWavesAndGridTest : public AttacksTest {
 protected:
  void Fresh() {
    TearDown();
    SetUp();
    log = ShotLog();
  }
  // An open room of size x size cells round the origin.
  MapCreator& Room(int size) {
    MapCreator& map = release->MapCreatorCtrl();
    map.width = map.height = size;
    map.CombineOffset = {static_cast<float>(-(size / 2)), static_cast<float>(size / 2)};
    map.findpathRect.Reset(size, size, 0);
    map.tiledata.Reset(size, size, 0);
    map.mCallRect.Reset(size, size, 0);
    map.TmxGoodsList.Reset(size, size);
    return map;
  }
  static float HeadingTo(Vector3 from, Vector3 to) { return std::atan2(to.x - from.x, to.z - from.z) * 57.29578f; }
  // Runs until the clock has moved on by `seconds`.
  void RunFor(float seconds) {
    const float t0 = Updater::AliveTime();
    while (Updater::AliveTime() - t0 < seconds) Run(1);
  }
};

// Ring L holds the 4 L grid offsets at Manhattan distance L.
TEST_F(BossWavesAndGridTest, RingsHoldTheOffsetsAtTheirManhattanDistance) {
  Room(41);
  EntityBase* e = Shooter();
  auto* s = dynamic_cast<Bullet5303*>(BulletPools::Bullet().CreateBullet(e, 5303, {2, 0, 3}, 0));
  ASSERT_NE(s, nullptr);
  for (int L : {1, 2, 5, 12, 17}) {
    SCOPED_TRACE(L);
    const std::vector<Vector3> ring = s->RingPoints(L);
    EXPECT_EQ(ring.size(), static_cast<size_t>(4 * L));
    for (const Vector3& p : ring) EXPECT_NEAR(std::fabs(p.x - 2) + std::fabs(p.z - 3), L, 1e-4f);
  }
  EXPECT_TRUE(s->RingPoints(0).size() == 1u);
}

// The weapon's spawner drops the ring pairs (1, 3) ... (10, 12) every 0.5 s
// from 1.5 s on: 520 rocks in a room that holds them all, only the cells
// inside the room in a small one, and none after the shooter's death.
TEST_F(BossWavesAndGridTest, TheSpawnerDropsDiamondWavesInsideTheRoom) {
  struct Case {
    const char* what;
    int room;
    bool killAfterFirstWave;
  };
  const Case cases[] = {{"a big room", 41, false}, {"a small room", 15, false}, {"the boss dies", 41, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    MapCreator& map = Room(c.room);
    EntityBase* e = Shooter();
    WeaponBase* w = Arm(e, 5303);
    ASSERT_NE(dynamic_cast<Weapon5303*>(w), nullptr);
    const float t0 = Updater::AliveTime();
    w->Attack();
    Run(1);
    const std::vector<Shot> spawner = Fired(5303);
    ASSERT_EQ(spawner.size(), 1u);
    EXPECT_NEAR(spawner[0].pos.x, 0, 1e-4f);
    EXPECT_NEAR(spawner[0].pos.z, 0, 1e-4f);
    if (c.killAfterFirstWave) {
      RunFor(1.6f);
      const size_t first = Fired(5306).size();
      EXPECT_EQ(first, 16u);  // rings 1 and 3
      e->OnWillDead.Invoke();
      RunFor(2);
      EXPECT_EQ(Fired(5306).size(), first);
      EXPECT_FALSE(spawner[0].bullet->GetInit());
      continue;
    }
    RunFor(7);
    const std::vector<Shot> rocks = Fired(5306);
    // Waves by the step they fell on.
    std::map<int, int> perWave;
    for (const Shot& r : rocks) {
      EXPECT_TRUE(map.IsValid(map.GetReverseRoomXYWithOutside(r.pos)));
      const float wave = (r.at - t0 - 1.5f) / 0.5f;
      EXPECT_NEAR(wave, std::round(wave), 0.1f);
      ++perWave[static_cast<int>(std::lround(wave))];
    }
    if (c.room == 41) {
      EXPECT_EQ(rocks.size(), 520u);
      ASSERT_EQ(perWave.size(), 10u);
      for (int k = 0; k < 10; ++k) EXPECT_EQ(perWave[k], 8 * (k + 1) + 8) << "wave " << k;
    } else {
      EXPECT_GT(rocks.size(), 0u);
      EXPECT_LT(rocks.size(), 520u);
    }
    // The spawner ends once its last wave has fallen.
    EXPECT_FALSE(spawner[0].bullet->GetInit());
  }
}

// 5301 aims each of its three shots at where the hero stands at that shot;
// 5304 aims once and sends both of its shots there.
TEST_F(BossWavesAndGridTest, AimedHandsAimAnewOrOnce) {
  struct Case {
    int32_t id;
    size_t shots;
    bool aimsOnce;
  };
  for (const Case& c : {Case{5301, 3, false}, Case{5304, 2, true}}) {
    SCOPED_TRACE(c.id);
    Fresh();
    EntityBase* e = Shooter();
    WeaponBase* w = Arm(e, c.id);
    ASSERT_NE(dynamic_cast<Weapon5301*>(w), nullptr);
    const Vector3 first = hero->position();
    const float t0 = Updater::AliveTime();
    w->Attack();
    std::vector<Vector3> heroAt;
    for (int i = 0; i < 120; ++i) {
      Run(1);
      if (Fired(c.id).size() > heroAt.size()) {
        heroAt.push_back(hero->position());
        // The hero steps aside after every shot.
        hero->SetPosition(hero->position() + Vector3(4, 0, 0));
      }
    }
    const std::vector<Shot> shots = Fired(c.id);
    ASSERT_EQ(shots.size(), c.shots);
    for (size_t i = 0; i < shots.size(); ++i) {
      const Vector3 aim = c.aimsOnce ? first : heroAt[i];
      EXPECT_NEAR(Wrap(shots[i].yaw - HeadingTo(shots[i].pos, aim)), 0, 0.5f) << i;
    }
    // The waits, plus a tick for each queued step.
    for (size_t i = 1; i < shots.size(); ++i) {
      EXPECT_GE(shots[i].at - shots[i - 1].at, 0.56f);
      EXPECT_LE(shots[i].at - shots[i - 1].at, 0.61f);
    }
    EXPECT_LT(shots[0].at - t0, 0.05f);
  }
}

// Eight shots at once, each turned along the way it flies.
TEST_F(BossWavesAndGridTest, TheEightWayShotFacesItsFlight) {
  EntityBase* e = Shooter();
  Arm(e, 5302)->Attack();
  log.Scan();
  Run(10);
  const std::vector<Shot> shots = Fired(5302);
  ASSERT_EQ(shots.size(), 8u);
  for (const Shot& s : shots) {
    BulletBase* b = s.bullet.Get();
    ASSERT_NE(b, nullptr);
    const Vector3 f = b->transform()->forward();
    EXPECT_NEAR(f.x, b->moveX, 1e-3f);
    EXPECT_NEAR(f.z, b->moveY, 1e-3f);
  }
}

// The grid: warnings column by column beside the boss, every row but the
// open lane of intersticeCount rows; then one strike per warned cell in the
// same order. The lane never reaches the last row.
TEST_F(BossWavesAndGridTest, TheGridStrikesEveryWarnedCellButTheLane) {
  struct Case {
    uint64_t seed;
    int rows, lane;
  };
  const Case cases[] = {{1, 10, 4}, {2, 10, 4}, {3, 10, 4}, {4, 6, 2}, {5, 10, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "seed " << c.seed << " rows " << c.rows << " lane " << c.lane);
    Fresh();
    Zek::link::GameLogic::SetRandomSeed(c.seed);
    EntityBase* e = Shooter(false, {3, 0, 1});
    auto* p = e->gameObject()->AddComponent<AIProperty5008>();
    p->maxZCount = c.rows;
    p->intersticeCount = c.lane;
    auto* grid = dynamic_cast<Bullet5333*>(BulletPools::Bullet().CreateBullet(e, 5333, e->position(), 0));
    ASSERT_NE(grid, nullptr);
    EXPECT_GE(grid->startI, 0);
    EXPECT_LT(grid->startI, c.rows - c.lane);
    RunFor(0.48f);
    const size_t warned = static_cast<size_t>(10 * (c.rows - c.lane));
    EXPECT_EQ(grid->fxCache.size(), warned);
    RunFor(0.6f);
    const std::vector<Shot> strikes = Fired(5338);
    ASSERT_EQ(strikes.size(), warned);
    for (size_t k = 0; k < strikes.size(); ++k) {
      const Vector3 at = strikes[k].pos;
      const int i = static_cast<int>(std::lround((3 - at.x) / 3));
      const int j = static_cast<int>(std::lround((1 + 1.5f * c.rows * 0.5f - at.z) / 1.5f));
      EXPECT_TRUE(i >= 0 && i < 10) << k;
      EXPECT_FALSE(grid->InLane(j)) << k;
      // Column by column away from the boss.
      if (k > 0) {
        EXPECT_LE(strikes[k - 1].pos.x, at.x + 3.01f);
      }
    }
    EXPECT_FALSE(grid->InLane(c.rows - 1));
    // Every warning is gone with the routine.
    EXPECT_TRUE(grid->fxCache.empty());
  }
}

// A grid shot ended early takes its warnings with it; a shooter without the
// boss's tuning lays no grid; a strike id with no row is reported once and
// nothing is made, while the grid goes on.
TEST_F(BossWavesAndGridTest, AGridEndedEarlyOrUntunedLeavesNothing) {
  EntityBase* e = Shooter();
  e->gameObject()->AddComponent<AIProperty5008>();
  auto* grid = dynamic_cast<Bullet5333*>(BulletPools::Bullet().CreateBullet(e, 5333, e->position(), 0));
  ASSERT_NE(grid, nullptr);
  RunFor(0.2f);
  std::vector<engine::Ref<engine::GameObject>> tips = grid->fxCache;
  ASSERT_FALSE(tips.empty());
  grid->BulletDestroy();
  Run(2);
  EXPECT_TRUE(grid->fxCache.empty());
  for (auto& t : tips) {
    engine::GameObject* o = t.Get();
    EXPECT_TRUE(o == nullptr || !o->activeSelf());
  }
  RunFor(1);
  EXPECT_TRUE(Fired(5338).empty());

  Fresh();
  e = Shooter();
  grid = dynamic_cast<Bullet5333*>(BulletPools::Bullet().CreateBullet(e, 5333, e->position(), 0));
  ASSERT_NE(grid, nullptr);
  RunFor(1.2f);
  EXPECT_TRUE(grid->fxCache.empty());
  EXPECT_TRUE(Fired(5338).empty());

  Fresh();
  e = Shooter();
  e->gameObject()->AddComponent<AIProperty5008>()->skillOneIdBullet = 99338;
  grid = dynamic_cast<Bullet5333*>(BulletPools::Bullet().CreateBullet(e, 5333, e->position(), 0));
  ASSERT_NE(grid, nullptr);
  RunFor(1.2f);
  EXPECT_TRUE(Fired(99338).empty());
  EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                          [](const std::string& t) { return t.find("99338") != std::string::npos; }),
            1);
  EXPECT_TRUE(grid->fxCache.empty());
}

// The sweeps leave from their offsets of the boss, heading +z; the clip's
// event fires the third skill's; nothing without the tuning.
TEST_F(BossWavesAndGridTest, SweepsLeaveFromTheirOffsets) {
  struct Case {
    int32_t id;
    const char* event;  // fired by the clip, or none
    Vector3 offset;
  };
  const Case cases[] = {{53341, nullptr, {-2, 0, -3}},
                        {53342, nullptr, {-2, 0, 3}},
                        {53351, "Atk04_1", {-4, 0, 0}},
                        {53352, "Atk04_2", {-6, 0, 0}}};
  for (bool tuned : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.id << (tuned ? "" : " untuned"));
      Fresh();
      EntityBase* e = Shooter(false, {1, 0, 1});
      if (tuned) {
        auto* p = e->gameObject()->AddComponent<AIProperty5008>();
        p->skill2_offsetX = 2;
        p->skill2_offsetZ = 3;
        p->skill3_offsetNear = 4;
        p->skill3_offsetFar = 6;
      }
      WeaponBase* w = Arm(e, c.id);
      ASSERT_NE(w, nullptr);
      // The fixture's body raises no clip events: the attack moment fires
      // the third skill's sweep too; its event fires it again.
      w->Attack();
      if (c.event != nullptr) static_cast<Weapon53351*>(w)->Atk04();
      log.Scan();
      const std::vector<Shot> shots = Fired(c.id);
      if (!tuned) {
        EXPECT_TRUE(shots.empty());
        continue;
      }
      ASSERT_EQ(shots.size(), c.event != nullptr ? 2u : 1u);
      for (const Shot& s : shots) {
        EXPECT_NEAR(Vector3::Distance(s.pos, Vector3(1, s.pos.y, 1) + c.offset), 0, 1e-3f);
        EXPECT_NEAR(s.yaw, 0, 0.5f);
      }
    }
  }
}

// The rain: every warning first, frequence apart, then one drop on each
// warned point in the same order; with no points it only waits.
TEST_F(BossWavesAndGridTest, TheRainDropsWhereItWarnedInOrder) {
  for (int count : {4, 0}) {
    SCOPED_TRACE(count);
    Fresh();
    Room(25);
    EntityBase* e = Shooter();
    e->gameObject()->AddComponent<AIProperty5008>()->bulletCount = count;
    auto* w = dynamic_cast<Weapon5336*>(Arm(e, 5336));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->points.size(), static_cast<size_t>(count));
    w->Attack();
    RunFor(1.5f);
    EXPECT_EQ(w->targetPosList.size(), static_cast<size_t>(count));
    const std::vector<Shot> drops = Fired(5336);
    ASSERT_EQ(drops.size(), static_cast<size_t>(count));
    for (size_t k = 0; k < drops.size(); ++k) {
      EXPECT_NEAR(drops[k].pos.x, w->points[k].x, 1e-3f);
      EXPECT_NEAR(drops[k].pos.z, w->points[k].z, 1e-3f);
      for (size_t m = 0; m < k; ++m) EXPECT_GE(Vector3::Distance(w->points[k], w->points[m]), 3 - 1e-3f);
    }
  }
}

// The lunge slides the tuned distance toward the hero even past a near hero.
TEST_F(BossWavesAndGridTest, TheLungeSlidesItsWholeDistance) {
  struct Case {
    float heroAt, distance;
  };
  for (const Case& c : {Case{-2, 4}, Case{-20, 4}, Case{-20, 6}}) {
    SCOPED_TRACE(testing::Message() << c.heroAt << " " << c.distance);
    Fresh();
    hero->SetPosition({0, 0, c.heroAt});
    EntityBase* e = Shooter();
    e->gameObject()->AddComponent<AIProperty5011>()->sprintDistance = c.distance;
    WeaponBase* w = Arm(e, 5339);
    ASSERT_NE(dynamic_cast<Weapon5339*>(w), nullptr);
    w->Attack();
    RunFor(2);
    EXPECT_NEAR(e->position().z, -c.distance, 0.05f);
    EXPECT_NEAR(e->position().x, 0, 0.05f);
  }
}

// The fan: sk3_bulletCount shots sk3_fireFrequence apart, within half of
// maxAngle of the facing, each bouncing off 3 walls; a second "FX01"
// queues a second fan.
TEST_F(BossWavesAndGridTest, TheScatterFanFiresItsShotsWithinTheAngle) {
  struct Case {
    int count;
    float angle;
    int starts;
  };
  for (const Case& c : {Case{15, 150, 1}, Case{5, 60, 1}, Case{15, 150, 2}}) {
    SCOPED_TRACE(testing::Message() << c.count << " " << c.angle << " x" << c.starts);
    Fresh();
    EntityBase* e = Shooter();
    auto* p = e->gameObject()->AddComponent<AIProperty5011>();
    p->sk3_bulletCount = c.count;
    p->maxAngle = c.angle;
    auto* w = dynamic_cast<Weapon5341*>(Arm(e, 5341));
    ASSERT_NE(w, nullptr);
    const float facing = e->eulerAngles().y;
    // A body whose clips raise no "FX01" starts the fan at the attack moment.
    w->Attack();
    for (int s = 1; s < c.starts; ++s) w->Fx01();
    RunFor(0.14f * static_cast<float>(c.count * c.starts) + 0.5f);
    const std::vector<Shot> shots = Fired(5341);
    ASSERT_EQ(shots.size(), static_cast<size_t>(c.count * c.starts));
    for (const Shot& s : shots) {
      EXPECT_LE(std::fabs(Wrap(s.yaw - facing)), c.angle * 0.5f + 0.01f);
      EXPECT_EQ(s.bullet->mReboundWallCount, 3);
    }
    // sk3_fireFrequence apart, plus a tick for each queued step.
    const float gaps = static_cast<float>(c.count * c.starts - 1);
    EXPECT_GE(shots.back().at - shots.front().at, 0.1f * gaps);
    EXPECT_LE(shots.back().at - shots.front().at, (0.1f + 2.5f / 60) * gaps);
    EXPECT_EQ(w->fxs.size(), 0u);  // the fixture has no effect rows
  }
}

// The small diamond strike: the marker lands on the hero's spot; 1 s later
// strikes on its point and the four next to it, 0.5 s after that on ring 2.
// A short template length trims the rings; the shooter's death after the
// first wave stops the second.
TEST_F(BossWavesAndGridTest, TheMarkerSendsTwoDiamondWaves) {
  struct Case {
    const char* what;
    int length;
    bool dies;
    size_t first, second;
  };
  const Case cases[] = {{"defaults", 35, false, 5, 8},
                        {"length 3", 3, false, 5, 4},
                        {"length 1", 1, false, 1, 0},
                        {"the shooter dies at 1.2 s", 35, true, 5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    Room(25);
    hero->SetPosition({2, 0, -3});
    EntityBase* e = Shooter();
    WeaponBase* w = Arm(e, 5305);
    ASSERT_NE(dynamic_cast<Weapon5305*>(w), nullptr);
    hero->SetPosition({6, 0, 6});  // the spot was taken at install
    w->Attack();
    log.Scan();
    const std::vector<Shot> marker = Fired(5305);
    ASSERT_EQ(marker.size(), 1u);
    auto* m = dynamic_cast<Bullet5305*>(marker[0].bullet.Get());
    ASSERT_NE(m, nullptr);
    EXPECT_NEAR(marker[0].pos.x, 2, 1e-4f);
    EXPECT_NEAR(marker[0].pos.z, -3, 1e-4f);
    // A template length set before the routine reads the rings.
    m->maxSkillMapLength = c.length;
    m->InitSlicesByRadius();
    const float t0 = Updater::AliveTime();
    RunFor(1.2f);
    if (c.dies) {
      e->OnWillDead.Invoke();
    }
    RunFor(1);
    std::vector<Shot> first, second;
    for (const Shot& s : Fired(5307)) {
      (s.at - t0 < 1.25f ? first : second).push_back(s);
      EXPECT_NEAR(std::fabs(s.pos.x - 2) + std::fabs(s.pos.z + 3), s.at - t0 < 1.25f ? 0.5f : 2.0f, 1.01f);
    }
    EXPECT_EQ(first.size(), c.first);
    EXPECT_EQ(second.size(), c.second);
    if (!first.empty()) {
      EXPECT_NEAR(first[0].at - t0, 1, 0.05f);
    }
    if (!second.empty()) {
      EXPECT_NEAR(second[0].at - first[0].at, 0.5f, 0.05f);
    }
  }
}

// The twin throw leaves along the nodes' facing, not at the hero.
TEST_F(BossWavesAndGridTest, TheTwinThrowFollowsTheNodesNotTheHero) {
  hero->SetPosition({20, 0, 0});
  EntityBase* e = Shooter();
  WeaponBase* w = Arm(e, 5325);
  ASSERT_NE(dynamic_cast<Weapon5325*>(w), nullptr);
  const float facing = e->eulerAngles().y;
  w->Attack();
  log.Scan();
  const std::vector<Shot> shots = Fired(5325);
  ASSERT_EQ(shots.size(), 2u);
  for (const Shot& s : shots) EXPECT_NEAR(Wrap(s.yaw - facing), 0, 0.5f);
}

}  // namespace
}  // namespace attackstest
