// The later elites' and bosses 5027's and 5028's attacks on the real engine:
// the marked strikes and their timing, the scatter fans' counts and spread,
// the shield-charged fan, the event shots and where they go, the bouncing
// splitter, the speed-ramped stream, the wall pairs and triples reckoned
// round the world origin, the waiting shockwave, the wave from room points,
// the ring fan, the orbiting dash and the lobs' patches and sleeping seeker,
// the fan warnings' life, the aim line that follows the hero and the delayed
// blast's late sound.
#include <algorithm>
#include <cmath>

#include "AttacksFixture.h"
#include "ai/AIProperties.h"
#include "attacks/bullets/Bullet5328_5368.h"
#include "attacks/bullets/Bullet5403_5424.h"
#include "attacks/weapons/Weapon5316_5332.h"
#include "attacks/weapons/Weapon5327_5330.h"
#include "attacks/weapons/Weapon5358_5389.h"
#include "attacks/weapons/Weapon5391_5403.h"
#include "attacks/weapons/Weapon5405_5411.h"
#include "attacks/weapons/Weapon5418_5423.h"
#include "entities/EntityMonsterBase.h"
#include "framework/data/SoundManager.h"
#include "maps/MapCreator.h"
#include "weapons/BulletPools.h"

namespace attackstest {
namespace {

using AIProperties::Comps::AIProperty3041;
using AIProperties::Comps::AIProperty3043;
using AIProperties::Comps::AIProperty3047;
using AIProperties::Comps::AIProperty3052;
using AIProperties::Comps::AIProperty3053;
using AIProperties::Comps::AIProperty5027;
using AIProperties::Comps::AIProperty5028;
using engine::Vector3;
using Zek::Util::Updater;

class ElitesAndLaterBossesTest : public AttacksTest {
 protected:
  void Fresh() {
    TearDown();
    SetUp();
    log = ShotLog();
  }
  // Forgets the bullets handed out so far.
  void Forget() {
    log.Scan();
    log.shots.clear();
  }
  void For(float seconds) {
    const float t0 = Updater::AliveTime();
    while (Updater::AliveTime() - t0 < seconds) Run(1);
  }
  MapCreator& Room(int cols, int rows) {
    MapCreator& map = release->MapCreatorCtrl();
    map.width = cols;
    map.height = rows;
    map.CombineOffset = {static_cast<float>(-(cols / 2)), static_cast<float>(rows / 2)};
    map.findpathRect.Reset(cols, rows, 0);
    map.tiledata.Reset(cols, rows, 0);
    map.mCallRect.Reset(cols, rows, 0);
    map.TmxGoodsList.Reset(cols, rows);
    return map;
  }
  static float Heading(Vector3 from, Vector3 to) {
    return std::atan2(to.x - from.x, to.z - from.z) * 180.0f / 3.14159265f;
  }
};

// The strike lands on the spot marked at install however the hero moves:
// three times for an elite (0.264 s after the attack, then 0.964 s apart,
// each queued step taking its tick), once otherwise.
TEST_F(ElitesAndLaterBossesTest, TheStrikeRepeatsOnTheMarkedSpot) {
  struct Case {
    bool elite;
    std::vector<float> at;
  };
  for (const Case& c : {Case{true, {0.264f, 1.228f, 2.192f}}, Case{false, {0.264f}}}) {
    SCOPED_TRACE(c.elite ? "elite" : "plain");
    Fresh();
    EntityBase* e = Shooter(c.elite);
    WeaponBase* w = Arm(e, 5316);
    ASSERT_NE(dynamic_cast<Weapon5316*>(w), nullptr);
    const Vector3 marked = hero->position();
    hero->SetPosition({6, 0, -10});
    const float t0 = Updater::AliveTime();
    w->Attack();
    For(3);
    const std::vector<Shot> strikes = Fired(5316);
    ASSERT_EQ(strikes.size(), c.at.size());
    for (size_t i = 0; i < strikes.size(); ++i) {
      EXPECT_GE(strikes[i].at - t0, c.at[i] - 0.001f) << i;
      EXPECT_LE(strikes[i].at - t0, c.at[i] + 0.05f * static_cast<float>(2 * i + 2)) << i;
      EXPECT_NEAR(strikes[i].pos.x, marked.x, 1e-3f);
      EXPECT_NEAR(strikes[i].pos.z, marked.z, 1e-3f);
    }
  }
}

// A scatter fan fires its whole count in bursts, each shot at its own random
// yaw inside the fan. A monster's fan warning shows from the install through
// every burst and goes only after the last burst's wait; a shooter that is
// no monster shows none and fires the same.
TEST_F(ElitesAndLaterBossesTest, TheScatterFansFireTheirCountInsideTheFan) {
  struct Case {
    int32_t id;
    size_t count;
    float half;
    bool monster;
  };
  for (const Case& c :
       {Case{5319, 16, 45, false}, Case{5332, 30, 65, false}, Case{5319, 16, 45, true}, Case{5332, 30, 65, true}}) {
    SCOPED_TRACE(std::to_string(c.id) + (c.monster ? " monster" : " plain"));
    Fresh();
    EntityBase* e = Shooter(false, {0, 0, 0}, c.monster ? kMonster : kPlain);
    auto* monster = dynamic_cast<EntityMonsterBase*>(e);
    ASSERT_EQ(monster != nullptr, c.monster);
    auto fanShown = [monster] {
      engine::GameObject* fan = monster != nullptr ? monster->TargetAdjustableFan() : nullptr;
      return fan != nullptr && fan->activeSelf();
    };
    WeaponBase* w = Arm(e, c.id);
    ASSERT_NE(dynamic_cast<Weapon5319*>(w), nullptr);
    EXPECT_EQ(fanShown(), c.monster);
    const float facing = Wrap(e->eulerAngles().y);
    w->Attack();
    for (int frame = 0; frame < 120 && Fired(c.id).size() < c.count; ++frame) {
      Run(1);
      EXPECT_EQ(fanShown(), c.monster) << "after " << Fired(c.id).size() << " shots";
    }
    For(0.2f);
    EXPECT_FALSE(fanShown());
    const std::vector<Shot> shots = Fired(c.id);
    ASSERT_EQ(shots.size(), c.count);
    // The plain shooter holds its facing; a monster turns as it fires, so
    // its spread is measured on the plain one.
    for (const Shot& s : shots) {
      if (!c.monster) {
        EXPECT_LE(std::fabs(Wrap(s.yaw - facing)), c.half + 0.01f);
      }
    }
    // Burst by burst, never all at once.
    EXPECT_GT(shots.back().at, shots.front().at);
  }
}

// The shield's charge sets how many bullets the fan has, each 10 degrees
// further round, and the charge is spent: the next attack fires one.
TEST_F(ElitesAndLaterBossesTest, TheChargedFanSpendsTheShieldsCount) {
  EntityBase* e = Shooter();
  e->SetPosition({0, 0, 0});
  auto* p = e->gameObject()->AddComponent<AIProperty3041>();
  p->count = 3;
  for (size_t expected : {size_t{3}, size_t{1}}) {
    SCOPED_TRACE(expected);
    Forget();
    WeaponBase* w = Arm(e, 5321);
    ASSERT_NE(dynamic_cast<Weapon5321*>(w), nullptr);
    w->Attack();
    Run(2);
    const std::vector<Shot> shots = Fired(5321);
    ASSERT_EQ(shots.size(), expected);
    const float a = Heading(e->position(), hero->position());
    for (size_t i = 0; i < shots.size(); ++i) {
      EXPECT_NEAR(Wrap(shots[i].yaw - (a + 10.0f * static_cast<float>(i))), 0, 0.5f) << i;
    }
    EXPECT_EQ(p->count, 1);
  }
}

// The event shots: 5328 goes to where the hero stood when the attack began;
// 5330 to where it stands when the event comes. The lob 5328 aimed 1 away
// still flies 3.
TEST_F(ElitesAndLaterBossesTest, TheEventShotsAimWhereTheirKindSays) {
  EntityBase* e = Shooter();
  auto* remembered = dynamic_cast<Weapon5328*>(Arm(e, 5328));
  ASSERT_NE(remembered, nullptr);
  const Vector3 began = hero->position();
  hero->SetPosition({8, 0, -8});
  remembered->Attack02_Fire();
  Run(1);
  std::vector<Shot> shots = Fired(5328);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_NEAR(Wrap(shots[0].yaw - Heading({}, began)), 0, 0.5f);

  Forget();
  auto* now = dynamic_cast<Weapon5330*>(Arm(e, 5330));
  ASSERT_NE(now, nullptr);
  now->Attack02_Fire();
  Run(1);
  shots = Fired(5330);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_NEAR(Wrap(shots[0].yaw - Heading(e->position(), hero->position())), 0, 0.5f);

  // 5327's aim line turns after the hero wherever it runs; the plain body's
  // clip raises no "Attack01_Fire", so no shot comes, and the line goes
  // after its second.
  Forget();
  auto* tracked = dynamic_cast<Weapon5327*>(Arm(e, 5327));
  ASSERT_NE(tracked, nullptr);
  engine::Ref<engine::GameObject> line = tracked->lineGo;
  ASSERT_NE(line.Get(), nullptr);
  for (const Vector3 to : {Vector3{6, 0, 6}, Vector3{-7, 0, 2}, Vector3{0, 0, -9}}) {
    hero->SetPosition(to);
    Run(2);
    ASSERT_NE(line.Get(), nullptr);
    const Vector3 f = line->transform()->forward();
    EXPECT_NEAR(Wrap(Heading({}, f) - Heading(e->position(), to)), 0, 0.5f) << to.x << "," << to.z;
  }
  For(1);
  EXPECT_TRUE(line.Get() == nullptr || !line->activeInHierarchy());
  EXPECT_TRUE(Fired(5327).empty());

  hero->SetPosition({0, 0, 1});
  Forget();
  remembered = dynamic_cast<Weapon5328*>(Arm(e, 5328));
  ASSERT_NE(remembered, nullptr);
  remembered->Attack02_Fire();
  Run(1);
  shots = Fired(5328);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_GE(shots[0].bullet->PosFromStart2Target, 3.0f);
}

// The bouncing ball rebounds ten walls more than its shooter gives it; it
// bursts into eight, 45 degrees apart, when its life ends, and not at all
// once it hit the hero.
TEST_F(ElitesAndLaterBossesTest, TheBouncingBallBurstsUnlessItHit) {
  for (const bool hit : {false, true}) {
    SCOPED_TRACE(hit ? "hit" : "missed");
    Fresh();
    EntityBase* e = Shooter();
    e->gameObject()->AddComponent<AIProperty3047>();
    WeaponBase* w = Arm(e, 5358);
    ASSERT_NE(dynamic_cast<Weapon5358*>(w), nullptr);
    hero->gameObject()->GetComponent<engine::SphereCollider>()->SetEnabled(false);
    auto* ball = dynamic_cast<GameAI::AIBullets::Bullet5358*>(w->CreateBulletWithAngle({0, 0.5f, 0}, 0, true));
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->mReboundWallMaxCount, 10);
    if (hit) ball->HitHero(hero, nullptr);
    For(1.2f);
    EXPECT_FALSE(ball->GetInit());
    const std::vector<Shot> pieces = Fired(5359);
    if (hit) {
      EXPECT_TRUE(pieces.empty());
    } else {
      ASSERT_EQ(pieces.size(), 8u);
      for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_NEAR(Wrap(pieces[i].yaw - 45.0f * static_cast<float>(i)), 0, 0.01f) << i;
      }
    }
  }
}

// The stream leaves ten bullets at once, each faster than the one before,
// and puts the elite's bullet speed back as it was; each bursts into one
// bullet 5362 when its short life ends.
TEST_F(ElitesAndLaterBossesTest, TheStreamRampsItsSpeedsAndPutsThemBack) {
  EntityBase* e = Shooter();
  e->gameObject()->AddComponent<AIProperty3052>();
  auto* w = dynamic_cast<Weapon5360*>(Arm(e, 5360));
  ASSERT_NE(w, nullptr);
  const float before = e->m_EntityData->BulletSpeed;
  w->Stream();
  Run(1);
  EXPECT_NEAR(e->m_EntityData->BulletSpeed, before, 1e-4f);
  const std::vector<Shot> shots = Fired(5360);
  ASSERT_EQ(shots.size(), 10u);
  for (size_t i = 1; i < shots.size(); ++i) {
    EXPECT_GT(shots[i].bullet->GetSpeed(), shots[i - 1].bullet->GetSpeed()) << i;
  }
  For(0.5f);
  EXPECT_EQ(Fired(5362).size(), 10u);
}

// Wall bursts are reckoned round the world origin: the pair of 5368 leaves
// 30 degrees apart from 0.9 of the wall point, turned back by 180 more where
// |x| > |z|; the triple of 5409 leaves 20 degrees apart.
TEST_F(ElitesAndLaterBossesTest, TheWallBurstsLeaveAroundTheWorldOrigin) {
  struct Case {
    int32_t id, child;
    Vector3 at;
    std::vector<float> yaws;
  };
  const Case cases[] = {{5368, 5369, {0, 0, 8}, {180, 210}},
                        {5368, 5369, {8, 0, 1}, {180 - 82.875f + 180, 210 - 82.875f + 180}},
                        {5409, 5410, {0, 0, 8}, {180, 200, 220}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Fresh();
    EntityBase* e = Shooter();
    WeaponBase* w = Arm(e, c.id);
    ASSERT_NE(w, nullptr);
    BulletBase* b = w->CreateBulletWithAngle({0, 0.5f, 0}, 0, true);
    ASSERT_NE(b, nullptr);
    b->transform()->SetPosition(c.at);
    b->OnHitWall();
    Run(1);
    const std::vector<Shot> out = Fired(c.child);
    ASSERT_EQ(out.size(), c.yaws.size());
    for (size_t i = 0; i < out.size(); ++i) {
      EXPECT_NEAR(Wrap(out[i].yaw - c.yaws[i]), 0, 0.05f) << i;
      // A step of flight away from 0.9 of the wall point.
      EXPECT_NEAR(out[i].pos.x, c.at.x * 0.9f, 0.2f);
      EXPECT_NEAR(out[i].pos.z, c.at.z * 0.9f, 0.2f);
    }
  }
}

// The shockwave stands for its stop time, then flies while it grows to its
// full size, ends and leaves its blast; one that hit the hero leaves none.
TEST_F(ElitesAndLaterBossesTest, TheShockwaveWaitsGrowsAndLeavesItsBlast) {
  for (const bool hit : {false, true}) {
    SCOPED_TRACE(hit ? "hit" : "missed");
    Fresh();
    hero->gameObject()->GetComponent<engine::SphereCollider>()->SetEnabled(false);
    EntityBase* e = Shooter();
    WeaponBase* w = Arm(e, 5403);
    ASSERT_NE(dynamic_cast<Weapon5403*>(w), nullptr);
    w->Attack();
    Run(1);
    std::vector<Shot> waves = Fired(5403);
    ASSERT_EQ(waves.size(), 1u);
    auto* wave = dynamic_cast<GameAI::AIBullets::Bullet5403*>(waves[0].bullet.Get());
    ASSERT_NE(wave, nullptr);
    const Vector3 start = wave->transform()->position();
    EXPECT_NEAR(wave->transform()->localScale().x, wave->startSize, 1e-4f);
    For(0.9f);
    EXPECT_NEAR((wave->transform()->position() - start).Magnitude(), 0, 1e-4f);
    if (hit) wave->HitHero(hero, nullptr);
    For(1.0f);
    if (!hit) {
      EXPECT_FALSE(wave->GetInit());
    }
    EXPECT_EQ(Fired(5404).size(), hit ? 0u : 1u);
  }
}

// The wave strikes from as many room points as its tuning asks, at least 2
// apart and 2 from the last wave's points, each shot flying at the target;
// installing the weapon forgets the last wave.
TEST_F(ElitesAndLaterBossesTest, TheWaveFiresFromSpreadRoomPoints) {
  Room(11, 15);
  EntityBase* e = Shooter();
  auto* p = e->gameObject()->AddComponent<AIProperty5027>();
  p->lastWavePoints = {{50, 0, 50}};
  auto* w = dynamic_cast<Weapon5405*>(Arm(e, 5405));
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(p->lastWavePoints.empty());
  w->Attack();
  const std::vector<Vector3> first = p->lastWavePoints;
  w->Attack();
  Run(1);
  ASSERT_EQ(first.size(), 4u);
  ASSERT_EQ(p->lastWavePoints.size(), 4u);
  for (size_t i = 0; i < first.size(); ++i)
    for (size_t j = 0; j < first.size(); ++j) {
      if (i != j) {
        EXPECT_GE((first[i] - first[j]).Magnitude(), 2.0f);
      }
      EXPECT_GE((first[i] - p->lastWavePoints[j]).Magnitude(), 2.0f);
    }
  const std::vector<Shot> shots = Fired(5405);
  ASSERT_EQ(shots.size(), 8u);
  for (const Shot& s : shots) {
    EXPECT_NEAR(Wrap(s.yaw - Heading(s.pos, hero->position())), 0, 0.5f);
  }
}

// The ring fan leaves sk4startDis out from bullet node 0 along each shot's
// own heading, centred on the facing; a fan of one flies along the facing.
TEST_F(ElitesAndLaterBossesTest, TheRingFanLeavesFromAheadOfTheBoss) {
  for (int32_t n : {1, 10}) {
    SCOPED_TRACE(n);
    Fresh();
    EntityBase* e = Shooter();
    auto* p = e->gameObject()->AddComponent<AIProperty5027>();
    p->sk4BulletCount = n;
    WeaponBase* w = Arm(e, 5411);
    ASSERT_NE(dynamic_cast<Weapon5411*>(w), nullptr);
    w->Attack();
    Run(1);
    const std::vector<Shot> shots = Fired(5411);
    ASSERT_EQ(shots.size(), static_cast<size_t>(n));
    const float facing = Wrap(e->eulerAngles().y);
    for (size_t i = 0; i < shots.size(); ++i) {
      const float expected = facing + p->sk4perAngle * (static_cast<float>(i) - static_cast<float>(n - 1) * 0.5f);
      EXPECT_NEAR(Wrap(shots[i].yaw - expected), 0, 0.05f + Spread(5411)) << i;
      const Vector3 d = shots[i].pos - e->position();
      // Out by sk4startDis, and one step of the row's flight since.
      EXPECT_NEAR(std::sqrt(d.x * d.x + d.z * d.z), p->sk4startDis + shots[i].bullet->m_Data->Speed / 60, 0.05f) << i;
    }
  }
}

// The orbiting dash: eight bullets ride the body's nodes while it dashes,
// the dash's end ends them and lets the attack go on, and removing the
// weapon afterwards ends nothing a second time.
TEST_F(ElitesAndLaterBossesTest, TheOrbitingDashEndsItsOrbitersOnce) {
  EntityBase* e = Shooter();
  auto* p = e->gameObject()->AddComponent<AIProperty5028>();
  p->sk1_curFlyPoint = {0, 0, 10};
  auto* w = dynamic_cast<Weapon5418*>(Arm(e, 5418));
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->UseLoopAnimation());
  EXPECT_FALSE(w->IsFinished());
  w->BeforeLoopAttack();
  Run(1);
  std::vector<Shot> orbiters = Fired(5418);
  ASSERT_EQ(orbiters.size(), 8u);
  For(0.2f);
  EXPECT_TRUE(w->isRotating);
  for (const Shot& s : orbiters) {
    EXPECT_TRUE(s.bullet->GetInit());
  }
  For(0.5f);  // 4 at 10 a second
  EXPECT_TRUE(w->IsFinished());
  EXPECT_FALSE(w->isRotating);
  for (const Shot& s : orbiters) {
    EXPECT_FALSE(s.bullet->GetInit());
  }
  EXPECT_GT(e->position().z, 3.5f);
  // The pool hands the orbiters out again to another shot; the weapon's
  // removal must leave that one be.
  Forget();
  BulletBase* again = w->CreateBulletWithAngle({0, 0.5f, 0}, 0, true);
  ASSERT_NE(again, nullptr);
  e->ChangeWeapon(1002);
  Run(1);
  EXPECT_TRUE(again->GetInit());
}

// The lobs hurt only where they land and leave their patch when they end;
// the sleeping seeker stands until it wakes, then hunts, and ends its
// flight after wakeTime + destroyTime.
TEST_F(ElitesAndLaterBossesTest, TheLobsLeavePatchesAndTheSeekerWakesAndEnds) {
  EntityBase* e = Shooter();
  WeaponBase* w = Arm(e, 5423);
  ASSERT_NE(dynamic_cast<Weapon5423*>(w), nullptr);
  hero->SetPosition({0, 0, 4});
  w->Attack();
  For(0.6f);
  EXPECT_EQ(Fired(5423).size(), 5u);
  EXPECT_TRUE(Fired(5423).front().bullet->bFlyCantHit());
  For(3);
  EXPECT_EQ(Fired(5421).size(), 5u);

  Forget();
  hero->SetPosition({0, 0, -30});  // out of the seeker's reach while it hunts
  BulletBase* seeker = BulletPools::Bullet().CreateBullet(e, 5424, {0, 0.5f, 0}, 90);
  ASSERT_NE(seeker, nullptr);
  const float t0 = Updater::AliveTime();
  For(0.45f);
  const Vector3 asleep = seeker->transform()->position();
  For(0.03f);
  EXPECT_NEAR((seeker->transform()->position() - asleep).Magnitude(), 0, 1e-4f);
  For(0.3f);
  EXPECT_GT((seeker->transform()->position() - asleep).Magnitude(), 0.3f);
  while (seeker->GetInit() && Updater::AliveTime() - t0 < 5) Run(1);
  EXPECT_NEAR(Updater::AliveTime() - t0, 2.0f, 0.05f);
}

// The patch's slow takes a fifth off its shooter's target for a second and
// gives it back; a patch ended within that second gives it back at its end.
TEST_F(ElitesAndLaterBossesTest, ThePatchesSlowGivesTheSpeedBack) {
  for (const bool endedEarly : {false, true}) {
    SCOPED_TRACE(endedEarly ? "ended early" : "whole second");
    Fresh();
    EntityBase* e = Shooter();
    const float speed = hero->m_EntityData->GetSpeed();
    auto* patch = dynamic_cast<GameAI::AIBullets::Bullet5419*>(BulletPools::Bullet().CreateBullet(e, 5419, {}, 0));
    ASSERT_NE(patch, nullptr);
    patch->StartRoutine(patch->ChangeMoveSpeed());
    EXPECT_NEAR(hero->m_EntityData->GetSpeed(), speed * 0.8f, 0.01f * speed);
    For(0.5f);
    if (endedEarly) patch->BulletDestroy();
    For(1);
    EXPECT_NEAR(hero->m_EntityData->GetSpeed(), speed, 0.01f * speed);
  }
}

// The spinning lob lands, aims at the target with a red line and fires its
// second shot bulletExistTime later along the direction fixed at landing;
// without its shooter's tuning it has no direction to aim along and fires
// at once along its own flight.
TEST_F(ElitesAndLaterBossesTest, TheSpinningLobFiresAgainWhereItLands) {
  for (const bool tuned : {true, false}) {
    SCOPED_TRACE(tuned ? "tuned" : "untuned");
    Fresh();
    hero->gameObject()->GetComponent<engine::SphereCollider>()->SetEnabled(false);
    EntityBase* e = Shooter();
    if (tuned) e->gameObject()->AddComponent<AIProperty3053>();
    hero->SetPosition({0, 0, 5});
    WeaponBase* w = Arm(e, 5363);
    ASSERT_NE(dynamic_cast<Weapon5363*>(w), nullptr);
    w->Attack();
    Run(1);
    std::vector<Shot> lobs = Fired(5363);
    ASSERT_EQ(lobs.size(), 1u);
    auto* lob = dynamic_cast<GameAI::AIBullets::Bullet5363*>(lobs[0].bullet.Get());
    ASSERT_NE(lob, nullptr);
    float landed = -1;
    Vector3 landing;
    for (int i = 0; i < 600 && Fired(5364).empty(); ++i) {
      landing = lob->transform()->position();
      Run(1);
      // Landed: its colliders off, or (without a delay) already ended.
      if (landed < 0 && (!lob->GetInit() || !lob->bBoxEnable)) landed = Updater::AliveTime();
    }
    ASSERT_GT(landed, 0);
    hero->SetPosition({6, 0, 5});  // moved during the warning: not followed
    const std::vector<Shot> second = Fired(5364);
    ASSERT_EQ(second.size(), 1u);
    if (tuned) {
      EXPECT_NEAR(second[0].at - landed, 0.5f, 0.05f);
      EXPECT_NEAR(Wrap(second[0].yaw - Heading(landing, {0, 0, 5})), 0, 1.0f);
    } else {
      EXPECT_NEAR(second[0].at - landed, 0, 0.05f);
      EXPECT_NEAR(Wrap(second[0].yaw - lobs[0].yaw), 0, 1.0f);
    }
  }
}

// The delayed blast's sound comes half a second after the blast, and only
// while its shooter stands: a shooter killed or removed in the meantime
// makes none.
TEST_F(ElitesAndLaterBossesTest, TheDelayedBlastSoundsLateOnlyForAStandingShooter) {
  enum class Fate { Standing, Killed, Removed };
  for (const Fate fate : {Fate::Standing, Fate::Killed, Fate::Removed}) {
    SCOPED_TRACE(static_cast<int>(fate));
    Fresh();
    auto* sounds = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    ASSERT_EQ(SoundManager::Instance, sounds);
    EntityBase* e = Shooter();
    BulletBase* blast = BulletPools::Bullet().CreateBullet(e, 5365, {2, 0, 2}, 0);
    ASSERT_NE(dynamic_cast<GameAI::AIBullets::Bullet5365*>(blast), nullptr);
    const int32_t audio = dynamic_cast<GameAI::AIBullets::Bullet5365*>(blast)->audioId;
    For(0.3f);
    EXPECT_EQ(sounds->bulletCreateAudioFrameDict.count(audio), 0u);
    if (fate == Fate::Killed) e->m_EntityData->CurrentHP = 0;
    if (fate == Fate::Removed) engine::Destroy(e->gameObject());
    For(0.4f);
    EXPECT_EQ(sounds->bulletCreateAudioFrameDict.count(audio), fate == Fate::Standing ? 1u : 0u);
  }
}

// The warned beam goes where the target stood when the wind-up began, and
// the scatter under the fan fires its count within the fan from its node.
TEST_F(ElitesAndLaterBossesTest, TheBeamAndTheScatterKeepToTheirWindUp) {
  EntityBase* e = Shooter();
  WeaponBase* beam = Arm(e, 5367);
  ASSERT_NE(dynamic_cast<Weapon5367*>(beam), nullptr);
  const Vector3 stood = hero->position();
  hero->SetPosition({10, 0, 0});
  beam->Attack();
  Run(1);
  std::vector<Shot> shots = Fired(5367);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_NEAR(Wrap(shots[0].yaw - Heading(shots[0].pos, stood)), 0, 1.0f);

  Forget();
  auto* p = e->gameObject()->AddComponent<AIProperty3043>();
  auto* scatter = dynamic_cast<Weapon5394*>(Arm(e, 5394));
  ASSERT_NE(scatter, nullptr);
  const float facing = Wrap(e->eulerAngles().y);
  scatter->Burst();
  For(1);
  shots = Fired(5394);
  ASSERT_EQ(shots.size(), static_cast<size_t>(p->sk3_bulletCount));
  for (const Shot& s : shots) {
    EXPECT_LE(std::fabs(Wrap(s.yaw - facing)), p->maxAngle / 2 + 0.01f);
  }
  EXPECT_GE(shots.back().at - shots.front().at, p->sk3_fireFrequence * static_cast<float>(p->sk3_bulletCount - 1));
}

}  // namespace
}  // namespace attackstest
