// The flight and timing bullets on the real engine: when their hit boxes
// open and close, how they move per step, what they shed or leave, how far
// their lobs fly at least, and what the hero's skill shots do.
#include <algorithm>
#include <cmath>

#include "AttacksFixture.h"
#include "attacks/bullets/Bullet1018_1119.h"
#include "attacks/bullets/Bullet1021_1115.h"
#include "attacks/bullets/Bullet1117.h"
#include "attacks/bullets/Bullet1160_1172.h"
#include "attacks/bullets/Bullet5016_5102.h"
#include "attacks/bullets/Bullet5039_5106.h"
#include "attacks/bullets/Bullet5306_5349.h"
#include "entities/EntityAttributeBase.h"

namespace attackstest {
namespace {

using engine::Vector3;
using Zek::Util::Updater;

class FlightAndTimingTest : public AttacksTest {
 protected:
  void Fresh() {
    TearDown();
    SetUp();
    log = ShotLog();
  }
  BulletBase* Make(EntityBase* e, int32_t id, Vector3 at = {0, 0.5f, 0}, float heading = 0) {
    BulletBase* b = BulletPools::Bullet().CreateBullet(e, id, at, heading);
    log.Scan();
    return b;
  }
  // The bullets of the id now in the hero's pool.
  static std::vector<BulletBase*> HeroBullets(int32_t id) {
    std::vector<BulletBase*> out;
    for (const auto& [serial, ref] : BulletPools::PlayerBullet().m_UseList) {
      engine::GameObject* o = ref.Get();
      BulletBase* b = o != nullptr ? o->GetComponent<BulletBase>() : nullptr;
      if (b != nullptr && b->GetInit() && b->BulletID == id) out.push_back(b);
    }
    return out;
  }
  // Steps until the bullet is back in its pool; the seconds it took.
  float UntilBack(BulletBase* b, int frames = 900) {
    const float t0 = Updater::AliveTime();
    for (int i = 0; i < frames && b->GetInit(); ++i) Run(1);
    return Updater::AliveTime() - t0;
  }
};

// Seconds from creation until the box first opens and until it closes
// again (-1: not within the watch).
TEST_F(FlightAndTimingTest, HitWindowsOpenAndCloseOnTime) {
  struct Case {
    int32_t id;
    float open, close;
  };
  const Case cases[] = {{1021, 1.3f, 1.4f}, {1083, 0.1f, 0.2f}, {5106, 0.1f, 0.2f}, {5306, 0.2f, 1.0f},
                        {5307, 0.2f, 1.0f}, {5316, 1.0f, 1.8f}, {5317, 1.0f, 1.8f}, {5338, 0.1f, 0.3f},
                        {5324, 0.1f, 0.3f}, {5326, 0.1f, 0.3f}, {5331, 0.1f, 0.3f}, {5342, 0.1f, 0.3f},
                        {1165, 0.4f, -1},   {1167, 0.5f, -1}};
  const float frame = 0.04f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Fresh();
    EntityBase* e = Shooter(false, {0, 0, 10});
    BulletBase* b = Make(e, c.id, {0, 0.5f, 10});
    ASSERT_NE(b, nullptr);
    const float t0 = Updater::AliveTime();
    float open = -1, close = -1;
    for (int i = 0; i < 150 && b->GetInit(); ++i) {
      Run(1);
      const float t = Updater::AliveTime() - t0;
      if (!b->GetInit()) break;  // a bullet that ended closes nothing
      if (open < 0 && b->bBoxEnable) open = t;
      if (open >= 0 && close < 0 && !b->bBoxEnable) close = t;
    }
    EXPECT_NEAR(open, c.open, frame);
    if (c.close < 0) {
      EXPECT_LT(close, 0);
    } else {
      EXPECT_NEAR(close, c.close, frame);
    }
  }
}

// The window of 5342 works on the box colliders of its children.
TEST_F(FlightAndTimingTest, TheChildWindowGathersItsChildrensBoxes) {
  BulletBase* b = Make(Shooter(), 5342);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->boxListCount, 2);
  Run(10);
  for (auto* box : b->boxList) EXPECT_TRUE(box->enabled());
}

// Curving shots turn a fixed amount per moving step, not per second.
TEST_F(FlightAndTimingTest, CurvingShotsTurnAFixedAmountPerStep) {
  struct Case {
    int32_t id;
    float perStep;
  };
  for (const Case& c : {Case{5026, 0.75f}, Case{5063, 1.1f}}) {
    SCOPED_TRACE(c.id);
    Fresh();
    BulletBase* b = Make(Shooter(), c.id);
    Run(2);
    const float a0 = b->bulletAngle;
    Run(30);
    EXPECT_NEAR(b->bulletAngle - a0, 30 * c.perStep, 1e-3f);
  }
}

// 1032 flies 0.3 s, hangs until 1.3 s, then turns toward the target by at
// most 2 degrees per step and 80 in all.
TEST_F(FlightAndTimingTest, TheHangingShotHangsThenHomesWithinItsBudget) {
  EntityBase* e = Shooter();
  e->SetHatredTarget(Spawn({20, 0, 0}));
  auto* b = dynamic_cast<Bullet1032*>(Make(e, 1032));
  ASSERT_NE(b, nullptr);
  const float t0 = Updater::AliveTime();
  while (Updater::AliveTime() - t0 < 0.4f) Run(1);
  const Vector3 hanging = b->transform()->position();
  EXPECT_GT(hanging.z, 0.4f);
  while (Updater::AliveTime() - t0 < 1.25f) Run(1);
  EXPECT_NEAR(Vector3::Distance(b->transform()->position(), hanging), 0, 1e-4f);
  float last = b->bulletAngle;
  for (int i = 0; i < 100 && b->GetInit(); ++i) {
    Run(1);
    EXPECT_LE(std::fabs(Wrap(b->bulletAngle - last)), 2 + 1e-3f);
    last = b->bulletAngle;
  }
  EXPECT_NEAR(b->currentrotateangle, 80, 2.01f);
  EXPECT_NEAR(Wrap(b->bulletAngle), 80, 2.01f);
}

// The wave swings movedis to either side of the straight line; the head
// start counts 0.7 flown at once; 5047 takes its curve's whole number.
TEST_F(FlightAndTimingTest, WavesAndHeadStarts) {
  auto* w = dynamic_cast<Bullet5046*>(Make(Shooter(), 5046));
  ASSERT_NE(w, nullptr);
  float left = 0, right = 0;
  for (int i = 0; i < 60; ++i) {
    Run(1);
    left = std::min(left, w->transform()->position().x);
    right = std::max(right, w->transform()->position().x);
  }
  EXPECT_NEAR(left, -0.6f, 0.05f);
  EXPECT_NEAR(right, 0.6f, 0.05f);

  Fresh();
  BulletBase* head = Make(Shooter(), 5071);
  EXPECT_NEAR(head->GetCurMoveDis(), 0.7f, 1e-5f);
  EXPECT_NEAR(head->transform()->position().z, 0.7f, 1e-5f);

  Fresh();
  auto* a = dynamic_cast<Bullet5047*>(Make(Shooter(), 5047));
  a->SetArgs({100019.7f});
  EXPECT_EQ(a->curveId, 100019);
  EXPECT_FLOAT_EQ(a->movedis, 2.5f);
  EXPECT_FLOAT_EQ(a->onetime, 2.4f);
}

// The extending beam waits 0.5 s, grows 0.4 per step to the wall, shrinks
// back and ends; the sweeping fan stays put and ends after its 0.5 s sweep.
TEST_F(FlightAndTimingTest, TheBeamGrowsAndShrinksAndTheFanSweeps) {
  Wall({0, 0, -5.3f}, {40, 4, 0.5f}, LayerManager::MapOutWall());
  EntityBase* e = Shooter();
  auto* beam = dynamic_cast<Bullet1117*>(Make(e, 1117, {0, 0.5f, 0}, 180));
  ASSERT_NE(beam, nullptr);
  EXPECT_LT(beam->alldis, 5.2f);
  EXPECT_GT(beam->alldis, 4.5f);
  const float t0 = Updater::AliveTime();
  while (Updater::AliveTime() - t0 < 0.45f) Run(1);
  EXPECT_EQ(beam->Length(), 0);
  float longest = 0, last = 0;
  int steps = 0;
  while (beam->GetInit() && steps < 200) {
    Run(1);
    ++steps;
    if (beam->GetInit() && beam->Length() > 0) {
      EXPECT_NEAR(std::fabs(beam->Length() - last), 0.4f, 1e-3f);
    }
    last = beam->Length();
    longest = std::max(longest, last);
  }
  EXPECT_FALSE(beam->GetInit());
  EXPECT_LE(longest, beam->alldis + 0.4f);
  EXPECT_GE(longest, beam->alldis);

  Fresh();
  BulletBase* fan = Make(Shooter(), 1114);
  const Vector3 at = fan->transform()->position();
  const float took = UntilBack(fan);
  EXPECT_NEAR(took, 0.5f, 0.05f);
  EXPECT_NEAR(at.x, 0, 1e-5f);
}

// Bullets that shed or leave others: how many, which and where.
TEST_F(FlightAndTimingTest, SpawnersShedTheirCounts) {
  struct Case {
    const char* what;
    int32_t id, child;
    size_t count;
    Vector3 at;
  };
  const Case cases[] = {
      {"5062 over 10 sheds at 3.5 and 7", 5062, 5063, 8, {0, 0.5f, 0}},
      {"1029 over 10 drops at 4 and 8", 1029, 3005, 4, {0, 0.5f, 0}},
      {"5050 splits four ways at its range", 5050, 5051, 4, {0, 0.5f, 0}},
      {"5064 rises and sheds three rings", 5064, 5063, 12, {0, -1, 0}},
      {"5106 scatters three splinters", 5106, 5107, 3, {0, 0.5f, 0}},
      {"5039 leaves its patch", 5039, 5065, 1, {0, 3, 0}},
      {"1042 leaves two sliding boxes", 1042, 3007, 2, {0, 0.5f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    BulletBase* b = Make(Shooter(false, {0, 0, 10}), c.id, c.at + Vector3(0, 0, 10));
    ASSERT_NE(b, nullptr);
    UntilBack(b);
    Run(3);
    EXPECT_EQ(Fired(c.child).size(), c.count);
  }
}

TEST_F(FlightAndTimingTest, WhereTheSpawnedBulletsGo) {
  // The four-way split at the diagonals, 1 high.
  BulletBase* split = Make(Shooter(), 5050);
  UntilBack(split);
  const std::vector<Shot> four = Fired(5051);
  ASSERT_EQ(four.size(), 4u);
  const float yaws[] = {45, 135, -135, -45};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(Wrap(four[i].yaw - yaws[i]), 0, 1e-3f);
    EXPECT_NEAR(four[i].pos.y, 1, 1e-4f);
  }

  // A split shot that meets a wall makes none.
  Fresh();
  Wall({0, 0, 3}, {40, 4, 0.5f}, LayerManager::MapOutWall());
  UntilBack(Make(Shooter(), 5050));
  EXPECT_TRUE(Fired(5051).empty());

  // The falling fire ends at the ground and its patch lies at height 0.
  Fresh();
  UntilBack(Make(Shooter(), 5039, {2, 3, 0}));
  const std::vector<Shot> patch = Fired(5065);
  ASSERT_EQ(patch.size(), 1u);
  EXPECT_NEAR(patch[0].pos.y, 0, 1e-4f);
  EXPECT_NEAR(patch[0].pos.x, 2, 1e-4f);

  // The lob leaves its ground bullet below it also when it ends early.
  Fresh();
  BulletBase* lob = Make(Shooter(), 1018, {1, 2, 0});
  ASSERT_NE(dynamic_cast<Bullet1018*>(lob), nullptr);
  Run(2);
  ASSERT_TRUE(lob->GetInit());
  lob->BulletDestroy();
  Run(1);
  const std::vector<Shot> ground = Fired(1019);
  ASSERT_EQ(ground.size(), 1u);
  EXPECT_NEAR(ground[0].pos.y, 0, 1e-4f);

  // The carrier's children ride with it and end with it.
  Fresh();
  BulletBase* carrier = Make(Shooter(), 5091);
  UntilBack(carrier);
  const std::vector<Shot> children = Fired(5092);
  EXPECT_EQ(children.size(), 8u);
  for (const Shot& s : children) EXPECT_FALSE(s.bullet.Get() != nullptr && s.bullet.Get()->GetInit());

  // The sliding box of 1042 leaves its two 3007 11.8 ahead at +-90.
  Fresh();
  UntilBack(Make(Shooter(), 1042));
  const std::vector<Shot> ends = Fired(3007);
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_NEAR(ends[0].pos.z, 11.8f, 1e-3f);
  EXPECT_NEAR(Wrap(ends[0].yaw), 90, 1e-3f);
  EXPECT_NEAR(Wrap(ends[1].yaw), -90, 1e-3f);
}

// The spawner's first ring comes 0.75 to 1.25 s after it has risen and it
// ends 3.4 to 3.9 s after rising.
TEST_F(FlightAndTimingTest, TheRisingSpawnerKeepsItsClock) {
  BulletBase* b = Make(Shooter(), 5064, {0, -1, 0});
  const float t0 = Updater::AliveTime();
  Run(55);
  EXPECT_TRUE(Fired(5063).empty());
  UntilBack(b, 400);
  const float life = Updater::AliveTime() - t0 - 1;
  EXPECT_GE(life, 3.4f - 0.05f);
  EXPECT_LE(life, 3.9f + 0.05f);
  const std::vector<Shot> rings = Fired(5063);
  ASSERT_EQ(rings.size(), 12u);
  const float first = rings[0].at - t0 - 1;
  EXPECT_GE(first, 0.75f - 0.05f);
  EXPECT_LE(first, 1.25f + 0.05f);
}

// Lobs aimed at a target 1 away still fly at least 3.
TEST_F(FlightAndTimingTest, LobsFlyAtLeastThree) {
  for (int32_t id : {5060, 1064, 1118, 1119}) {
    SCOPED_TRACE(id);
    Fresh();
    EntityBase* e = Shooter();
    EntityBase* near = Spawn({0, 0, 1});
    BulletBase* b = BulletPools::Bullet().CreateBullet(e, near, id, {0, 0.5f, 0}, 0);
    ASSERT_NE(b, nullptr);
    EXPECT_GE(b->PosFromStart2Target, 3);
  }
}

// 5060 blasts where it lands: no box in flight, a cross growing to 11 in
// 0.3 s, and a second end raised during the blast changes nothing.
TEST_F(FlightAndTimingTest, TheBombBlastsACross) {
  EntityBase* e = Shooter();
  auto* b = dynamic_cast<Bullet5060*>(BulletPools::Bullet().CreateBullet(e, Spawn({0, 0, 1}), 5060, {0, 0.5f, 0}, 0));
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(b->bBoxEnable);
  for (int i = 0; i < 300 && !b->bColliderUpdate; ++i) Run(1);
  ASSERT_TRUE(b->bColliderUpdate);
  EXPECT_GE(b->transform()->position().z, 2.9f);
  b->overDistance();
  EXPECT_TRUE(b->GetInit());
  float widest = 0;
  const float took = [&] {
    const float t0 = Updater::AliveTime();
    while (b->GetInit()) {
      widest = std::max(widest, b->boxList[0]->size().x);
      Run(1);
    }
    return Updater::AliveTime() - t0;
  }();
  EXPECT_NEAR(took, 0.3f, 0.05f);
  EXPECT_NEAR(widest, 11, 1.0f);
}

// The hero's grenade leaves its fire patch only on an entity; the mine arms
// after 0.5 s; the laser widens with the hero's tag.
TEST_F(FlightAndTimingTest, HeroSkillShots) {
  hero->m_EntityData->AddOrUpdateTag("LaserShootWidthBoost", 0, 0.5f);
  auto* laser = dynamic_cast<Bullet1164*>(BulletPools::Bullet().CreateBullet(hero, 1164, {0, 0.5f, -20}, 0));
  ASSERT_NE(laser, nullptr);
  EXPECT_NEAR(laser->boxList[0]->size().x, 1.5f, 1e-5f);

  // Missing: the grenade flies its range and leaves nothing.
  Fresh();
  BulletBase* miss = BulletPools::Bullet().CreateBullet(hero, 1160, {5, 0.5f, -20}, 90);
  for (int i = 0; i < 900 && miss->GetInit(); ++i) {
    Run(1);
    EXPECT_TRUE(HeroBullets(1161).empty());
  }

  // Striking a soldier: one patch worth ceil(1.2 x the base attack).
  Fresh();
  EntityBase* target = Shooter(false, {0, 0, -17});
  BulletBase* g = BulletPools::Bullet().CreateBullet(hero, 1160, {0, 0.5f, -20}, 0);
  std::vector<BulletBase*> patch;
  for (int i = 0; i < 300 && patch.empty(); ++i) {
    Run(1);
    patch = HeroBullets(1161);
  }
  EXPECT_FALSE(g->GetInit());
  EXPECT_LT(target->m_EntityData->CurrentHP, target->m_EntityData->MaxHP);
  ASSERT_EQ(patch.size(), 1u);
  const auto base = static_cast<float>(hero->m_EntityData->GetAttackBase());
  EXPECT_EQ(patch[0]->mBulletTransmit.GetAttack(), static_cast<int64_t>(std::ceil(1.2f * base)));
  const float life = UntilBack(patch[0]);
  EXPECT_NEAR(life, 1, 0.05f);
}

// Bullets that end by their own clock, whatever their row's range, and
// stay where they were made.
TEST_F(FlightAndTimingTest, TimedBulletsEndOnTheirOwnClock) {
  struct Case {
    int32_t id;
    float life;
  };
  const Case cases[] = {{1111, 0.3f},  {1115, 2.5f}, {1031, 0.25f}, {5034, 0.25f},
                        {5096, 0.34f}, {1161, 1.0f}, {1114, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Fresh();
    BulletBase* b = Make(Shooter(), c.id);
    ASSERT_NE(b, nullptr);
    const Vector3 at = b->transform()->position();
    float took = 0;
    const float t0 = Updater::AliveTime();
    for (int i = 0; i < 400 && b->GetInit(); ++i) {
      EXPECT_NEAR(Vector3::Distance(b->transform()->position(), at), 0, 1e-4f);
      Run(1);
      took = Updater::AliveTime() - t0;
    }
    EXPECT_NEAR(took, c.life, 0.04f);
  }
}

// Hit boxes that change shape: the bar widens from 0.4 to 2.4 in 1 s, the
// forward beam reaches 20 in 1 s.
TEST_F(FlightAndTimingTest, BoxesWidenAndReach) {
  BulletBase* bar = Make(Shooter(), 1076);
  EXPECT_NEAR(bar->boxList[0]->size().x, 0.4f, 1e-5f);
  Run(40);
  EXPECT_GT(bar->boxList[0]->size().x, 1.0f);
  Run(40);
  EXPECT_NEAR(bar->boxList[0]->size().x, 2.4f, 1e-4f);

  Fresh();
  BulletBase* beam = Make(Shooter(), 5056);
  EXPECT_NEAR(beam->boxList[0]->size().z, 0, 1e-5f);
  Run(80);
  EXPECT_NEAR(beam->boxList[0]->size().z, 20, 1e-3f);
  EXPECT_NEAR(beam->boxList[0]->center().z, 10, 1e-3f);
}

// The rebound counts of the ball and the boss's endless balls, whatever
// the shooter's own rebound attribute.
TEST_F(FlightAndTimingTest, ReboundCounts) {
  EntityBase* e = Shooter();
  e->m_EntityData->attribute->ReboundWall.InitValue(EntityAttributeBase::ValueRange(1, 3, 3));
  BulletBase* ball = Make(e, 1065);
  EXPECT_EQ(ball->mReboundWallCount, 20);
  BulletBase* endless = Make(e, 5082);
  EXPECT_EQ(endless->mReboundWallCount, 2147483647);
  EXPECT_FALSE(endless->bFlyRotate);
}

// Flames of one shooter end when it is about to die; a flame already back
// in its pool is not ended again by a later death.
TEST_F(FlightAndTimingTest, FlamesEndWithTheirShooter) {
  EntityBase* e = Shooter();
  BulletBase* a = Make(e, 5349);
  BulletBase* b = Make(e, 5349);
  ASSERT_NE(dynamic_cast<Bullet5349*>(a), nullptr);
  Run(2);
  // Without the shooter's fire tuning its colliders stay open.
  EXPECT_TRUE(a->bBoxEnable);
  e->OnWillDead.Invoke();
  EXPECT_FALSE(a->GetInit());
  EXPECT_FALSE(b->GetInit());

  Fresh();
  EntityBase* s = Shooter();
  BulletBase* gone = Make(s, 5349);
  gone->BulletDestroy();
  BulletBase* other = Make(Shooter(false, {3, 0, 0}), 5349);
  ASSERT_TRUE(other->GetInit());
  s->OnWillDead.Invoke();
  EXPECT_TRUE(other->GetInit());
}

// The tentacle (the content puts it on boss 5026's rising bullets) fires
// its one shot 2.5 s after it was made, toward the target, unless it is back
// in its pool by then.
TEST_F(FlightAndTimingTest, TheTentacleFiresOnceUnlessReturned) {
  BulletBase* t = Make(Shooter(), 5414);
  ASSERT_NE(dynamic_cast<GameAI::AIBullets::BulletTentacle5026*>(t), nullptr);
  Run(140);
  EXPECT_TRUE(Fired(5415).empty());
  Run(20);
  const std::vector<Shot> shot = Fired(5415);
  ASSERT_EQ(shot.size(), 1u);
  EXPECT_NEAR(shot[0].pos.z, -2.5f, 0.05f);
  EXPECT_NEAR(std::fabs(Wrap(shot[0].yaw)), 180, 0.5f);

  Fresh();
  BulletBase* early = Make(Shooter(), 5414);
  Run(60);
  early->BulletDestroy();
  Run(150);
  EXPECT_TRUE(Fired(5415).empty());
}

// The poison grenade bursts where it strikes: the hero's enemies within 2.5
// take poison damage, the nearest share first; one further off takes none.
TEST_F(FlightAndTimingTest, ThePoisonGrenadeBurstsAroundItsTarget) {
  EntityBase* struck = Shooter(false, {0, 0, -17});
  EntityBase* beside = Shooter(false, {1.2f, 0, -17});
  EntityBase* far = Shooter(false, {4, 0, -17});
  hero->m_EntityData->attribute->AttackValue.InitValueCount(100);
  auto hp = [](EntityBase* e) { return e->m_EntityData->CurrentHP; };
  const int64_t full = hp(struck);
  BulletBase* g = BulletPools::Bullet().CreateBullet(hero, 1170, {0, 0.5f, -20}, 0);
  ASSERT_NE(dynamic_cast<Bullet1170*>(g), nullptr);
  for (int i = 0; i < 300 && hp(struck) == full; ++i) Run(1);
  Run(2);
  EXPECT_FALSE(g->GetInit());
  EXPECT_LT(hp(struck), full);
  EXPECT_LT(hp(beside), full);
  EXPECT_EQ(hp(far), full);
  // Shares of ceil(1.2 x 100) and then ceil(1 x 100), in list order; the
  // struck one also takes its bullet hit.
  const int64_t share = full - hp(beside);
  EXPECT_TRUE(share == 120 || share == 100) << share;
  EXPECT_LT(hp(struck), hp(beside));
}

// The scattered lob draws its speed, peak, length and size in their ranges.
TEST_F(FlightAndTimingTest, TheScatteredLobDrawsInItsRanges) {
  EntityBase* e = Shooter();
  const float speed = TableTool::LocalModelManager::Instance().Weapon_weapon()->GetBeanById(1046)->Speed;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    Zek::link::GameLogic::SetRandomSeed(seed);
    BulletBase* b = Make(e, 1046);
    ASSERT_NE(b, nullptr);
    EXPECT_GE(b->GetSpeed(), speed * 0.5f - 1e-4f);
    EXPECT_LE(b->GetSpeed(), speed * 1.2f + 1e-4f);
    EXPECT_GE(b->Parabola_MaxHeight, 3);
    EXPECT_LE(b->Parabola_MaxHeight, 8);
    EXPECT_GE(b->PosFromStart2Target, 3);
    EXPECT_LE(b->PosFromStart2Target, 7);
    const float scale = b->transform()->localScale().x;
    EXPECT_GE(scale, 0.6f);
    EXPECT_LE(scale, 1.0f);
    b->BulletDestroyNoEffect();
  }
}

// A mine touched before it is armed takes no hit and does not start its end:
// the monster stands on it for 0.3 s and walks off before it arms at 0.5 s.
TEST_F(FlightAndTimingTest, AMineTouchedBeforeItIsArmedStaysQuiet) {
  EntityBase* passed = Shooter(false, {0, 0, -19.8f});
  const int64_t full = passed->m_EntityData->CurrentHP;
  auto* mine = dynamic_cast<Bullet1167*>(BulletPools::Bullet().CreateBullet(hero, 1167, {0, 0.5f, -20}, 0));
  ASSERT_NE(mine, nullptr);
  const float t0 = Updater::AliveTime();
  while (Updater::AliveTime() - t0 < 0.3f) Run(1);
  passed->SetPosition({5, 0, -19.8f});
  while (Updater::AliveTime() - t0 < 0.7f) Run(1);
  EXPECT_TRUE(mine->isBorn);
  EXPECT_FALSE(mine->isDoneAttack);
  EXPECT_TRUE(mine->GetInit());
  EXPECT_EQ(passed->m_EntityData->CurrentHP, full);
}

}  // namespace
}  // namespace attackstest
